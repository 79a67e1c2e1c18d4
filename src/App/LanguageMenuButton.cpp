#include "App/LanguageMenuButton.h"

#include "Core/Localization/L10n.h"
#include "Core/Localization/LanguageTable.h"
#include "Core/Services/AppPreferences.h"

#include <QIcon>
#include <QMenu>

namespace {

// Flags are drawn from bundled pictures: not every system has a font with
// the flag emoji.
QIcon flagIcon(const QString &flag)
{
    for (const LanguageRow &row : LanguageTable::rows()) {
        if (row.flag == flag)
            return QIcon(QStringLiteral(":/icons/flag-") + row.code + QStringLiteral(".svg"));
    }
    return {};
}

} // namespace

LanguageMenuButton::LanguageMenuButton(QWidget *parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(24, 18));
    auto *menu = new QMenu(this);
    for (const LanguageRow &row : LanguageTable::rows()) {
        QAction *action = menu->addAction(flagIcon(row.flag), row.name);
        action->setData(row.code);
        action->setObjectName(row.code);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [code = row.code] {
            AppPreferences::instance().set(AppPreferences::appLanguage, code);
        });
    }
    setMenu(menu);
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        refresh();
    });
    refresh();
}

void LanguageMenuButton::refresh()
{
    const QString language = AppPreferences::instance().language();
    const QString flag = LanguageTable::flagFor(language);
    setText(flag);
    setIcon(flagIcon(flag));
    setToolTip(L10n::t(QStringLiteral("Sprache"), language));
    setAccessibleName(toolTip());
    for (QAction *action : menu()->actions())
        action->setChecked(action->data().toString() == language);
}
