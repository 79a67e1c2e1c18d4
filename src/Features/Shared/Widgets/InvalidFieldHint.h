#pragma once

#include <QLabel>
#include <QString>

// The red line under a field that says what is wrong with it. Hidden while
// the field is valid, but keeping its room, so that the rows below stay
// where they are when it appears while the user types (a hint that comes
// with a choice rather than with typing may give its room up). The message
// is a German source text, shown in the current language. A warning is the
// same line in the warning colour, for values that are unusual but may work.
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
    bool isWarning() const { return m_isWarning; }
    // The warning colour instead of the error colour.
    void setWarning(bool warning);
    // Whether the hidden hint keeps its room; on by default.
    void setReservesRoom(bool reserves);

private:
    void retranslate();

    QString m_message;
    bool m_isInvalid = false;
    bool m_isWarning = false;
};
