#pragma once

#include <QMap>
#include <QString>

// One change on the router: a menu in command-line form ("/ip firewall
// filter"), what to do there, the property values as text and a German
// sentence for the user. Transports render it; nothing else about it acts.
class RouterOSCommand
{
public:
    class Operation
    {
    public:
        enum class Kind { set, remove, action, run, add };

        // Change the items whose `matchField` equals `matchValue`; an empty
        // match field means a menu without items, changed directly.
        static Operation set(const QString &matchField, const QString &matchValue);
        static Operation remove(const QString &matchField, const QString &matchValue);
        // Run the menu command `name` on the matching items.
        static Operation action(const QString &name, const QString &matchField,
                                const QString &matchValue);
        // Run the menu command `name` once, with the arguments as parameters.
        static Operation run(const QString &name);
        static Operation add();

        Kind kind() const { return m_kind; }
        const QString &matchField() const { return m_matchField; }
        const QString &matchValue() const { return m_matchValue; }
        const QString &name() const { return m_name; }

        bool operator==(const Operation &other) const = default;

    private:
        Operation(Kind kind, const QString &name, const QString &matchField,
                  const QString &matchValue);

        Kind m_kind;
        QString m_name;
        QString m_matchField;
        QString m_matchValue;
    };

    RouterOSCommand(const QString &menuPath, const Operation &operation,
                    const QMap<QString, QString> &arguments, const QString &summary);

    const QString &menuPath() const { return m_menuPath; }
    const Operation &operation() const { return m_operation; }
    const QString &summary() const { return m_summary; }
    const QMap<QString, QString> &arguments() const { return m_arguments; }
    QMap<QString, QString> &arguments() { return m_arguments; }

    // The command as one RouterOS command line. Values are quoted and
    // escaped, so a line break in a value never ends the line. Only the
    // transports use it: it holds passwords and keys in the clear.
    QString cliLine() const;

    // The command line as screens, logs and error texts show it: every
    // secret value masked (see isSecretArgument), the rest as in cliLine().
    QString displayLine() const;

    // The identity that lists on screen tell commands apart by.
    QString id() const;

    // Throws RouterOSError::invalidResponse when a menu word, key, match
    // field or command name is not a plain RouterOS word. Transports call it
    // before anything is sent, so no value can change what a command does.
    void validate() const;
    // The same check for a menu path alone, for reads.
    static void validateMenuPath(const QString &menuPath);

    bool operator==(const RouterOSCommand &other) const = default;

    // "/ip firewall filter" -> "ip/firewall/filter".
    static QString restPath(const QString &menuPath);

    // A value in double quotes, with RouterOS string escapes.
    static QString quoted(const QString &value);

    // Whether a property holds a secret: a password, passphrase, secret,
    // pre-shared or private key and their kin. The one list the program
    // masks by, also in the dotted form ("security.passphrase").
    static bool isSecretArgument(const QString &name);
    // What a value of `name` looks like on screen: masked for a secret, else
    // the raw value. An empty secret stays empty (nothing to hide).
    static QString displayValue(const QString &name, const QString &value);
    // Any command text (a line, a script) with the values of secret
    // arguments masked; for texts that are not RouterOSCommand values.
    static QString maskedCommandText(const QString &text);
    // What a masked value is shown as.
    static const QString &secretMask();

    // A menu path of plain RouterOS words ("/ip firewall filter").
    static bool isPlainMenuPath(const QString &menuPath);
    // A property name such as "mac-address" or ".id".
    static bool isPropertyName(const QString &name);

private:
    QString renderedArguments(bool masked = false) const;
    QString findClause(bool masked) const;
    QString line(bool masked) const;

    QString m_menuPath;
    Operation m_operation;
    QMap<QString, QString> m_arguments;
    QString m_summary;
};
