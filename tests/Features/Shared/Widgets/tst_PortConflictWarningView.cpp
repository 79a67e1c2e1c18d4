#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/IconLabel.h"
#include "Features/Shared/Widgets/PortConflictWarningView.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Reason = PortConflict::Reason;

namespace {

const QString cutsOff = QStringLiteral(
    "Über diese Adresse ist die App gerade mit dem Router verbunden. Nach dem Freimachen bricht die Verbindung ab, "
    "und der Router ist nur noch über einen anderen Port oder eine andere Adresse erreichbar.");

PortConflict ether2(bool cutsOffConnection = false)
{
    return PortConflict(QStringLiteral("ether2"),
                        {Reason::bridgeMember(QStringLiteral("bridge")), Reason::hasAddresses({QStringLiteral("10.0.0.1/8")})},
                        cutsOffConnection);
}

QStringList texts(const QWidget &view)
{
    QStringList shown;
    for (const QLabel *label : view.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&view) && !label->text().isEmpty())
            shown << label->text();
    }
    for (const QPushButton *button : view.findChildren<QPushButton *>()) {
        if (button->isVisibleTo(&view))
            shown << button->text();
    }
    return shown;
}

QPushButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

class TestPortConflictWarningView : public QObject
{
    Q_OBJECT

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("de")); }

    void theWarningListsTheReasons()
    {
        PortConflictWarningView view(ether2(), false, false);
        QCOMPARE(texts(view),
                 (QStringList{QStringLiteral("Port ether2 ist nicht frei"),
                              QStringLiteral("\u2022 Ist Mitglied der Bridge \"bridge\""),
                              QStringLiteral("\u2022 Trägt bereits die IP-Adresse 10.0.0.1/8"),
                              QStringLiteral("Wähle oben einen anderen, freien Port — oder mache diesen jetzt frei. Die "
                                             "bestehende Konfiguration wird dabei entfernt."),
                              QStringLiteral("Port jetzt freimachen…")}));
        for (const QLabel *label : view.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        const QString consequences = PortConflictWarningView::consequenceText(ether2(), QStringLiteral("de"));
        QCOMPARE(consequences.split(QLatin1Char('\n')).size(), 4);
        QVERIFY(consequences.startsWith(
            QStringLiteral("Folgendes wird entfernt, bevor ether2 als neues Netzwerk eingerichtet wird:\n")));
    }

    void aCutConnectionIsSaidTwice()
    {
        PortConflictWarningView view(ether2(true), false, false);
        QVERIFY(texts(view).contains(cutsOff));
        const QStringList lines
            = PortConflictWarningView::consequenceText(ether2(true), QStringLiteral("de")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.last(), cutsOff);
    }

    void anAcknowledgedConflictOnlySaysSo()
    {
        PortConflictWarningView view(ether2(), true, false);
        QCOMPARE(texts(view), QStringList{QStringLiteral("ether2 wird beim Anwenden freigemacht")});
        QCOMPARE(view.clearButton(), nullptr);
        view.setAcknowledged(false);
        QVERIFY(view.clearButton());
    }

    void twoConfirmationsLeadToConfirmed()
    {
        QWidget window;
        auto *view = new PortConflictWarningView(ether2(), false, false, &window);
        window.show();
        QSignalSpy confirmed(view, &PortConflictWarningView::confirmed);

        // Cancelling the first dialog changes nothing.
        view->clearButton()->click();
        QVERIFY(waitUntil([view] { return view->openDialog() && view->openDialog()->isVisible(); }));
        QCOMPARE(view->openDialog()->text(), QStringLiteral("Port ether2 freimachen?"));
        QCOMPARE(view->openDialog()->informativeText(),
                 PortConflictWarningView::consequenceText(ether2(), QStringLiteral("de")));
        buttonTitled(view->openDialog(), QStringLiteral("Abbrechen"))->click();
        QVERIFY(waitUntil([view] { return !view->openDialog(); }));
        QTest::qWait(20);
        QVERIFY(!view->openDialog());

        // Going on, then cancelling the final dialog, neither.
        view->clearButton()->click();
        QVERIFY(waitUntil([view] { return view->openDialog(); }));
        buttonTitled(view->openDialog(), QStringLiteral("Fortfahren"))->click();
        QVERIFY(waitUntil([view] { return view->openDialog() && view->openDialog()->text() == QStringLiteral("Wirklich sicher?"); }));
        QCOMPARE(view->openDialog()->informativeText(), PortConflictWarningView::finalMessage(false, QStringLiteral("de")));
        buttonTitled(view->openDialog(), QStringLiteral("Abbrechen"))->click();
        QVERIFY(waitUntil([view] { return !view->openDialog(); }));
        QVERIFY(confirmed.isEmpty());

        // Both confirmed.
        view->clearButton()->click();
        QVERIFY(waitUntil([view] { return view->openDialog(); }));
        buttonTitled(view->openDialog(), QStringLiteral("Fortfahren"))->click();
        QVERIFY(waitUntil([view] { return view->openDialog() && view->openDialog()->text() == QStringLiteral("Wirklich sicher?"); }));
        buttonTitled(view->openDialog(), QStringLiteral("Ja, endgültig freimachen"))->click();
        QVERIFY(waitUntil([&confirmed] { return confirmed.size() == 1; }));
        // The host decides; the view does not acknowledge by itself.
        QVERIFY(!view->isAcknowledged());
    }

    void immediateApplyOnlyChangesTheFinalMessage()
    {
        QVERIFY(PortConflictWarningView::finalMessage(true, QStringLiteral("de")).startsWith(QStringLiteral("Wird sofort")));
        QVERIFY(PortConflictWarningView::finalMessage(false, QStringLiteral("de")).startsWith(QStringLiteral("Tatsächlich")));
        PortConflictWarningView immediate(ether2(), false, true);
        PortConflictWarningView atTheEnd(ether2(), false, false);
        QCOMPARE(texts(immediate), texts(atTheEnd));
    }

    void englishTranslatesEverythingButThePort()
    {
        setLanguage(QStringLiteral("en"));
        PortConflictWarningView view(ether2(true), false, false);
        const QStringList shown = texts(view);
        QCOMPARE(shown.first(), QStringLiteral("Port ether2 is not free"));
        QCOMPARE(shown.at(1), QStringLiteral("\u2022 ") + L10n::t(QStringLiteral("Ist Mitglied der Bridge \"bridge\""), QStringLiteral("en")));
        QVERIFY(!shown.at(1).contains(QStringLiteral("Mitglied")));
        for (const QString &line : PortConflictWarningView::consequenceText(ether2(true), QStringLiteral("en")).split(QLatin1Char('\n')))
            QVERIFY2(!line.contains(QStringLiteral("ü")) && !line.contains(QStringLiteral("wird")), qPrintable(line));
    }
};

KESTRUNE_TEST_MAIN(TestPortConflictWarningView)
#include "tst_PortConflictWarningView.moc"
