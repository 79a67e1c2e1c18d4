#pragma once

#include "support/TestHttpsServer.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>

#include <functional>
#include <optional>

// A router behind the loopback HTTPS server that keeps its menus: every
// menu is a list of items the test sets and the requests change. GET lists
// a menu, PUT adds an item with a new .id (at "place-before" when it names
// one), PATCH changes the item of that .id, DELETE removes it (404 when
// there is none), POST ".../set" changes a menu without items and POST
// ".../move" moves the items of "numbers" before "destination" (to the end
// without one; 400 for an id the menu does not hold). A test
// may refuse chosen requests with RouterOS's error JSON. The system
// resource, the routerboard and the interfaces answer like a small router
// until the test sets them.
class ScriptedRestRouter
{
public:
    using Request = TestHttpsServer::Request;
    using Response = TestHttpsServer::Response;
    // The detail text of a refusal, or none to let the request through.
    using Refusal = std::function<std::optional<QByteArray>(const Request &)>;

    void install(TestHttpsServer &server);

    // `path` as the REST API names it: "/rest/ip/address".
    void setMenu(const QByteArray &path, const QList<QJsonObject> &items);
    QJsonArray menu(const QByteArray &path) const;
    void setRefusal(Refusal refusal);

private:
    Response answer(const Request &request);
    static Response move(QJsonArray &list, const QJsonObject &arguments);
    QString nextId();

    mutable QMutex m_lock;
    QMap<QByteArray, QJsonArray> m_menus;
    Refusal m_refuse;
    int m_nextId = 0x100;
};
