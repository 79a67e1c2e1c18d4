#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The message of the MQTT publish sheet and the command it becomes: the
// router's "/iot mqtt publish" with broker, topic, message, QoS and retain.
struct MQTTPublishForm
{
    QString broker = {};
    QString topic = {};
    QString message = {};
    QString qos = QStringLiteral("0");
    bool retain = false;

    // "0", "1", "2".
    static const QStringList &qosChoices();

    // Always these five, the message also when empty.
    QMap<QString, QString> arguments() const;
    RouterOSCommand command() const;
    // A broker and a topic are needed.
    bool canSend() const;
};
