#pragma once

#include "Features/Shared/Style/TextTone.h"

#include <QWidget>

class QLabel;

// A label with a symbol before its text, both in the label's tone (the
// green of success, the red of errors, ...). The symbol is as tall as a
// line of the text. Texts are shown as given, as plain text.
class IconLabel : public QWidget
{
    Q_OBJECT

public:
    explicit IconLabel(const QString &symbol, const QString &text = QString(), QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_text; }
    QString text() const;
    void setText(const QString &text);
    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    void setTone(TextTone::Tone tone);
    void setWordWrap(bool wrap);

private:
    QString m_symbol;
    QWidget *m_glyph;
    QLabel *m_text;
};
