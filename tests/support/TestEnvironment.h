#pragma once

#include <QTemporaryDir>

// Points settings and standard paths of a test process at a fresh temporary
// folder, so that tests never read or write the user's own files.
class TestEnvironment
{
public:
    // Call before the application object is built.
    static void prepare();

    // The temporary home of this test process.
    static QString rootPath();

    // Runs what the test's last steps left queued: coroutines that a
    // cancellation resumed (a service going away ends its loops) finish
    // before the process does, so nothing of them is left behind as a leak.
    static void finishPendingWork();
};

// main() for a test class: a QApplication (offscreen under ctest) with the
// program's organisation and application names and a private settings file.
#define KESTRUNE_TEST_MAIN(TestClass) KESTRUNE_TEST_MAIN_WITH(QApplication, TestClass)

// The same without a GUI, for the core.
#define KESTRUNE_TEST_MAIN_CORE(TestClass) KESTRUNE_TEST_MAIN_WITH(QCoreApplication, TestClass)

// The body of both: `AppClass` is the application object's class.
#define KESTRUNE_TEST_MAIN_WITH(AppClass, TestClass)                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestEnvironment::prepare();                                                                \
        AppClass app(argc, argv);                                                                  \
        AppClass::setOrganizationName(QStringLiteral("Kestrune"));                                 \
        AppClass::setApplicationName(QStringLiteral("Kestrune"));                                  \
        int result = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        TestEnvironment::finishPendingWork();                                                      \
        return result;                                                                             \
    }
