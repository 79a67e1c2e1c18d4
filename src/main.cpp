#include "App/KestruneApp.h"
#include "Core/Async/Clock.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrune.svg")));

    KestruneApp kestrune(Clock::steady());
    kestrune.start();
    return app.exec();
}
