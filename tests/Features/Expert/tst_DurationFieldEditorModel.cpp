#include "Features/Expert/DurationFieldEditorModel.h"
#include "support/TestEnvironment.h"

#include <QTest>

using Part = DurationFieldEditorModel::Part;

class TestDurationFieldEditorModel : public QObject
{
    Q_OBJECT

    static QList<qint64> partsOf(const DurationFieldEditorModel &model)
    {
        QList<qint64> parts;
        for (const Part part : DurationFieldEditorModel::parts())
            parts << model.part(part);
        return parts;
    }

private Q_SLOTS:
    void readsWithoutWritingBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<qint64>>("parts");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("empty") << "" << QList<qint64>{0, 0, 0, 0} << false;
        QTest::newRow("seconds") << "90" << QList<qint64>{0, 0, 1, 30} << false;
        QTest::newRow("pieces") << "1d2h3m4s" << QList<qint64>{1, 2, 3, 4} << false;
        QTest::newRow("any order") << "2h1d" << QList<qint64>{1, 2, 0, 0} << false;
        QTest::newRow("weeks") << "1w3d" << QList<qint64>{10, 0, 0, 0} << false;
        QTest::newRow("clock") << "00:10:00" << QList<qint64>{0, 0, 10, 0} << false;
        QTest::newRow("days and clock") << "1d 00:10:00" << QList<qint64>{1, 0, 10, 0} << false;
        QTest::newRow("beyond the step range") << "400d" << QList<qint64>{400, 0, 0, 0} << false;
        QTest::newRow("milliseconds") << "500ms" << QList<qint64>{0, 0, 0, 0} << true;
        QTest::newRow("negative") << "-90" << QList<qint64>{0, 0, 0, 0} << true;
        QTest::newRow("unit twice") << "1h1h" << QList<qint64>{0, 0, 0, 0} << true;
    }
    void readsWithoutWritingBack()
    {
        QFETCH(QString, value);
        QFETCH(QList<qint64>, parts);
        QFETCH(bool, unreadable);
        const DurationFieldEditorModel model(value);
        QCOMPARE(partsOf(model), parts);
        QCOMPARE(model.keepsUnreadableValue(), unreadable);
        // Showing the editor leaves the field as the router reported it.
        QCOMPARE(model.value(), value);
    }

    void changingAPartWritesAllParts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("part");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("empty, five minutes") << "" << int(Part::minutes) << qint64(5) << "5m";
        QTest::newRow("seconds read, one more") << "90" << int(Part::seconds) << qint64(31) << "1m31s";
        QTest::newRow("reordered") << "2h1d" << int(Part::minutes) << qint64(1) << "1d2h1m";
        QTest::newRow("weeks become days") << "1w3d" << int(Part::hours) << qint64(1) << "10d1h";
        QTest::newRow("clock becomes pieces") << "1d 00:10:00" << int(Part::seconds) << qint64(5) << "1d10m5s";
        QTest::newRow("all to zero") << "10m" << int(Part::minutes) << qint64(0) << "";
        QTest::newRow("unreadable replaced") << "500ms" << int(Part::seconds) << qint64(2) << "2s";
    }
    void changingAPartWritesAllParts()
    {
        QFETCH(QString, value);
        QFETCH(int, part);
        QFETCH(qint64, number);
        QFETCH(QString, written);
        DurationFieldEditorModel model(value);
        QVERIFY(model.setPart(Part(part), number));
        QCOMPARE(model.value(), written);
        QVERIFY(!model.keepsUnreadableValue());
    }

    void commitOfWhatWasRead()
    {
        // Any change writes the editor's own form of the whole span.
        DurationFieldEditorModel seconds(QStringLiteral("90"));
        QVERIFY(seconds.setPart(Part::minutes, 2));
        QVERIFY(seconds.setPart(Part::minutes, 1));
        QCOMPARE(seconds.value(), QStringLiteral("1m30s"));

        DurationFieldEditorModel reordered(QStringLiteral("2h1d"));
        QVERIFY(reordered.setPart(Part::seconds, 1));
        QVERIFY(reordered.setPart(Part::seconds, 0));
        QCOMPARE(reordered.value(), QStringLiteral("1d2h"));
    }

    void sameNumberChangesNothing()
    {
        DurationFieldEditorModel model(QStringLiteral("90"));
        QVERIFY(!model.setPart(Part::seconds, 30));
        QCOMPARE(model.value(), QStringLiteral("90"));
    }

    void stepsNeverCutAValueFromTheRouter()
    {
        DurationFieldEditorModel model(QStringLiteral("400d30h"));
        QCOMPARE(model.stepMaximum(Part::days), qint64(400));
        QCOMPARE(model.stepMaximum(Part::hours), qint64(30));
        QCOMPARE(model.stepMaximum(Part::minutes), qint64(59));
        // Stepping stays within the range, or within what was read.
        QVERIFY(model.setPart(Part::days, 401) == false);
        QCOMPARE(model.part(Part::days), qint64(400));
        QVERIFY(model.setPart(Part::minutes, 75));
        QCOMPARE(model.part(Part::minutes), qint64(59));
        QCOMPARE(model.value(), QStringLiteral("400d30h59m"));
        QVERIFY(model.setPart(Part::days, -1));
        QCOMPARE(model.part(Part::days), qint64(0));
        QCOMPARE(model.stepMaximum(Part::days), qint64(400));
    }

    void labelsAndRanges()
    {
        QStringList labels;
        QList<qint64> maxima;
        for (const Part part : DurationFieldEditorModel::parts()) {
            labels << DurationFieldEditorModel::label(part);
            maxima << DurationFieldEditorModel::maximum(part);
        }
        QCOMPARE(labels, (QStringList{"T", "Std", "Min", "Sek"}));
        QCOMPARE(maxima, (QList<qint64>{365, 23, 59, 59}));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestDurationFieldEditorModel)
#include "tst_DurationFieldEditorModel.moc"
