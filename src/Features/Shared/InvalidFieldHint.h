#pragma once

#include <QLabel>
#include <QString>

// The red line under a field that says what is wrong with it. Hidden, and
// taking no room, while the field is valid. The message is a German source
// text, shown in the current language.
class InvalidFieldHint : public QLabel
{
    Q_OBJECT

public:
    // The standard messages of the three address tests.
    static QString ipv4WithPrefixMessage();
    static QString ipv4Message();
    static QString dnsServerListMessage();

    explicit InvalidFieldHint(const QString &message, QWidget *parent = nullptr);

    const QString &message() const { return m_message; }
    void setMessage(const QString &message);
    bool isInvalid() const { return m_isInvalid; }
    void setInvalid(bool invalid);

private:
    void retranslate();

    QString m_message;
    bool m_isInvalid = false;
};
