#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

// The German source texts of one view's labels, buttons, tooltips and
// window title. Shows each in the language of "appLanguage" and again in
// the new language whenever that preference changes.
class TranslatedTexts : public QObject
{
    Q_OBJECT

public:
    explicit TranslatedTexts(QObject *owner);

    QLabel *label(const QString &source);
    void bind(QLabel *label, const QString &source);
    void bind(QAbstractButton *button, const QString &source);
    void bindToolTip(QWidget *widget, const QString &source);
    void bindWindowTitle(QWidget *widget, const QString &source);
    // Runs after every change of language, for composed texts.
    void onRetranslate(std::function<void(const QString &language)> action);

    void apply();

private:
    enum class Kind { labelText, buttonText, toolTip, windowTitle };
    struct Binding
    {
        QPointer<QObject> target;
        Kind kind;
        QString source;
    };

    void add(QObject *target, Kind kind, const QString &source);
    static void show(const Binding &binding, const QString &language);

    QList<Binding> m_bindings;
    QList<std::function<void(const QString &)>> m_actions;
};
