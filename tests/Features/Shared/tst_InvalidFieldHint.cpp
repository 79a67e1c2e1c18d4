#include "Core/Services/AppPreferences.h"
#include "Features/Shared/InvalidFieldHint.h"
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

    void aValidFieldLeavesNoGap()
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
