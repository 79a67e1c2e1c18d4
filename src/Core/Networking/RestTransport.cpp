#include "Core/Networking/RestTransport.h"

#include "Core/Async/WithTimeout.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSSwitch.h"
#include "Core/Networking/Fingerprint.h"
#include "Core/Models/RouterOSMenuItemListBuilder.h"
#include "Core/Networking/ConcurrentMenuReader.h"

#include "Core/Networking/HttpsConnection.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

const QString failurePrefix = QStringLiteral("REST-Verbindung fehlgeschlagen: ");

// German wording of the network failures a router connection meets; anything
// rarer keeps the socket's own text.
QString describeFailure(HttpsConnection::Failure failure, const QString &socketText)
{
    using Failure = HttpsConnection::Failure;
    switch (failure) {
    case Failure::refused:
        return QStringLiteral("Verbindung abgelehnt.");
    case Failure::closed:
        return QStringLiteral("Der Router hat die Verbindung geschlossen.");
    case Failure::hostNotFound:
        return QStringLiteral("Adresse nicht gefunden.");
    case Failure::timeout:
        return QStringLiteral("Zeitüberschreitung der Verbindung.");
    case Failure::cancelled:
        return QStringLiteral("Vorgang abgebrochen.");
    case Failure::handshake:
    case Failure::untrusted:
        return QStringLiteral("Die TLS-Verbindung konnte nicht aufgebaut werden.");
    case Failure::network:
        return QStringLiteral("Das Netzwerk ist nicht erreichbar.");
    case Failure::none:
    case Failure::malformed:
    case Failure::other:
        break;
    }
    return socketText;
}

QString encodedSegment(const QString &text)
{
    // Everything a path segment may hold stays as it is ("*1F"); "/", "?",
    // "#" and "%" are encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!$&'()*+,;=:@"));
}

// A JSON value as the text RouterOS would print for it.
QString valueText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return value.toVariant().toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// One object of a reply the general JSON parser read, as the next item.
void appendItem(RouterOSMenuItemListBuilder &items, const QJsonObject &object, const QString &path)
{
    items.startItem();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString key = it.key();
        const int index = key == QLatin1String(".id") ? -1 : items.key(key);
        const bool stored = key == QLatin1String(".id") ? items.setId(valueText(it.value()))
                                                        : index >= 0 && items.add(index, valueText(it.value()));
        if (!stored)
            throw RouterOSError::invalidResponse(path);
    }
    if (!items.hasId())
        items.setId(QByteArrayView("singleton"));
}

bool isArrayOfObjects(const QJsonDocument &document)
{
    if (!document.isArray())
        return false;
    const QJsonArray array = document.array();
    return std::all_of(array.begin(), array.end(),
                       [](const QJsonValue &value) { return value.isObject(); });
}


} // namespace

RestTransport::RestTransport(RouterOSCredentials credentials, FingerprintTrustStore certificateTrust,
                             Clock &clock)
    : m_credentials(std::move(credentials)), m_certificateTrust(std::move(certificateTrust)),
      m_clock(clock)
{
}

RestTransport::~RestTransport() = default;

HttpsConnection &RestTransport::connection()
{
    if (!m_connection)
        m_connection = std::make_unique<HttpsConnection>(
            m_credentials.host, quint16(m_credentials.httpsPort),
            [this](const QList<QSslCertificate> &chain) { return acceptsPeer(chain); }, maximumReplyBytes);
    return *m_connection;
}

std::optional<QUrl> RestTransport::url(const QStringList &segments) const
{
    if (m_credentials.httpsPort < 1 || m_credentials.httpsPort > 65535)
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_credentials.host);
    if (url.host().isEmpty())
        return std::nullopt;
    url.setPort(int(m_credentials.httpsPort));
    QStringList encoded;
    for (const QString &segment : segments)
        encoded << encodedSegment(segment);
    url.setPath(QStringLiteral("/rest/") + encoded.join(QLatin1Char('/')), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool RestTransport::isPinned(const std::optional<QString> &fingerprint) const
{
    return fingerprint && m_certificateTrust.fingerprint(m_credentials.host) == fingerprint;
}

bool RestTransport::acceptsPeer(const QList<QSslCertificate> &chain)
{
    const auto fingerprint = Fingerprint::sha256(chain);
    if (isPinned(fingerprint)) {
        m_acceptedFingerprint = fingerprint;
        return true;
    }
    if (fingerprint)
        m_lastRejectedFingerprint = fingerprint;
    return false;
}

QCoro::Task<QByteArray> RestTransport::send(QStringList segments, QByteArray method,
                                            JsonBody jsonBody, BodyReader reader)
{
    const QString path = segments.join(QLatin1Char('/'));
    const std::optional<QUrl> target = url(segments);
    if (!target)
        throw RouterOSError::transportUnavailable(
            failurePrefix + QStringLiteral("Die Adresse des Routers ist ungültig."));

    HttpsConnection::Request request;
    request.method = method;
    request.target = target->toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const QByteArray login = (m_credentials.username + QLatin1Char(':') + m_credentials.password).toUtf8();
    request.headers.append({QByteArrayLiteral("Authorization"), "Basic " + login.toBase64()});
    if (jsonBody) {
        QJsonObject object;
        for (auto it = jsonBody->cbegin(); it != jsonBody->cend(); ++it)
            object.insert(it.key(), it.value());
        request.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
        request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    }

    const auto failure = [this](const QString &description) {
        if (m_lastRejectedFingerprint)
            return RouterOSError::untrustedCertificate(*m_lastRejectedFingerprint);
        return RouterOSError::transportUnavailable(failurePrefix + description);
    };

    m_lastRejectedFingerprint.reset();
    // A kept-alive connection was checked against the pin of its handshake;
    // once the trusted fingerprint is another one, it must not carry requests.
    if (m_connection && m_acceptedFingerprint
        && m_certificateTrust.fingerprint(m_credentials.host) != m_acceptedFingerprint) {
        m_connection->close();
        m_acceptedFingerprint.reset();
    }
    const auto limit = method == "GET" ? readLimit : writeLimit;
    // Made in a statement of its own: GCC 12 destroys lambda captures twice
    // when the lambda is a temporary of a co_await expression.
    QCoro::Task<HttpsConnection::Reply> timed = withTimeout(
        m_clock, limit, [this, request, reader](CancelToken token) {
            return connection().send(request, token, reader);
        });
    HttpsConnection::Reply outcome;
    try {
        outcome = co_await std::move(timed);
    } catch (const RouterOSError &timeout) {
        throw failure(timeout.errorDescription());
    }

    using Failure = HttpsConnection::Failure;
    if (outcome.tooLarge)
        throw RouterOSError::invalidResponse(replyTooLargeText());
    if (outcome.failure == Failure::malformed)
        throw RouterOSError::invalidResponse(path);
    if (!outcome.status) {
        if (outcome.failure != Failure::none)
            throw failure(describeFailure(outcome.failure, outcome.errorString));
        throw RouterOSError::invalidResponse(path);
    }
    const int status = *outcome.status;
    if (status == 401)
        throw RouterOSError::authenticationFailed();
    if (status >= 200 && status <= 299) {
        // A network error after the status line: the body was cut short.
        if (outcome.failure != Failure::none)
            throw failure(describeFailure(outcome.failure, outcome.errorString));
        co_return std::move(outcome.body);
    }
    const QString statusText = QStringLiteral("HTTP ") + QString::number(status);
    const QJsonDocument reply = QJsonDocument::fromJson(outcome.body);
    const QJsonValue detail = reply.isObject() ? reply.object().value(QLatin1String("detail"))
                                               : QJsonValue();
    if (detail.isString())
        throw RouterOSError::invalidResponse(statusText + QStringLiteral(": ") + detail.toString());
    throw RouterOSError::invalidResponse(statusText);
}

QCoro::Task<QJsonDocument> RestTransport::get(QString path)
{
    const QByteArray body = co_await send(path.split(QLatin1Char('/')), QByteArrayLiteral("GET"), std::nullopt);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw RouterOSError::invalidResponse(path);
    co_return document;
}

QCoro::Task<void> RestTransport::sendTo(QString path, QString item, QByteArray method,
                                        JsonBody jsonBody)
{
    QStringList segments = path.split(QLatin1Char('/'));
    segments << item;
    co_await send(segments, method, std::move(jsonBody));
}

QCoro::Task<void> RestTransport::connect() { co_await fetchDeviceInfo(); }

QCoro::Task<RouterDeviceInfo> RestTransport::fetchDeviceInfo()
{
    const QString path = QStringLiteral("system/resource");
    const QJsonDocument document = co_await get(path);
    // The record itself, or a list holding it alone, as some versions send.
    const bool alone = document.isArray() && document.array().size() == 1 && document.array().first().isObject();
    const QJsonObject object = alone ? document.array().first().toObject() : document.object();
    const QJsonValue board = object.value(QLatin1String("board-name"));
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue architecture = object.value(QLatin1String("architecture-name"));
    if (!(document.isObject() || alone) || !board.isString() || !version.isString() || !architecture.isString())
        throw RouterOSError::invalidResponse(path);
    const QJsonValue uptime = object.value(QLatin1String("uptime"));
    co_return RouterDeviceInfo{board.toString(), version.toString(), architecture.toString(),
                               uptime.isString() ? uptime.toString() : QStringLiteral("-")};
}

QCoro::Task<QList<NetworkInterface>> RestTransport::fetchInterfaces()
{
    const QString path = QStringLiteral("interface");
    const QJsonDocument document = co_await get(path);
    if (!isArrayOfObjects(document))
        throw RouterOSError::invalidResponse(path);
    QList<NetworkInterface> interfaces;
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        const QJsonValue name = object.value(QLatin1String("name"));
        const QJsonValue type = object.value(QLatin1String("type"));
        if (!name.isString() || !type.isString())
            continue;
        NetworkInterface row;
        row.name = name.toString();
        row.type = type.toString();
        row.running = object.value(QLatin1String("running")) == QJsonValue(QStringLiteral("true"));
        row.disabled = object.value(QLatin1String("disabled")) == QJsonValue(QStringLiteral("true"));
        const QJsonValue mac = object.value(QLatin1String("mac-address"));
        if (mac.isString())
            row.macAddress = mac.toString();
        interfaces.append(row);
    }
    co_return interfaces;
}

QCoro::Task<FirewallRuleCounts> RestTransport::fetchFirewallRuleCounts()
{
    FirewallRuleCounts counts;
    for (const QString &path : {QStringLiteral("ip/firewall/filter"), QStringLiteral("ip/firewall/nat")}) {
        const QJsonDocument document = co_await get(path);
        if (!isArrayOfObjects(document))
            throw RouterOSError::invalidResponse(path);
        if (path.endsWith(QLatin1String("filter")))
            counts.filterRuleCount = document.array().size();
        else
            counts.natRuleCount = document.array().size();
    }
    co_return counts;
}

QCoro::Task<RouterOSMenuItemList> RestTransport::fetchMenuItems(QString menuPath)
{
    // Plain RouterOS words, as in commands: no ".." reaches another resource.
    RouterOSCommand::validateMenuPath(menuPath);
    const QString path = RouterOSCommand::restPath(menuPath);
    // RouterOS lists in the usual form are read while they arrive (a long
    // one on a worker thread, while this one takes in the rest), and what is
    // read is not kept; anything else goes through the JSON parser at the
    // end, with the same result.
    auto reader = std::make_shared<ConcurrentMenuReader>();
    // Made in a statement of its own: GCC 12 destroys lambda captures twice
    // when the lambda is a temporary of a co_await expression.
    BodyReader readAsItComes = [reader](const QByteArray &soFar, qint64 announced) {
        return reader->feed(soFar, announced);
    };
    // Reading what arrived counts against the read's limit too: a reply
    // that takes long to decode ends as one that takes long to arrive.
    const std::chrono::milliseconds started = m_clock.now();
    QByteArray body = co_await send(path.split(QLatin1Char('/')), QByteArrayLiteral("GET"), std::nullopt,
                                    readAsItComes);
    const auto timedOut = [] {
        return RouterOSError::transportUnavailable(failurePrefix + RouterOSError::timedOut(readLimit).errorDescription());
    };
    const std::chrono::milliseconds left = readLimit - (m_clock.now() - started);
    if (left <= std::chrono::milliseconds(0))
        throw timedOut();
    const auto finishing = [reader, body](CancelToken token) { return reader->finish(body, token); };
    body = QByteArray();
    QCoro::Task<ConcurrentMenuReader::Outcome> finished = withTimeout(m_clock, left, finishing);
    ConcurrentMenuReader::Outcome read;
    try {
        read = co_await std::move(finished);
    } catch (const RouterOSError &) {
        throw timedOut(); // the only failure of the reading
    }
    if (m_clock.now() - started >= readLimit)
        throw timedOut();
    if (read.list)
        co_return std::move(*read.list);
    // Once items are read and dropped, the rest of the text continues the
    // array behind them: an empty object stands in for them, so that the
    // text is JSON exactly when the whole reply was.
    const bool dropped = read.dropped;
    const QJsonDocument document = QJsonDocument::fromJson(dropped ? "[{}" + read.rest : read.rest);
    read.rest = QByteArray();
    RouterOSMenuItemListBuilder items = dropped ? std::move(read.droppedItems) : RouterOSMenuItemListBuilder();
    if (isArrayOfObjects(document)) {
        const QJsonArray array = document.array();
        for (auto it = array.begin() + (dropped ? 1 : 0); it != array.end(); ++it)
            appendItem(items, it->toObject(), path);
    } else if (document.isObject() && !dropped) {
        appendItem(items, document.object(), path);
    } else {
        throw RouterOSError::invalidResponse(path);
    }
    if (m_clock.now() - started >= readLimit)
        throw timedOut();
    co_return items.finish();
}

QCoro::Task<QSet<QString>> RestTransport::fetchFieldValues(QString menuPath, QString whereField,
                                                           QString whereValue, QString returnField)
{
    // Plain RouterOS words, as in commands: no ".." reaches another resource.
    RouterOSCommand::validateMenuPath(menuPath);
    const QString path = RouterOSCommand::restPath(menuPath);
    const QByteArray body = co_await send(path.split(QLatin1Char('/')), QByteArrayLiteral("GET"), std::nullopt);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    QSet<QString> values;
    if (!isArrayOfObjects(document))
        co_return values;
    const QString target = normalizedSwitch(whereValue);
    for (const QJsonValue &entry : document.array()) {
        const QJsonObject object = entry.toObject();
        const QJsonValue where = object.value(whereField);
        bool matches = false;
        if (where.isString())
            matches = normalizedSwitch(where.toString()) == target;
        else if (where.isBool())
            matches = normalizedSwitch(valueText(where)) == target;
        else
            matches = target == QLatin1String("false"); // RouterOS leaves false flags out
        const QJsonValue value = object.value(returnField);
        if (matches && value.isString())
            values.insert(value.toString());
    }
    co_return values;
}

QCoro::Task<QString> RestTransport::findItemID(QString path, QString matchField, QString matchValue)
{
    const QJsonDocument document = co_await get(path);
    if (!isArrayOfObjects(document))
        throw RouterOSError::invalidResponse(path);
    for (const QJsonValue &entry : document.array()) {
        const QJsonObject object = entry.toObject();
        const QJsonValue value = object.value(matchField);
        if (!value.isString() || value.toString() != matchValue)
            continue;
        const QJsonValue id = object.value(QLatin1String(".id"));
        // The id becomes one path segment: "." and ".." would leave the menu.
        if (!id.isString() || id.toString().isEmpty() || id.toString() == QLatin1String(".")
            || id.toString() == QLatin1String(".."))
            throw RouterOSError::invalidResponse(QStringLiteral("Eintrag unter ") + path
                                                 + QStringLiteral(" hat keine .id"));
        co_return id.toString();
    }
    throw RouterOSError::invalidResponse(QStringLiteral("Kein Eintrag mit ") + matchField + QLatin1Char('=')
                                         + RouterOSCommand::displayValue(matchField, matchValue)
                                         + QStringLiteral(" unter ")
                                         + path + QStringLiteral(" gefunden"));
}

QCoro::Task<void> RestTransport::apply(RouterOSCommand command)
{
    command.validate();
    const QString path = RouterOSCommand::restPath(command.menuPath());
    const RouterOSCommand::Operation &operation = command.operation();
    const QMap<QString, QString> arguments = command.arguments();
    switch (operation.kind()) {
    case RouterOSCommand::Operation::Kind::set:
        if (operation.matchField().isEmpty()) {
            const QString set = QStringLiteral("set");
            co_await sendTo(path, set, QByteArrayLiteral("POST"), arguments);
        } else {
            const QString id = co_await findItemID(path, operation.matchField(), operation.matchValue());
            co_await sendTo(path, id, QByteArrayLiteral("PATCH"), arguments);
        }
        break;
    case RouterOSCommand::Operation::Kind::remove: {
        const QString id = co_await findItemID(path, operation.matchField(), operation.matchValue());
        co_await sendTo(path, id, QByteArrayLiteral("DELETE"), std::nullopt);
        break;
    }
    case RouterOSCommand::Operation::Kind::action: {
        const QString id = co_await findItemID(path, operation.matchField(), operation.matchValue());
        QMap<QString, QString> numbers;
        numbers.insert(QStringLiteral("numbers"), id);
        co_await sendTo(path, operation.name(), QByteArrayLiteral("POST"), numbers);
        break;
    }
    case RouterOSCommand::Operation::Kind::run:
        co_await sendTo(path, operation.name(), QByteArrayLiteral("POST"), arguments);
        break;
    case RouterOSCommand::Operation::Kind::add:
        co_await send(path.split(QLatin1Char('/')), QByteArrayLiteral("PUT"), arguments);
        break;
    }
}

QCoro::Task<void> RestTransport::disconnect()
{
    if (m_connection)
        m_connection->close();
    m_acceptedFingerprint.reset();
    co_return;
}
