#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/LeaseTimePicker.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestLeaseTimePicker : public QObject
{
    Q_OBJECT

    static void setLanguage(const QString &code)
    {
        AppPreferences::instance().setValue(QStringLiteral("appLanguage"), code);
    }

    static QList<int> shown(const LeaseTimePicker &picker)
    {
        return {picker.yearsBox()->currentIndex(), picker.daysBox()->currentIndex(),
                picker.hoursBox()->currentIndex()};
    }

    // What a user's pick in the box's list sends.
    static void pick(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

private Q_SLOTS:
    void init() { setLanguage(QStringLiteral("de")); }

    void showsThePartsOfTheTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<int>>("parts");
        QTest::newRow("a day") << qint64(24) << QList<int>{0, 1, 0};
        QTest::newRow("a year") << qint64(8760) << QList<int>{1, 0, 0};
        QTest::newRow("a year and a day") << qint64(8784) << QList<int>{1, 1, 0};
        QTest::newRow("most") << qint64(43823) << QList<int>{5, 0, 23};
    }
    void showsThePartsOfTheTotal()
    {
        QFETCH(qint64, total);
        QFETCH(QList<int>, parts);
        LeaseTimePicker picker;
        QSignalSpy edits(&picker, &LeaseTimePicker::totalHoursEdited);
        picker.setTotalHours(total);
        QCOMPARE(shown(picker), parts);
        QCOMPARE(picker.totalHours(), total);
        QVERIFY(edits.isEmpty());
    }

    void picksWriteTheNewTotal()
    {
        LeaseTimePicker picker;
        QSignalSpy edits(&picker, &LeaseTimePicker::totalHoursEdited);
        picker.setTotalHours(30);
        pick(picker.yearsBox(), 2);
        QCOMPARE(edits.takeFirst().at(0).toLongLong(), 17550);
        QCOMPARE(shown(picker), (QList<int>{2, 1, 6}));
    }

    void neverShorterThanAnHour()
    {
        LeaseTimePicker picker;
        QSignalSpy edits(&picker, &LeaseTimePicker::totalHoursEdited);
        picker.setTotalHours(5);
        pick(picker.hoursBox(), 0);
        QCOMPARE(edits.takeFirst().at(0).toLongLong(), 1);
        QCOMPARE(picker.hoursBox()->currentIndex(), 1);
        picker.setTotalHours(24);
        pick(picker.daysBox(), 0);
        QCOMPARE(edits.takeFirst().at(0).toLongLong(), 1);
    }

    // Ten years read back from a router: no years entry fits, so none is
    // selected; the total is not clamped, and picking days keeps the years.
    void aTotalBeyondTheChoicesStaysAsItIs()
    {
        LeaseTimePicker picker;
        QSignalSpy edits(&picker, &LeaseTimePicker::totalHoursEdited);
        picker.setTotalHours(87600);
        QCOMPARE(picker.yearsBox()->currentIndex(), -1);
        QCOMPARE(picker.yearsBox()->placeholderText(), QStringLiteral("10"));
        QCOMPARE(picker.totalHours(), 87600);
        QVERIFY(edits.isEmpty());
        pick(picker.daysBox(), 3);
        QCOMPARE(edits.takeFirst().at(0).toLongLong(), 87600 + 72);
        QCOMPARE(picker.yearsBox()->currentIndex(), -1);
    }

    void labelsFollowTheLanguage()
    {
        LeaseTimePicker picker;
        const auto labelTexts = [&picker] {
            QStringList texts;
            for (const QLabel *label : picker.findChildren<QLabel *>())
                texts << label->text();
            return texts;
        };
        QCOMPARE(labelTexts(), (QStringList{"Jahre", "Tage", "Stunden"}));
        setLanguage(QStringLiteral("en"));
        QCOMPARE(labelTexts(), (QStringList{"Years", "Days", "Hours"}));
    }
};

KESTRUNE_TEST_MAIN(TestLeaseTimePicker)
#include "tst_LeaseTimePicker.moc"
