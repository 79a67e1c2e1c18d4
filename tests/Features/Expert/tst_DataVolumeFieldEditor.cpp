#include "Features/Expert/DataVolumeFieldEditor.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class TestDataVolumeFieldEditor : public QObject
{
    Q_OBJECT

    static QAction *presetAction(DataVolumeFieldEditor &editor, const QString &text)
    {
        for (QAction *action : editor.presetButton()->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

private Q_SLOTS:
    void showsWhatWasReadWithoutWriting()
    {
        DataVolumeFieldEditor editor(QStringLiteral("1500000000"));
        QSignalSpy changes(&editor, &DataVolumeFieldEditor::valueChanged);
        editor.show();
        QCOMPARE(editor.amountField()->text(), QStringLiteral("1500"));
        QCOMPARE(editor.unitPicker()->currentText(), QStringLiteral("MB"));
        QCOMPARE(editor.amountField()->placeholderText(), QStringLiteral("unbegrenzt"));
        QCOMPARE(changes.count(), 0);
    }

    void typingAndPicking()
    {
        DataVolumeFieldEditor editor{QString()};
        QSignalSpy changes(&editor, &DataVolumeFieldEditor::valueChanged);
        editor.show();
        QCOMPARE(editor.unitPicker()->currentText(), QStringLiteral("GB"));
        QTest::keyClicks(editor.amountField(), QStringLiteral("1,5"));
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("1500000000"));
        editor.unitPicker()->setCurrentIndex(0);
        Q_EMIT editor.unitPicker()->activated(0);
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("1500000"));

        presetAction(editor, QStringLiteral("500 MB"))->trigger();
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("500000000"));
        QCOMPARE(editor.amountField()->text(), QStringLiteral("500"));
        const int count = changes.count();
        presetAction(editor, QStringLiteral("500 MB"))->trigger();
        QCOMPARE(changes.count(), count);
        presetAction(editor, QStringLiteral("Unbegrenzt"))->trigger();
        QCOMPARE(changes.last().at(0).toString(), QString());
        QCOMPARE(editor.amountField()->text(), QString());
    }

    void refusedAmountShowsWhy()
    {
        DataVolumeFieldEditor editor(QStringLiteral("500000000"));
        QSignalSpy changes(&editor, &DataVolumeFieldEditor::valueChanged);
        QSignalSpy problems(&editor, &DataVolumeFieldEditor::problemChanged);
        editor.show();
        editor.amountField()->selectAll();
        QTest::keyClicks(editor.amountField(), QStringLiteral("x"));
        QVERIFY(editor.hasProblem());
        QCOMPARE(problems.count(), 1);
        QCOMPARE(changes.count(), 0);
        bool shown = false;
        for (QLabel *label : editor.findChildren<QLabel *>())
            shown = shown || (label->isVisible() && label->text() == editor.model().refusal());
        QVERIFY(shown);
        QTest::keyClick(editor.amountField(), Qt::Key_Backspace);
        QVERIFY(!editor.hasProblem());
        QCOMPARE(problems.count(), 2);
        QCOMPARE(changes.last().at(0).toString(), QString());
    }
};

KESTRUNE_TEST_MAIN(TestDataVolumeFieldEditor)
#include "tst_DataVolumeFieldEditor.moc"
