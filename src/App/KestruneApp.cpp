#include "App/KestruneApp.h"

#include "App/AppearanceController.h"
#include "App/MainWindow.h"
#include "App/QtTranslations.h"
#include "Core/Services/AppPreferences.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/PrivateSettingsFile.h"
#include "Features/Manual/ManualNavigator.h"
#include "Features/Manual/ManualView.h"
#include "Features/Settings/SettingsView.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"
#include "Features/Shared/Widgets/WindowOpener.h"
#include "Features/SpeedTest/SpeedTestView.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

// A top-level window around one view, titled with a translated text.
QWidget *singleWindow(QWidget *content, const QString &titleSource)
{
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever else is open.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.svg")));
    auto *texts = new TranslatedTexts(window);
    texts->bindWindowTitle(window, titleSource);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return window;
}

} // namespace

KestruneApp::KestruneApp(Clock &clock) : m_clock(clock), m_qtTranslations(new QtTranslations(this))
{
    PrivateSettingsFile::restrictToOwner(); // before anything is written to it
    AppPreferences::registerDefaults();
    applyLanguage();
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] { applyLanguage(); });
}

void KestruneApp::applyLanguage()
{
    const QString language = AppPreferences::instance().language();
    QLocale::setDefault(QLocale(language));
    if (!m_qtTranslations->apply(language))
        qWarning("Qt's own texts are not installed for \"%s\"; they stay in English.", qPrintable(language));
}

KestruneApp::~KestruneApp()
{
    // The windows go before the service they show.
    for (const QPointer<QWidget> &window : std::as_const(m_windows))
        delete window.data();
}

void KestruneApp::start(bool maximized)
{
    // The objects that live for the whole run, certificates first.
    m_certificateTrust = std::make_unique<FingerprintTrustStore>(
        QLatin1String(FingerprintTrustStore::certificateKey));
    m_sshHostKeyTrust = std::make_unique<FingerprintTrustStore>(
        QLatin1String(FingerprintTrustStore::sshHostKeyKey));
    // The one connection service, handed to the main window's screens and
    // the speed-test window.
    ConnectionService::Environment environment;
    environment.clock = &m_clock;
    m_connectionService = std::make_unique<ConnectionService>(*m_certificateTrust, *m_sshHostKeyTrust,
                                                              environment);
    // The one backup state every backup screen shows.
    m_backupStore = std::make_unique<BackupStore>();
    m_manualNavigator = std::make_unique<ManualNavigator>();

    m_appearance = new AppearanceController(this);
    m_appearance->applyAll();

    connect(&WindowOpener::instance(), &WindowOpener::openRequested, this,
            [this](const QString &identifier) { openWindow(identifier); });

    m_mainWindow = std::make_unique<MainWindow>(m_clock, m_manualNavigator.get(), m_connectionService.get(),
                                                m_backupStore.get());
    if (maximized)
        m_mainWindow->showMaximized();
    else
        m_mainWindow->show();
}

QWidget *KestruneApp::openWindow(const QString &identifier)
{
    QWidget *window = m_windows.value(identifier);
    if (!window) {
        window = createWindow(identifier);
        if (!window)
            return nullptr;
        m_windows.insert(identifier, window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QWidget *KestruneApp::createWindow(const QString &identifier)
{
    if (identifier == QLatin1String(WindowOpener::settingsWindow))
    {
        QWidget *window = singleWindow(new SettingsView(m_backupStore.get()), QStringLiteral("Einstellungen"));
        // As large as its content, no larger and no smaller.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
        return window;
    }
    if (identifier == QLatin1String(WindowOpener::manualWindow)) {
        QWidget *window = singleWindow(new ManualView(m_manualNavigator.get()), QStringLiteral("Handbuch"));
        window->resize(860, 680);
        return window;
    }
    if (identifier == QLatin1String(WindowOpener::speedTestWindow)) {
        QWidget *window = singleWindow(new SpeedTestView(m_connectionService.get()), QStringLiteral("Speedtest"));
        window->resize(900, 820);
        return window;
    }
    return nullptr;
}
