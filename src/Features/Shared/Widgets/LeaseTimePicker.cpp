#include "Features/Shared/Widgets/LeaseTimePicker.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/LeaseTime.h"
#include "Core/Services/AppPreferences.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The entry of `value`, or none (with the value itself shown in its place).
void select(QComboBox *box, qint64 value)
{
    if (value >= 0 && value < box->count()) {
        box->setCurrentIndex(int(value));
        box->setPlaceholderText({});
    } else {
        box->setPlaceholderText(QString::number(value));
        box->setCurrentIndex(-1);
    }
}

} // namespace

LeaseTimePicker::LeaseTimePicker(QWidget *parent)
    : QWidget(parent), m_yearsLabel(new QLabel), m_daysLabel(new QLabel), m_hoursLabel(new QLabel),
      m_years(makeBox(LeaseTime::mostYears)), m_days(makeBox(LeaseTime::mostDays)),
      m_hours(makeBox(LeaseTime::mostHours))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const auto addPart = [row](QLabel *label, QComboBox *box) {
        auto *part = new QHBoxLayout;
        part->setSpacing(4);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
        part->addWidget(label);
        part->addWidget(box);
        row->addLayout(part);
    };
    addPart(m_yearsLabel, m_years);
    addPart(m_daysLabel, m_days);
    addPart(m_hoursLabel, m_hours);
    row->addStretch();

    // Only a pick of the user writes: filling and showing never do.
    connect(m_years, &QComboBox::activated, this, [this](int index) { pick(LeaseTime::withYears(m_totalHours, index)); });
    connect(m_days, &QComboBox::activated, this, [this](int index) { pick(LeaseTime::withDays(m_totalHours, index)); });
    connect(m_hours, &QComboBox::activated, this, [this](int index) { pick(LeaseTime::withHours(m_totalHours, index)); });
    AppPreferences::instance().onChange(AppPreferences::appLanguage, this, [this] { retranslate(); });
    retranslate();
    showTotal();
}

QComboBox *LeaseTimePicker::makeBox(int most)
{
    auto *box = new QComboBox;
    for (int value = 0; value <= most; ++value)
        box->addItem(QString::number(value));
    box->setMaxVisibleItems(12);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

void LeaseTimePicker::setTotalHours(qint64 hours)
{
    m_totalHours = hours;
    showTotal();
}

void LeaseTimePicker::showTotal()
{
    select(m_years, LeaseTime::years(m_totalHours));
    select(m_days, LeaseTime::days(m_totalHours));
    select(m_hours, LeaseTime::hours(m_totalHours));
}

void LeaseTimePicker::pick(qint64 total)
{
    m_totalHours = total;
    showTotal();
    Q_EMIT totalHoursEdited(total);
}

void LeaseTimePicker::retranslate()
{
    const QString language = AppPreferences::instance().language();
    m_yearsLabel->setText(L10n::t(QStringLiteral("Jahre"), language));
    m_daysLabel->setText(L10n::t(QStringLiteral("Tage"), language));
    m_hoursLabel->setText(L10n::t(QStringLiteral("Stunden"), language));
}
