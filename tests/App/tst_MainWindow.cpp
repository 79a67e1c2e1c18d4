#include "App/MainWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTitledWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kestrune"));
    }
};

KESTRUNE_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
