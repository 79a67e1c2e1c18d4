#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The sheet with the licence texts of the libraries the program uses, read
// from the resource "Licenses.txt" each time the sheet is made.
class LicensesView : public QDialog
{
    Q_OBJECT

public:
    explicit LicensesView(QWidget *parent = nullptr);

    QString text() const;
    // The resource's text as UTF-8, or an empty text when it is missing or
    // not valid UTF-8.
    static QString readLicenses(const QString &path = QStringLiteral(":/Licenses.txt"));

private:
    QPlainTextEdit *m_text;
    QPushButton *m_close;
};
