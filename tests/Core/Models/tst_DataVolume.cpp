#include "Core/Models/DataVolume.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(DataVolume::Unit)

namespace {

const QString notANumber = QStringLiteral("Ungültig. Erwartet: eine Zahl, z.B. 500 oder 1,5.");
const QString notPositive = QStringLiteral("Ungültig. Erwartet: eine Menge größer als 0.");
const QString belowOneByte = QStringLiteral("Ungültig. Die Menge ist kleiner als ein Byte.");
const QString tooLarge = QStringLiteral("Ungültig. Die Menge ist zu groß.");

} // namespace

class TestDataVolume : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void units()
    {
        QCOMPARE(DataVolume::allUnits(), (QList<DataVolume::Unit>{DataVolume::Unit::mb, DataVolume::Unit::gb}));
        QCOMPARE(DataVolume::rawValue(DataVolume::Unit::mb), QStringLiteral("MB"));
        QCOMPARE(DataVolume::rawValue(DataVolume::Unit::gb), QStringLiteral("GB"));
        QCOMPARE(DataVolume::unitFromRawValue(QStringLiteral("GB")), DataVolume::Unit::gb);
        QVERIFY(!DataVolume::unitFromRawValue(QStringLiteral("gb")));
        QCOMPARE(qHash(DataVolume::Unit::mb, 7), qHash(QStringLiteral("MB"), 7));
        QCOMPARE(QSet<DataVolume::Unit>({DataVolume::Unit::mb, DataVolume::Unit::mb}).size(), 1);
    }

    void split_data()
    {
        QTest::addColumn<QString>("byteCount");
        QTest::addColumn<QString>("amount"); // empty: no result
        QTest::addColumn<DataVolume::Unit>("unit");
        const auto mb = DataVolume::Unit::mb;
        const auto gb = DataVolume::Unit::gb;
        QTest::newRow("one GB") << "1000000000" << "1" << gb;
        QTest::newRow("two GB") << "2000000000" << "2" << gb;
        QTest::newRow("not a multiple of a GB") << "1500000000" << "1500" << mb;
        QTest::newRow("fraction of a MB") << "2500000" << "2.5" << mb;
        QTest::newRow("below a MB") << "500000" << "0.5" << mb;
        QTest::newRow("blanks around") << "  5000000 \t" << "5" << mb;
        QTest::newRow("single byte") << "1" << "0.000001" << mb;
        QTest::newRow("largest count") << "9223372036854775807" << "9223372036854.775807" << mb;
        QTest::newRow("largest multiple of a GB") << "9223372036000000000" << "9223372036" << gb;
        QTest::newRow("exponent") << "1e9" << "1" << gb;
        QTest::newRow("decimal byte count") << "2500000.0" << "2.5" << mb;
        QTest::newRow("decimal count keeps every digit")
            << "1000000000000000.5" << "1000000000.0000005" << mb;
        QTest::newRow("decimal count that is a whole GB") << "1234567000000000000.000" << "1234567000" << gb;
        QTest::newRow("decimal count far below a MB") << "0.25" << "0.00000025" << mb;
        QTest::newRow("zero") << "0" << "" << mb;
        QTest::newRow("negative") << "-5" << "" << mb;
        QTest::newRow("word") << "viel" << "" << mb;
        QTest::newRow("empty") << "" << "" << mb;
        QTest::newRow("comma") << "1,5" << "" << mb;
        QTest::newRow("line break") << "5000000\n" << "" << mb;
        QTest::newRow("inf") << "inf" << "" << mb;
        QTest::newRow("infinity") << "Infinity" << "" << mb;
        QTest::newRow("nan") << "nan" << "" << mb;
        QTest::newRow("hexadecimal") << "0x10" << "" << mb;
        QTest::newRow("past 64 bits") << "9223372036854775808" << "" << mb;
        QTest::newRow("far past 64 bits") << "1e30" << "" << mb;
        QTest::newRow("past a double") << "1e400" << "" << mb;
    }
    void split()
    {
        QFETCH(QString, byteCount);
        QFETCH(QString, amount);
        QFETCH(DataVolume::Unit, unit);
        const std::optional<DataVolume::Amount> result = DataVolume::split(byteCount);
        if (amount.isEmpty()) {
            QVERIFY2(!result, qPrintable(result ? result->amount : QString()));
            return;
        }
        QVERIFY(result);
        QCOMPARE(result->amount, amount);
        QCOMPARE(result->unit, unit);
    }

    void bytes_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<DataVolume::Unit>("unit");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("refusal");
        const auto mb = DataVolume::Unit::mb;
        const auto gb = DataVolume::Unit::gb;
        QTest::newRow("German decimal comma") << "1,5" << gb << "1500000000" << "";
        QTest::newRow("two MB") << "2" << mb << "2000000" << "";
        QTest::newRow("blanks around") << " 10 " << mb << "10000000" << "";
        QTest::newRow("decimal point") << "0.5" << mb << "500000" << "";
        QTest::newRow("half a byte rounds up") << "0.0000005" << mb << "1" << "";
        QTest::newRow("largest that fits") << "9223372036" << gb << "9223372036000000000" << "";
        QTest::newRow("every digit at 10^15")
            << "1234567.891234567" << gb << "1234567891234567" << "";
        QTest::newRow("one past what a double holds")
            << "9007199254.740993" << mb << "9007199254740993" << "";
        QTest::newRow("largest count in MB")
            << "9223372036854.775807" << mb << "9223372036854775807" << "";
        QTest::newRow("half a byte at the top rounds past 64 bits")
            << "9223372036854.7758075" << mb << "" << tooLarge;
        QTest::newRow("exponent") << "1.5e3" << mb << "1500000000" << "";
        // Empty is the deliberate choice of no limit.
        QTest::newRow("empty") << "" << gb << "" << "";
        QTest::newRow("blanks only") << "  " << gb << "" << "";
        QTest::newRow("zero") << "0" << gb << "" << notPositive;
        QTest::newRow("negative") << "-1" << mb << "" << notPositive;
        QTest::newRow("word") << "viel" << gb << "" << notANumber;
        QTest::newRow("two separators") << "1.000,5" << mb << "" << notANumber;
        QTest::newRow("unit typed along") << "5 GB" << gb << "" << notANumber;
        QTest::newRow("inf") << "inf" << gb << "" << notANumber;
        QTest::newRow("nan") << "nan" << gb << "" << notANumber;
        QTest::newRow("past a double") << "1e400" << gb << "" << notANumber;
        QTest::newRow("rounds to no byte") << "0.0000001" << mb << "" << belowOneByte;
        QTest::newRow("past 64 bits") << "9300000000" << gb << "" << tooLarge;
        QTest::newRow("far past 64 bits") << "1e300" << gb << "" << tooLarge;
    }
    void bytes()
    {
        QFETCH(QString, amount);
        QFETCH(DataVolume::Unit, unit);
        QFETCH(QString, bytes);
        QFETCH(QString, refusal);
        const Checked<QString> result = DataVolume::bytes(amount, unit);
        QCOMPARE(result.refusal(), refusal);
        QCOMPARE(result.isAccepted(), refusal.isEmpty());
        if (result.isAccepted())
            QCOMPARE(result.value(), bytes);
    }

    // What split shows, bytes writes back unchanged.
    void splitThenBytesKeepsTheCount_data()
    {
        QTest::addColumn<QString>("byteCount");
        QTest::newRow("GB") << "7000000000";
        QTest::newRow("MB") << "1500000000";
        QTest::newRow("fraction") << "1234567";
        QTest::newRow("one byte") << "1";
        QTest::newRow("10^15 and one") << "1000000000000001";
        QTest::newRow("largest count") << "9223372036854775807";
        QTest::newRow("odd count near the top") << "9007199254740993";
    }
    void splitThenBytesKeepsTheCount()
    {
        QFETCH(QString, byteCount);
        const auto shown = DataVolume::split(byteCount);
        QVERIFY(shown);
        const Checked<QString> written = DataVolume::bytes(shown->amount, shown->unit);
        QVERIFY(written.isAccepted());
        QCOMPARE(written.value(), byteCount);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDataVolume)
#include "tst_DataVolume.moc"
