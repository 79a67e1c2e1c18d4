#include "Features/Expert/DataVolumeFieldEditorModel.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Unit = DataVolume::Unit;

class TestDataVolumeFieldEditorModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsWithoutWritingBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("one GB") << "1000000000" << "1" << int(Unit::gb) << false;
        QTest::newRow("1500 MB") << "1500000000" << "1500" << int(Unit::mb) << false;
        QTest::newRow("2.5 MB") << "2500000" << "2.5" << int(Unit::mb) << false;
        QTest::newRow("blanks around") << " 500000000 " << "500" << int(Unit::mb) << false;
        QTest::newRow("unlimited") << "" << "" << int(Unit::gb) << false;
        QTest::newRow("zero is unlimited") << "0" << "" << int(Unit::gb) << false;
        QTest::newRow("a word") << "unlimited" << "" << int(Unit::gb) << true;
        QTest::newRow("negative") << "-5" << "" << int(Unit::gb) << true;
    }
    void readsWithoutWritingBack()
    {
        QFETCH(QString, value);
        QFETCH(QString, amount);
        QFETCH(int, unit);
        QFETCH(bool, unreadable);
        const DataVolumeFieldEditorModel model(value);
        QCOMPARE(model.amount(), amount);
        QCOMPARE(int(model.unit()), unit);
        QCOMPARE(model.keepsUnreadableValue(), unreadable);
        QCOMPARE(model.value(), value);
    }

    void typedAmounts()
    {
        DataVolumeFieldEditorModel model;
        QVERIFY(model.setAmount(QStringLiteral("1,5")));
        QCOMPARE(model.value(), QStringLiteral("1500000000"));
        QVERIFY(model.setAmount(QStringLiteral("2")));
        QVERIFY(model.setUnit(Unit::mb));
        QCOMPARE(model.value(), QStringLiteral("2000000"));
        QVERIFY(model.setAmount(QString()));
        QCOMPARE(model.value(), QString());
        QCOMPARE(model.refusal(), QString());
    }

    void refusedAmountIsNotWritten_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("word") << "viel";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1";
    }
    void refusedAmountIsNotWritten()
    {
        QFETCH(QString, amount);
        DataVolumeFieldEditorModel model(QStringLiteral("500000000"));
        QVERIFY(!model.setAmount(amount));
        QCOMPARE(model.value(), QStringLiteral("500000000"));
        QVERIFY(!model.refusal().isEmpty());
        QCOMPARE(model.amount(), amount);
        // A readable amount clears the refusal again.
        QVERIFY(model.setAmount(QStringLiteral("600")));
        QCOMPARE(model.value(), QStringLiteral("600000000"));
        QCOMPARE(model.refusal(), QString());
    }

    void presets()
    {
        QStringList titles;
        for (const auto &preset : DataVolumeFieldEditorModel::presets())
            titles << preset.title();
        QCOMPARE(titles, (QStringList{"500 MB", "1 GB", "10 GB", "50 GB", "100 GB"}));

        DataVolumeFieldEditorModel model(QStringLiteral("10000000000"));
        QVERIFY(!model.choosePreset(DataVolumeFieldEditorModel::presets().at(2))); // the same 10 GB
        QCOMPARE(model.value(), QStringLiteral("10000000000"));
        QVERIFY(model.choosePreset(DataVolumeFieldEditorModel::presets().at(0)));
        QCOMPARE(model.value(), QStringLiteral("500000000"));
        QCOMPARE(model.amount(), QStringLiteral("500"));
        QCOMPARE(model.unit(), Unit::mb);
        QVERIFY(model.chooseUnlimited());
        QCOMPARE(model.value(), QString());
        QVERIFY(!model.chooseUnlimited());
    }

    void unreadableTextStaysUntilChanged()
    {
        DataVolumeFieldEditorModel model(QStringLiteral("1G"));
        QVERIFY(model.keepsUnreadableValue());
        QVERIFY(!model.setUnit(Unit::gb)); // nothing chosen yet
        QCOMPARE(model.value(), QStringLiteral("1G"));
        QVERIFY(model.setAmount(QStringLiteral("1")));
        QCOMPARE(model.value(), QStringLiteral("1000000000"));
        QVERIFY(!model.keepsUnreadableValue());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDataVolumeFieldEditorModel)
#include "tst_DataVolumeFieldEditorModel.moc"
