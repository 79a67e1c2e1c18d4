#include "Core/Localization/TranslationTable.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

bool isRetired(const QString &type)
{
    return type == QLatin1String("obsolete") || type == QLatin1String("vanished");
}

// One <message>; the reader stands on its start element.
std::optional<TranslationTable::Message> readMessage(QXmlStreamReader &reader, bool &retired)
{
    TranslationTable::Message message;
    bool hasSource = false;
    retired = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source")) {
            message.source = reader.readElementText();
            hasSource = true;
        } else if (reader.name() == QLatin1String("translation")) {
            const QString type = reader.attributes().value(QLatin1String("type")).toString();
            retired = isRetired(type);
            message.finished = type.isEmpty();
            message.translation = reader.readElementText();
        } else {
            reader.skipCurrentElement(); // comments, locations
        }
    }
    if (!hasSource) {
        reader.raiseError(QStringLiteral("message without source"));
        return std::nullopt;
    }
    return message;
}

} // namespace

TranslationTable TranslationTable::fromLinguist(const QByteArray &xml, QString *error)
{
    TranslationTable table;
    QSet<QString> seen;
    QXmlStreamReader reader(xml);
    const auto fail = [&](const QString &description) {
        if (error)
            *error = description;
        return TranslationTable();
    };

    if (!reader.readNextStartElement() || reader.name() != QLatin1String("TS"))
        return fail(QStringLiteral("not a Qt Linguist file"));
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("context")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("message")) {
                reader.skipCurrentElement(); // the context's name
                continue;
            }
            bool retired = false;
            const std::optional<Message> message = readMessage(reader, retired);
            if (!message)
                break;
            if (retired)
                continue;
            if (seen.contains(message->source))
                return fail(QStringLiteral("duplicate source text \"%1\"").arg(message->source));
            seen.insert(message->source);
            table.m_messages.append(*message);
            if (!message->translation.isEmpty())
                table.m_renderings.insert(message->source, message->translation);
        }
    }
    if (reader.hasError())
        return fail(QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString()));
    if (error)
        error->clear();
    return table;
}

TranslationTable TranslationTable::fromResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Translation table %s is missing", qUtf8Printable(path));
    QString error;
    TranslationTable table = fromLinguist(file.readAll(), &error);
    if (!error.isEmpty())
        qFatal("Translation table %s: %s", qUtf8Printable(path), qUtf8Printable(error));
    return table;
}
