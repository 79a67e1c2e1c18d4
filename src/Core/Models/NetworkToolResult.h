#pragma once

#include <QString>
#include <QUuid>

// The output of one diagnostic the router ran. Every result has an identity
// of its own, so that each one opens its sheet afresh.
struct NetworkToolResult
{
    QUuid id = QUuid::createUuid();
    QString title;  // "Ping: 192.168.88.20"; shown as it is
    QString output; // the router's text, unchanged, possibly empty
};
