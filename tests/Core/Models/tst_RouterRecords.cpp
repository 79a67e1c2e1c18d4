#include "Core/Models/ApplyProgress.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSMenuItem.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace std::chrono_literals;

class TestRouterRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorDescriptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid response") << 0 << "Unerwartete Antwort vom Router: kaputt";
        QTest::newRow("invalid response, empty") << 1 << "Unerwartete Antwort vom Router: ";
        QTest::newRow("certificate")
            << 2 << "Unbekanntes Zertifikat (Fingerabdruck AB:CD). Bitte bestätigen.";
        QTest::newRow("host key")
            << 3 << "Unbekannter SSH-Schlüssel (Fingerabdruck AB:CD). Bitte bestätigen.";
        QTest::newRow("transport, payload alone") << 4 << "Router nicht erreichbar.";
        QTest::newRow("not connected") << 5 << "Keine Verbindung zum Router.";
        QTest::newRow("authentication")
            << 6 << "Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.";
        QTest::newRow("time-out") << 7 << "Zeitüberschreitung (240s) — Router antwortet nicht.";
    }
    void errorDescriptions()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        const QList<RouterOSError> errors{
            RouterOSError::invalidResponse("kaputt"),
            RouterOSError::invalidResponse(""),
            RouterOSError::untrustedCertificate("AB:CD"),
            RouterOSError::untrustedSSHHostKey("AB:CD"),
            RouterOSError::transportUnavailable("Router nicht erreichbar."),
            RouterOSError::notConnected(),
            RouterOSError::authenticationFailed(),
            RouterOSError::timedOut(240s),
        };
        const RouterOSError &error = errors.at(index);
        QCOMPARE(error.errorDescription(), expected);
        QCOMPARE(QString::fromUtf8(error.what()), expected);
        QCOMPARE(describeError(std::make_exception_ptr(error)), expected);
    }

    void errorEquality()
    {
        QCOMPARE(RouterOSError::invalidResponse("a"), RouterOSError::invalidResponse("a"));
        QVERIFY(!(RouterOSError::invalidResponse("a") == RouterOSError::invalidResponse("b")));
        QVERIFY(!(RouterOSError::invalidResponse("a") == RouterOSError::transportUnavailable("a")));
        QCOMPARE(describeError(std::make_exception_ptr(PlatformError("Datei fehlt."))),
                 QStringLiteral("Datei fehlt."));
    }

    void invalidReason_data()
    {
        QTest::addColumn<QMap<QString, QString>>("fields");
        QTest::addColumn<QString>("expected"); // empty: none
        QTest::newRow("about first") << QMap<QString, QString>{{".about", "A"}, {"comment", "C"}} << "A";
        QTest::newRow("empty about, comment") << QMap<QString, QString>{{".about", ""}, {"comment", "C"}} << "C";
        QTest::newRow("both empty") << QMap<QString, QString>{{".about", ""}, {"comment", ""}} << "";
        QTest::newRow("both missing") << QMap<QString, QString>{{"name", "x"}} << "";
    }
    void invalidReason()
    {
        using Fields = QMap<QString, QString>;
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        const RouterOSMenuItem item{"*1", fields};
        if (expected.isEmpty())
            QVERIFY(!item.invalidReason().has_value());
        else
            QCOMPARE(item.invalidReason().value_or(QString()), expected);
    }

    void applyProgressComplete()
    {
        ApplyProgress progress;
        progress.total = 3;
        progress.complete();
        QCOMPARE(progress.completed, 1);
        QVERIFY(progress.doneSteps.isEmpty());

        progress.currentStep = QStringLiteral("Läuft");
        progress.complete(QStringLiteral("Fertig"));
        QCOMPARE(progress.doneSteps, QStringList{QStringLiteral("Fertig")});
        QVERIFY(!progress.currentStep);

        progress.currentStep = QStringLiteral("Dritter");
        progress.complete();
        QCOMPARE(progress.doneSteps, (QStringList{"Fertig", "Dritter"}));
        QCOMPARE(progress.completed, 3);
        QCOMPARE(progress.total, 3);
        QVERIFY(!progress.failedStep);

        progress.currentStep = QStringLiteral("Vierter");
        progress.fail();
        QCOMPARE(progress.failedStep.value_or(QString()), QStringLiteral("Vierter"));
        QVERIFY(!progress.currentStep);
        QCOMPARE(progress.completed, 3);
    }

    void routerBoardMissingFieldsReadUnknown()
    {
        const RouterBoardInfo info = RouterBoardInfo::fromFields(
            {{"model", "hAP lite"}, {"serial-number", "ABC123"}});
        QCOMPARE(info.model, QStringLiteral("hAP lite"));
        QCOMPARE(info.serialNumber, QStringLiteral("ABC123"));
        QCOMPARE(info.revision, QStringLiteral("unbekannt"));
        QCOMPARE(info.upgradeFirmware, QStringLiteral("unbekannt"));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestRouterRecords)
#include "tst_RouterRecords.moc"
