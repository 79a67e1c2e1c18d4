#include "Features/Expert/MQTTPublishForm.h"

const QStringList &MQTTPublishForm::qosChoices()
{
    static const QStringList choices{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    return choices;
}

QMap<QString, QString> MQTTPublishForm::arguments() const
{
    return {
        {QStringLiteral("broker"), broker},
        {QStringLiteral("topic"), topic},
        {QStringLiteral("message"), message},
        {QStringLiteral("qos"), qos},
        {QStringLiteral("retain"), retain ? QStringLiteral("yes") : QStringLiteral("no")},
    };
}

RouterOSCommand MQTTPublishForm::command() const
{
    return RouterOSCommand(QStringLiteral("/iot mqtt"), RouterOSCommand::Operation::run(QStringLiteral("publish")),
                           arguments(), QString());
}

bool MQTTPublishForm::canSend() const
{
    return !broker.isEmpty() && !topic.isEmpty();
}
