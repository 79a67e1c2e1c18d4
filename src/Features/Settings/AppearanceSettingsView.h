#pragma once

#include <QWidget>

class BlockSection;
class QButtonGroup;
class SegmentedControl;
class TranslatedTexts;

// Appearance, colour theme, text size and control density: four cards that
// write their preferences at once. Also the second step of the first-run
// introduction.
class AppearanceSettingsView : public QWidget
{
    Q_OBJECT

public:
    explicit AppearanceSettingsView(QWidget *parent = nullptr);

    SegmentedControl *appearancePicker() const { return m_appearance; }
    QButtonGroup *colorThemeGroup() const { return m_colorTheme; }
    SegmentedControl *textSizePicker() const { return m_textSize; }
    SegmentedControl *densityPicker() const { return m_density; }

private:
    void buildColorTheme(BlockSection *section);
    void showStoredColorTheme();

    TranslatedTexts *m_texts;
    SegmentedControl *m_appearance;
    QButtonGroup *m_colorTheme;
    SegmentedControl *m_textSize;
    SegmentedControl *m_density;
};
