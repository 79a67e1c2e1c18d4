#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Variables = QMap<QString, QString>;

namespace {

const QStringList displayVariables{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                   QStringLiteral("QT_QPA_PLATFORM")};

bool writeExecutable(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// ./run.sh, copied into a folder where what it calls (the package check, the
// build, the program) are stand-ins that only note that they ran.
class TestRunScript : public QObject
{
    Q_OBJECT

    struct Outcome
    {
        int exitCode = -1;
        QString errorOutput;
        QStringList calls;
    };

    // Runs the copy with the display variables of this process removed and
    // `variables` set instead.
    static Outcome run(const Variables &variables)
    {
        Outcome outcome;
        QTemporaryDir tree;
        const QString log = tree.filePath(QStringLiteral("calls.log"));
        QFile script(qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/run.sh"));
        if (!script.open(QIODevice::ReadOnly))
            return outcome;
        const auto standIn = [&log](const char *name) {
            return QByteArray("#!/usr/bin/env bash\necho \"") + name + " $*\" >>'" + log.toUtf8() + "'\n";
        };
        if (!writeExecutable(tree.filePath(QStringLiteral("run.sh")), script.readAll())
            || !writeExecutable(tree.filePath(QStringLiteral("scripts/dependencies.sh")), standIn("dependencies"))
            || !writeExecutable(tree.filePath(QStringLiteral("scripts/build.sh")), standIn("build"))
            || !writeExecutable(tree.filePath(QStringLiteral("build/src/kestrune")), standIn("kestrune")))
            return outcome;

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : displayVariables)
            environment.remove(name);
        for (auto it = variables.cbegin(); it != variables.cend(); ++it)
            environment.insert(it.key(), it.value());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tree.filePath(QStringLiteral("run.sh")), {QStringLiteral("--probe")});
        if (!process.waitForFinished(60000))
            return outcome;
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.errorOutput = QString::fromUtf8(process.readAllStandardError());
        QFile calls(log);
        if (calls.open(QIODevice::ReadOnly))
            outcome.calls = QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return outcome;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(qEnvironmentVariable("KESTRUNE_SOURCE_DIR") + QStringLiteral("/run.sh")),
                 "KESTRUNE_SOURCE_DIR names the source folder (ctest sets it)");
    }

    void withoutADisplayItStopsBeforeInstallingOrBuilding_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::newRow("none set") << Variables{};
        QTest::newRow("all empty") << Variables{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
    }
    void withoutADisplayItStopsBeforeInstallingOrBuilding()
    {
        QFETCH(Variables, variables);
        const Outcome outcome = run(variables);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.calls, QStringList{});
        // One line that names what is missing.
        QVERIFY2(outcome.errorOutput.endsWith(QLatin1Char('\n')), qPrintable(outcome.errorOutput));
        QCOMPARE(outcome.errorOutput.count(QLatin1Char('\n')), 1);
        QVERIFY2(outcome.errorOutput.contains(QLatin1String("desktop session"))
                     && outcome.errorOutput.contains(QLatin1String("DISPLAY"))
                     && outcome.errorOutput.contains(QLatin1String("WAYLAND_DISPLAY")),
                 qPrintable(outcome.errorOutput));
    }

    void aDisplayLetsItInstallBuildAndStart_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::newRow("X11") << Variables{{"DISPLAY", ":1"}};
        QTest::newRow("Wayland") << Variables{{"WAYLAND_DISPLAY", "wayland-0"}};
        QTest::newRow("a platform the user chose") << Variables{{"QT_QPA_PLATFORM", "offscreen"}};
    }
    void aDisplayLetsItInstallBuildAndStart()
    {
        QFETCH(Variables, variables);
        const Outcome outcome = run(variables);
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.errorOutput, QString());
        QCOMPARE(outcome.calls, (QStringList{"dependencies ", "build kestrune", "kestrune --probe"}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRunScript)
#include "tst_RunScript.moc"
