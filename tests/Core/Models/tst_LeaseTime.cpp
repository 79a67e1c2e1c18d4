#include "Core/Models/LeaseTime.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestLeaseTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parts_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("years");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("hours");
        QTest::newRow("a day") << qint64(24) << qint64(0) << qint64(1) << qint64(0);
        QTest::newRow("a year") << qint64(8760) << qint64(1) << qint64(0) << qint64(0);
        QTest::newRow("a year and a day") << qint64(8784) << qint64(1) << qint64(1) << qint64(0);
        QTest::newRow("most") << qint64(43823) << qint64(5) << qint64(0) << qint64(23);
        QTest::newRow("ten years") << qint64(87600) << qint64(10) << qint64(0) << qint64(0);
    }
    void parts()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, years);
        QFETCH(qint64, days);
        QFETCH(qint64, hours);
        QCOMPARE(LeaseTime::years(total), years);
        QCOMPARE(LeaseTime::days(total), days);
        QCOMPARE(LeaseTime::hours(total), hours);
    }

    void changingOnePartKeepsTheOthers()
    {
        QCOMPARE(LeaseTime::withYears(30, 2), 17550);
        QCOMPARE(LeaseTime::withDays(8784 + 5, 3), 8760 + 72 + 5);
        QCOMPARE(LeaseTime::withHours(8784, 7), 8791);
        // Ten years read back from a router stay ten years.
        QCOMPARE(LeaseTime::withDays(87600, 2), 87600 + 48);
        QCOMPARE(LeaseTime::withHours(87600, 1), 87601);
    }

    void neverBelowOneHour()
    {
        QCOMPARE(LeaseTime::withHours(5, 0), 1);
        QCOMPARE(LeaseTime::withDays(24, 0), 1);
        QCOMPARE(LeaseTime::withYears(8760, 0), 1);
        QCOMPARE(LeaseTime::withYears(8761, 0), 1);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestLeaseTime)
#include "tst_LeaseTime.moc"
