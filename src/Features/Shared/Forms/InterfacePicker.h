#pragma once

#include <QComboBox>
#include <QStringList>

// The choice of a router interface by name. A name the list does not hold
// (a router without it, or nothing chosen yet) shows as it is, with no entry
// selected; only a pick of the user emits `picked`.
class InterfacePicker : public QComboBox
{
    Q_OBJECT

public:
    explicit InterfacePicker(QWidget *parent = nullptr);

    // Keeps the shown name; refills only when the names differ.
    void setNames(const QStringList &names);
    void setCurrentName(const QString &name);
    // What shows while no name is chosen; nothing by default.
    void setEmptyText(const QString &text);

Q_SIGNALS:
    void picked(const QString &name);

private:
    QStringList m_names;
    QString m_current;
    QString m_emptyText;
};
