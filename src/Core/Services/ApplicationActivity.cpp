#include "Core/Services/ApplicationActivity.h"

#include <QGuiApplication>

namespace {

class GuiApplicationActivity final : public ApplicationActivity
{
public:
    GuiApplicationActivity()
    {
        if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            moveToThread(application->thread());
            QObject::connect(application, &QGuiApplication::applicationStateChanged, this,
                             [this](Qt::ApplicationState state) {
                                 if (state == Qt::ApplicationActive)
                                     Q_EMIT becameActive();
                             });
        }
    }

    bool isActive() const override
    {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return true;
        return QGuiApplication::applicationState() == Qt::ApplicationActive;
    }
};

} // namespace

ApplicationActivity &ApplicationActivity::system()
{
    static GuiApplicationActivity activity;
    return activity;
}
