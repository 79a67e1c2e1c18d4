#include "support/ScriptedRestRouter.h"

#include <QJsonDocument>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace {

QByteArray q(const char *text) { return QByteArray(text).replace('\'', '"'); }

QByteArray json(const QJsonArray &array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }

QByteArray json(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace

void ScriptedRestRouter::install(TestHttpsServer &server)
{
    server.setHandler([this](const Request &request) { return answer(request); });
}

QString ScriptedRestRouter::nextId() { return QStringLiteral("*%1").arg(++m_nextId, 0, 16).toUpper(); }

void ScriptedRestRouter::setMenu(const QByteArray &path, const QList<QJsonObject> &items)
{
    QMutexLocker locker(&m_lock);
    QJsonArray array;
    for (QJsonObject item : items) {
        if (!item.contains(QStringLiteral(".id")))
            item.insert(QStringLiteral(".id"), nextId());
        array.append(item);
    }
    m_menus.insert(path, array);
}

QJsonArray ScriptedRestRouter::menu(const QByteArray &path) const
{
    QMutexLocker locker(&m_lock);
    return m_menus.value(path);
}

void ScriptedRestRouter::setRefusal(Refusal refusal)
{
    QMutexLocker locker(&m_lock);
    m_refuse = std::move(refusal);
}

ScriptedRestRouter::Response ScriptedRestRouter::answer(const Request &request)
{
    QMutexLocker locker(&m_lock);
    if (m_refuse) {
        if (const std::optional<QByteArray> detail = m_refuse(request))
            return Response::json(QByteArray("{\"error\":400,\"message\":\"Bad Request\",\"detail\":\"") + *detail
                                      + "\"}",
                                  400);
    }
    const QByteArray path = request.target;
    if (request.method == "GET") {
        if (!m_menus.contains(path)) {
            if (path == "/rest/system/resource")
                return Response::json(q("{'board-name':'hAP ax2','version':'7.15 (stable)','architecture-name':'arm64'}"));
            if (path == "/rest/system/routerboard")
                return Response::json(q("{'routerboard':'true','model':'C52iG','serial-number':'HE0812345'}"));
            if (path == "/rest/interface")
                return Response::json(q("[{'.id':'*1','name':'ether1','type':'ether','running':'true','disabled':'false'},"
                                        "{'.id':'*2','name':'bridge','type':'bridge','running':'true','disabled':'false'}]"));
        }
        return Response::json(json(m_menus.value(path)));
    }
    if (request.method == "PUT") {
        QJsonObject item = QJsonDocument::fromJson(request.body).object();
        const QString before = item.take(QStringLiteral("place-before")).toString();
        item.insert(QStringLiteral(".id"), nextId());
        QJsonArray &list = m_menus[path];
        qsizetype at = list.size();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!before.isEmpty() && list.at(i).toObject().value(QStringLiteral(".id")).toString() == before)
                at = i;
        }
        list.insert(at, item);
        return Response::json(json(item), 201);
    }
    // ".../set" of a menu without items, or ".../<id>" of one item.
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray menuPath = path.left(slash);
    const QString last = QString::fromUtf8(path.mid(slash + 1));
    if (request.method == "POST" && last == QLatin1String("set")) {
        QJsonArray &list = m_menus[menuPath];
        QJsonObject item = list.isEmpty() ? QJsonObject() : list.first().toObject();
        const QJsonObject changes = QJsonDocument::fromJson(request.body).object();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            item.insert(it.key(), it.value());
        if (list.isEmpty())
            list.append(item);
        else
            list.replace(0, item);
        return Response::json("[]");
    }
    if (request.method == "POST" && last == QLatin1String("move"))
        return move(m_menus[menuPath], QJsonDocument::fromJson(request.body).object());
    QJsonArray &list = m_menus[menuPath];
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject item = list.at(i).toObject();
        if (item.value(QStringLiteral(".id")).toString() != last)
            continue;
        if (request.method == "DELETE") {
            list.removeAt(i);
            return Response::empty(204);
        }
        if (request.method == "PATCH") {
            const QJsonObject changes = QJsonDocument::fromJson(request.body).object();
            for (auto it = changes.begin(); it != changes.end(); ++it)
                item.insert(it.key(), it.value());
            list.replace(i, item);
            return Response::json(json(item));
        }
    }
    if (request.method == "DELETE" || request.method == "PATCH")
        return Response::json(q("{'error':404,'message':'Not Found'}"), 404);
    return Response::json("{}");
}

ScriptedRestRouter::Response ScriptedRestRouter::move(QJsonArray &list, const QJsonObject &arguments)
{
    const auto indexOf = [&list](const QString &id) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list.at(i).toObject().value(QStringLiteral(".id")).toString() == id)
                return i;
        }
        return qsizetype(-1);
    };
    const QString destination = arguments.value(QStringLiteral("destination")).toString();
    const QStringList ids = arguments.value(QStringLiteral("numbers")).toString().split(QLatin1Char(','));
    const bool known = std::all_of(ids.cbegin(), ids.cend(), [&](const QString &id) {
        return indexOf(id) >= 0 && id != destination;
    });
    if (!known || (!destination.isEmpty() && indexOf(destination) < 0))
        return Response::json(q("{'error':400,'message':'Bad Request','detail':'no such item'}"), 400);
    QJsonArray moved;
    for (const QString &id : ids)
        moved.append(list.takeAt(indexOf(id)));
    qsizetype at = destination.isEmpty() ? list.size() : indexOf(destination);
    for (const QJsonValue &item : std::as_const(moved))
        list.insert(at++, item);
    return Response::json("[]");
}
