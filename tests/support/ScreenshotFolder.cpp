#include "support/ScreenshotFolder.h"

#include <QCoreApplication>
#include <QDir>

QString screenshotFolder()
{
    QString folder = qEnvironmentVariable("KESTRUNE_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        QDir dir(QCoreApplication::applicationDirPath());
        while (!dir.exists(QStringLiteral("CMakeCache.txt")) && dir.cdUp()) {
        }
        folder = dir.absoluteFilePath(QStringLiteral("screenshots"));
    }
    QDir().mkpath(folder);
    return folder;
}
