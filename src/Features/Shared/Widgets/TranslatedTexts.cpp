#include "Features/Shared/Widgets/TranslatedTexts.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"

#include <QAbstractButton>
#include <QLabel>

TranslatedTexts::TranslatedTexts(QObject *owner) : QObject(owner)
{
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] {
        apply();
    });
}

QLabel *TranslatedTexts::label(const QString &source)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    bind(label, source);
    return label;
}

void TranslatedTexts::bind(QLabel *label, const QString &source) { add(label, Kind::labelText, source); }

void TranslatedTexts::bind(QAbstractButton *button, const QString &source)
{
    add(button, Kind::buttonText, source);
}

void TranslatedTexts::bindToolTip(QWidget *widget, const QString &source)
{
    add(widget, Kind::toolTip, source);
}

void TranslatedTexts::bindWindowTitle(QWidget *widget, const QString &source)
{
    add(widget, Kind::windowTitle, source);
}

void TranslatedTexts::onRetranslate(std::function<void(const QString &)> action)
{
    action(AppPreferences::instance().language());
    m_actions.append(std::move(action));
}

void TranslatedTexts::add(QObject *target, Kind kind, const QString &source)
{
    m_bindings.append({target, kind, source});
    show(m_bindings.constLast(), AppPreferences::instance().language());
}

void TranslatedTexts::show(const Binding &binding, const QString &language)
{
    if (!binding.target)
        return;
    const QString text = L10n::t(binding.source, language);
    switch (binding.kind) {
    case Kind::labelText: static_cast<QLabel *>(binding.target.data())->setText(text); break;
    case Kind::buttonText: static_cast<QAbstractButton *>(binding.target.data())->setText(text); break;
    case Kind::toolTip: static_cast<QWidget *>(binding.target.data())->setToolTip(text); break;
    case Kind::windowTitle: static_cast<QWidget *>(binding.target.data())->setWindowTitle(text); break;
    }
}

void TranslatedTexts::apply()
{
    const QString language = AppPreferences::instance().language();
    for (const Binding &binding : std::as_const(m_bindings))
        show(binding, language);
    for (const auto &action : std::as_const(m_actions))
        action(language);
}
