#include "App/QtTranslations.h"

#include "Core/Localization/L10n.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QtTranslations::QtTranslations(QObject *parent) : QObject(parent) {}

QtTranslations::~QtTranslations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
}

bool QtTranslations::apply(const QString &language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    if (language == QLatin1String("en"))
        return true;
    const QLocale locale = L10n::locale(language);
    auto *translator = new QTranslator(this);
    // "qtbase_pt_BR.qm", falling back to "qtbase_pt.qm"; "qtbase_de.qm".
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    m_translator = translator;
    return true;
}
