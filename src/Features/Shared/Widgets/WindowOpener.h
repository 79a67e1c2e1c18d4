#pragma once

#include <QObject>
#include <QString>

// Opens the program's single windows ("settings", "manual", "speedtest") by
// their identifier, from any screen: an open window comes to the front.
class WindowOpener : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *settingsWindow = "settings";
    static constexpr const char *manualWindow = "manual";
    static constexpr const char *speedTestWindow = "speedtest";

    static WindowOpener &instance();

    void open(const QString &identifier);

Q_SIGNALS:
    void openRequested(const QString &identifier);

private:
    WindowOpener() = default;
};
