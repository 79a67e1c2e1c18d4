#pragma once

#include <QObject>
#include <QString>

class QTranslator;

// Qt's own texts (the buttons of message boxes, the folder chooser, the
// context menus of text fields) in the program's language: Qt's translation
// for that language, installed on the application and replaced when the
// language changes. English needs none.
class QtTranslations : public QObject
{
    Q_OBJECT

public:
    explicit QtTranslations(QObject *parent = nullptr);
    ~QtTranslations() override;

    // Installs the translation for "pt" (Brazil) or German (any other code
    // but "en", as for the program's own texts); removes it for "en". False
    // when the wanted translation is not installed.
    bool apply(const QString &language);

private:
    QTranslator *m_translator = nullptr;
};
