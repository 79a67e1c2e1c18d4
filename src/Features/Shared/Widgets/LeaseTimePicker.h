#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// A DHCP lease time as three choices side by side: years, days, hours.
// The host's hour count is the only state: a value the choices do not
// offer (over five years) shows no selection there and stays as it is
// until the user picks a part.
class LeaseTimePicker : public QWidget
{
    Q_OBJECT

public:
    explicit LeaseTimePicker(QWidget *parent = nullptr);

    qint64 totalHours() const { return m_totalHours; }
    // Shows `hours`; never changes it and never emits.
    void setTotalHours(qint64 hours);

    QComboBox *yearsBox() const { return m_years; }
    QComboBox *daysBox() const { return m_days; }
    QComboBox *hoursBox() const { return m_hours; }

Q_SIGNALS:
    // The user picked a part; `hours` is the new total (at least 1).
    void totalHoursEdited(qint64 hours);

private:
    QComboBox *makeBox(int most);
    void showTotal();
    void pick(qint64 total);
    void retranslate();

    qint64 m_totalHours = 24;
    QLabel *m_yearsLabel;
    QLabel *m_daysLabel;
    QLabel *m_hoursLabel;
    QComboBox *m_years;
    QComboBox *m_days;
    QComboBox *m_hours;
};
