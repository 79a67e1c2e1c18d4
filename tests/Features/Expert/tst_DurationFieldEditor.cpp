#include "Features/Expert/DurationFieldEditor.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using Part = DurationFieldEditorModel::Part;

class TestDurationFieldEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsWhatWasReadAndWritesOnlyOnChange()
    {
        DurationFieldEditor editor(QStringLiteral("1w3d"));
        QSignalSpy changes(&editor, &DurationFieldEditor::valueChanged);
        editor.show();
        QCOMPARE(editor.stepper(Part::days)->value(), 10);
        QCOMPARE(editor.stepper(Part::hours)->value(), 0);
        QCOMPARE(changes.count(), 0);

        editor.stepper(Part::hours)->stepUp();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("10d1h"));
    }

    void valueBeyondTheRangeIsShownUncut()
    {
        DurationFieldEditor editor(QStringLiteral("400d"));
        QSignalSpy changes(&editor, &DurationFieldEditor::valueChanged);
        QCOMPARE(editor.stepper(Part::days)->value(), 400);
        editor.stepper(Part::days)->stepUp();
        QCOMPARE(editor.stepper(Part::days)->value(), 400);
        QCOMPARE(changes.count(), 0);
        editor.stepper(Part::days)->stepDown();
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("399d"));
        QCOMPARE(editor.stepper(Part::minutes)->maximum(), 59);
    }

    void unreadableTextIsNamedAndKept()
    {
        DurationFieldEditor editor(QStringLiteral("500ms"));
        editor.show();
        QLabel *note = nullptr;
        for (QLabel *label : editor.findChildren<QLabel *>()) {
            if (label->text().endsWith(QLatin1String("500ms")))
                note = label;
        }
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QCOMPARE(editor.model().value(), QStringLiteral("500ms"));
        editor.stepper(Part::seconds)->stepUp();
        QCOMPARE(editor.model().value(), QStringLiteral("1s"));
        QVERIFY(!note->isVisible());
    }
};

KESTRUNE_TEST_MAIN(TestDurationFieldEditor)
#include "tst_DurationFieldEditor.moc"
