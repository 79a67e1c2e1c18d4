#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/InvalidFieldHint.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class TestInvalidFieldHint : public QObject
{
    Q_OBJECT

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("de")); }

    // By default the hint keeps its room while hidden: the field below
    // stays where it is when the hint appears under the one being typed in.
    void aHintKeepsItsRoomSoTheFieldBelowStays()
    {
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        auto *above = new QLineEdit;
        auto *hint = new InvalidFieldHint(InvalidFieldHint::ipv4Message());
        auto *below = new QLineEdit;
        layout->addWidget(above);
        layout->addWidget(hint);
        layout->addWidget(below);
        layout->addStretch();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!hint->isVisible());
        const int top = below->geometry().top();
        QVERIFY(top - above->geometry().bottom() > hint->sizeHint().height());

        hint->setInvalid(true);
        QApplication::processEvents();
        layout->activate();
        QVERIFY(hint->isVisible());
        QCOMPARE(below->geometry().top(), top);
        QVERIFY(hint->geometry().bottom() < top);

        hint->setInvalid(false);
        QApplication::processEvents();
        layout->activate();
        QCOMPARE(below->geometry().top(), top);
    }

    // A hint that gives its room up (one that comes with a choice, not with
    // typing) leaves no gap while the field is valid.
    void aHintWithoutReservedRoomLeavesNoGap()
    {
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        auto *above = new QLineEdit;
        auto *hint = new InvalidFieldHint(InvalidFieldHint::ipv4Message());
        hint->setReservesRoom(false);
        auto *below = new QLineEdit;
        layout->addWidget(above);
        layout->addWidget(hint);
        layout->addWidget(below);
        layout->addStretch();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const int gapWithoutHint = below->geometry().top() - above->geometry().bottom();
        QVERIFY(!hint->isVisible());

        hint->setInvalid(true);
        QApplication::processEvents();
        QVERIFY(hint->isVisible());
        QApplication::processEvents();
        layout->activate();
        QVERIFY(below->geometry().top() - above->geometry().bottom() > gapWithoutHint + hint->height() / 2);

        hint->setInvalid(false);
        QApplication::processEvents();
        layout->activate();
        QCOMPARE(below->geometry().top() - above->geometry().bottom(), gapWithoutHint);
    }

    void aWarningIsDrawnInTheWarningTone()
    {
        InvalidFieldHint hint(InvalidFieldHint::ipv4Message());
        const QColor error = hint.palette().color(hint.foregroundRole());
        hint.setWarning(true);
        QVERIFY(hint.isWarning());
        QVERIFY(hint.palette().color(hint.foregroundRole()) != error);
        hint.setWarning(false);
        QCOMPARE(hint.palette().color(hint.foregroundRole()), error);
    }

    void theMessageFollowsTheLanguage()
    {
        InvalidFieldHint hint(InvalidFieldHint::ipv4WithPrefixMessage());
        QCOMPARE(hint.text(), InvalidFieldHint::ipv4WithPrefixMessage());
        QCOMPARE(hint.textFormat(), Qt::PlainText);
        setLanguage(QStringLiteral("en"));
        QVERIFY(hint.text() != InvalidFieldHint::ipv4WithPrefixMessage());
        QVERIFY2(hint.text().startsWith(QLatin1String("Invalid")), qPrintable(hint.text()));
        hint.setMessage(InvalidFieldHint::dnsServerListMessage());
        QVERIFY2(hint.text().startsWith(QLatin1String("DNS")) && !hint.text().contains(QStringLiteral("ungültig")),
                 qPrintable(hint.text()));
    }
};

KESTRUNE_TEST_MAIN(TestInvalidFieldHint)
#include "tst_InvalidFieldHint.moc"
