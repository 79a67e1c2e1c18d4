#pragma once

#include <QObject>

// Whether the program is the one the user works with, and when it becomes
// so again. The connection service probes the router only while it is.
class ApplicationActivity : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isActive() const = 0;

    // The program's own: follows QGuiApplication's application state. In a
    // process without a GUI application it always counts as active.
    static ApplicationActivity &system();

Q_SIGNALS:
    void becameActive();
};
