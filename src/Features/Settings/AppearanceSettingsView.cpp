#include "Features/Settings/AppearanceSettingsView.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Style/AppTextSize.h"
#include "Features/Shared/Widgets/BlockSection.h"
#include "Features/Shared/Style/ColorTheme.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Widgets/PreferenceBinding.h"
#include "Features/Shared/Widgets/SegmentedControl.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Style/UIDensity.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct Choice
{
    const char *source;
    const char *value;
};

// Fills `control` with translated option texts, again after every change of
// language.
void translateOptions(TranslatedTexts *texts, SegmentedControl *control, QList<Choice> choices)
{
    texts->onRetranslate([control, choices](const QString &language) {
        QList<SegmentedControl::Option> options;
        for (const Choice &choice : choices)
            options.append({L10n::t(QString::fromUtf8(choice.source), language),
                            QString::fromUtf8(choice.value)});
        control->setOptions(options);
    });
}

BlockSection *card(TranslatedTexts *texts, RouterOSMenuCategory category, const char *header)
{
    auto *section = new BlockSection(category, QString());
    texts->bind(section->headerLabel(), QString::fromUtf8(header));
    return section;
}

} // namespace

AppearanceSettingsView::AppearanceSettingsView(QWidget *parent)
    : QWidget(parent), m_texts(new TranslatedTexts(this)), m_appearance(new SegmentedControl),
      m_colorTheme(new QButtonGroup(this)), m_textSize(new SegmentedControl),
      m_density(new SegmentedControl)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(14);
    layout->setContentsMargins(20, 20, 20, 20);

    BlockSection *appearance = card(m_texts, RouterOSMenuCategory::interfaces, "Erscheinungsbild");
    translateOptions(m_texts, m_appearance,
                     {{"Wie System", "system"}, {"Hell", "light"}, {"Dunkel", "dark"}});
    PreferenceBinding::bindSegments(m_appearance, AppPreferences::appearance);
    appearance->addWidget(m_appearance);
    layout->addWidget(appearance);

    BlockSection *theme = card(m_texts, RouterOSMenuCategory::tools, "Farbschema");
    buildColorTheme(theme);
    theme->addWidget(helpLine(*m_texts,
        QStringLiteral("Gilt für die Bereiche im Experte-Tab, die Diagrammfarben in der Übersicht "
                       "und die Status-Farben im LAN-Scanner (Fest/Dynamisch, offener/geschlossener "
                       "Port). Pastell passt sich hell und dunkel an.")));
    layout->addWidget(theme);

    BlockSection *textSize = card(m_texts, RouterOSMenuCategory::ipAddressing, "Textgröße");
    translateOptions(m_texts, m_textSize,
                     {{"Klein", "small"}, {"Standard", "standard"}, {"Groß", "large"},
                      {"Sehr groß", "extraLarge"}});
    PreferenceBinding::bindSegments(m_textSize, AppPreferences::textSize, [](const QString &stored) {
                                        return AppTextSize::forRawValue(stored).rawValue();
                                    });
    textSize->addWidget(m_textSize);
    layout->addWidget(textSize);

    BlockSection *density = card(m_texts, RouterOSMenuCategory::routing, "Bedienelemente");
    translateOptions(m_texts, m_density,
                     {{"Kompakt", "compact"}, {"Standard", "standard"}, {"Komfortabel", "comfortable"}});
    PreferenceBinding::bindSegments(m_density, AppPreferences::uiDensity, [](const QString &stored) {
                                        return UIDensity::fromRawValue(stored)
                                            .value_or(UIDensity::standard)
                                            .rawValue();
                                    });
    density->addWidget(m_density);
    density->addWidget(helpLine(*m_texts,
        QStringLiteral("Größe von Buttons, Feldern und Abständen in der ganzen App (\"Responsiveness\").")));
    layout->addWidget(density);
    layout->addStretch(1);
}

void AppearanceSettingsView::buildColorTheme(BlockSection *section)
{
    const QList<Choice> choices{{"Pastell", "pastel"}, {"Standard", "standard"},
                                {"Kontrastreich", "highContrast"}};
    for (int index = 0; index < choices.size(); ++index) {
        auto *radio = new QRadioButton;
        m_texts->bind(radio, QString::fromUtf8(choices.at(index).source));
        m_colorTheme->addButton(radio, index);
        section->addWidget(radio);
    }
    connect(m_colorTheme, &QButtonGroup::idClicked, this, [](int id) {
        AppPreferences::instance().set(AppPreferences::colorTheme, ColorTheme::allCases().at(id).rawValue());
    });
    AppPreferences::instance().onChange(AppPreferences::colorTheme, this, [this] {
        showStoredColorTheme();
    });
    showStoredColorTheme();
}

void AppearanceSettingsView::showStoredColorTheme()
{
    const ColorTheme theme = ColorTheme::fromRawValue(AppPreferences::instance().get(AppPreferences::colorTheme))
                                 .value_or(ColorTheme::pastel);
    m_colorTheme->button(int(theme.value()))->setChecked(true);
}
