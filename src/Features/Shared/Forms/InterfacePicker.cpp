#include "Features/Shared/Forms/InterfacePicker.h"

InterfacePicker::InterfacePicker(QWidget *parent) : QComboBox(parent)
{
    // Long interface names are shown whole.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMinimumContentsLength(8);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= m_names.size())
            return;
        m_current = m_names.at(index);
        Q_EMIT picked(m_current);
    });
}

void InterfacePicker::setNames(const QStringList &names)
{
    if (names == m_names)
        return;
    m_names = names;
    const QSignalBlocker blocker(this);
    clear();
    addItems(names);
    setCurrentName(m_current);
}

void InterfacePicker::setCurrentName(const QString &name)
{
    m_current = name;
    const QSignalBlocker blocker(this);
    const int index = int(m_names.indexOf(name));
    setPlaceholderText(index >= 0 ? QString() : name.isEmpty() ? m_emptyText : name);
    setCurrentIndex(index);
}

void InterfacePicker::setEmptyText(const QString &text)
{
    if (text == m_emptyText)
        return;
    m_emptyText = text;
    setCurrentName(m_current);
}
