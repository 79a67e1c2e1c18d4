#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// One language's translations, read from a Qt Linguist (.ts) file: German
// source text to rendering. The file stays what a translator edits.
class TranslationTable
{
public:
    struct Message
    {
        QString source;
        QString translation;
        bool finished = false; // no type="unfinished" on the translation

        bool operator==(const Message &other) const = default;
    };

    TranslationTable() = default;

    // Reads every current message of a Linguist file (obsolete and vanished
    // ones are left out). A malformed file, or a source text that occurs
    // twice, gives an empty table and a description in `error`.
    static TranslationTable fromLinguist(const QByteArray &xml, QString *error);

    // One of the program's own tables: a missing, broken or ambiguous table
    // is a programming error and stops the program.
    static TranslationTable fromResource(const QString &path);

    // The rendering of `source`, or nullptr when the table has none (also
    // when its translation is still empty).
    const QString *find(const QString &source) const
    {
        const auto found = m_renderings.constFind(source);
        return found == m_renderings.constEnd() ? nullptr : &found.value();
    }

    // Every message, in the order of the file.
    const QList<Message> &messages() const { return m_messages; }

private:
    QList<Message> m_messages;
    QHash<QString, QString> m_renderings;
};
