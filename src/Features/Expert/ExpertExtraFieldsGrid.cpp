#include "Features/Expert/ExpertExtraFieldsGrid.h"

#include "Core/Localization/L10n.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Expert/ExpertExtraField.h"
#include "Features/Expert/ExpertViewModel.h"
#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/HelpLine.h"
#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/AppPalette.h"
#include "Features/Shared/Widgets/SymbolIcon.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame *line(QFrame::Shape shape)
{
    auto *frame = new QFrame;
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setForegroundRole(QPalette::Mid);
    return frame;
}

} // namespace

ExpertExtraFieldsGrid::ExpertExtraFieldsGrid(ExpertViewModel *viewModel, QWidget *parent)
    : QWidget(parent), m_viewModel(viewModel), m_grid(new QGridLayout), m_hint(captionLabel(TextTone::error))
{
    auto *texts = new TranslatedTexts(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(14);
    m_grid->setContentsMargins(0, 0, 0, 12);
    column->addLayout(m_grid);
    texts->bind(m_hint, ExpertExtraField::invalidKeyHint());
    column->addWidget(m_hint);
    texts->onRetranslate([this](const QString &) {
        m_shownIds.clear();
        refresh();
    });
    refresh();
}

void ExpertExtraFieldsGrid::refresh()
{
    if (!m_viewModel)
        return;
    QList<QUuid> ids;
    for (const ExpertExtraField &row : m_viewModel->extraFields())
        ids << row.id;
    if (!m_built || ids != m_shownIds) {
        m_built = true;
        rebuild();
    }
    markKeys();
}

void ExpertExtraFieldsGrid::rebuild()
{
    QWidget *focused = focusWidget();
    const int focusedRow = [&] {
        for (qsizetype i = 0; i < m_cells.size(); ++i) {
            if (m_cells[i].key == focused)
                return int(i * 2);
            if (m_cells[i].value == focused)
                return int(i * 2 + 1);
        }
        return -1;
    }();
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_cells.clear();
    m_separators = 0;

    const QString language = AppPreferences::instance().language();
    const auto heading = [&language](const char *text) {
        auto *label = new QLabel(L10n::t(QString::fromUtf8(text), language));
        label->setTextFormat(Qt::PlainText);
        appFont(label, AppFontStyle::caption);
        TextTone::set(label, TextTone::secondary);
        return label;
    };
    m_grid->addWidget(heading("Parameter"), 0, 0);
    m_grid->addWidget(heading("Wert"), 0, 1);
    m_grid->addWidget(heading("Parameter"), 0, 3);
    m_grid->addWidget(heading("Wert"), 0, 4);
    m_grid->setColumnStretch(0, 2);
    m_grid->setColumnStretch(1, 3);
    m_grid->setColumnStretch(3, 2);
    m_grid->setColumnStretch(4, 3);

    const QList<ExpertExtraField> rows = m_viewModel->extraFields();
    m_shownIds.clear();
    int gridRow = 1;
    for (qsizetype i = 0; i < rows.size(); i += 2) {
        for (qsizetype j = i; j < std::min(i + 2, rows.size()); ++j) {
            const ExpertExtraField &field = rows[j];
            m_shownIds << field.id;
            auto *key = new QLineEdit(field.key);
            key->setAccessibleName(QStringLiteral("key"));
            auto *value = new QLineEdit(field.value);
            value->setAccessibleName(QStringLiteral("value"));
            if (RouterOSCommand::isSecretArgument(field.key))
                value->setEchoMode(QLineEdit::PasswordEchoOnEdit);
            auto *remove = new QToolButton;
            remove->setAutoRaise(true);
            remove->setIcon(SymbolIcon::icon(QStringLiteral("minus.circle")));
            remove->setToolTip(L10n::t(QStringLiteral("Parameter entfernen"), language));
            const QUuid id = field.id;
            connect(key, &QLineEdit::textEdited, this, [this, id, value](const QString &text) {
                value->setEchoMode(RouterOSCommand::isSecretArgument(text) ? QLineEdit::PasswordEchoOnEdit
                                                                           : QLineEdit::Normal);
                m_viewModel->setExtraFieldKey(id, text);
            });
            connect(value, &QLineEdit::textEdited, this, [this, id](const QString &text) {
                m_viewModel->setExtraFieldValue(id, text);
            });
            connect(remove, &QToolButton::clicked, this, [this, id] { m_viewModel->removeExtraField(id); });
            auto *valueCell = new QWidget;
            auto *valueRow = new QHBoxLayout(valueCell);
            valueRow->setContentsMargins(0, 0, 0, 0);
            valueRow->setSpacing(4);
            valueRow->addWidget(value, 1);
            valueRow->addWidget(remove);
            const int column = j == i ? 0 : 3;
            m_grid->addWidget(key, gridRow, column);
            m_grid->addWidget(valueCell, gridRow, column + 1);
            m_cells.append({id, key, value, remove});
        }
        if (i + 1 < rows.size()) {
            QFrame *separator = line(QFrame::VLine);
            QPalette palette = separator->palette();
            QColor color = palette.color(QPalette::PlaceholderText);
            color.setAlphaF(0.25);
            palette.setColor(QPalette::WindowText, color);
            separator->setPalette(palette);
            separator->setForegroundRole(QPalette::WindowText);
            m_grid->addWidget(separator, gridRow, 2);
            ++m_separators;
        }
        m_grid->addWidget(line(QFrame::HLine), gridRow + 1, 0, 1, 5);
        gridRow += 2;
    }
    if (focusedRow >= 0 && focusedRow / 2 < m_cells.size()) {
        const Cells &cells = m_cells[focusedRow / 2];
        (focusedRow % 2 == 0 ? cells.key : cells.value)->setFocus();
    }
}

void ExpertExtraFieldsGrid::markKeys()
{
    const QList<QUuid> invalid = m_viewModel->invalidExtraFieldIds();
    const bool dark = AppPalette::currentIsDark();
    // Values set elsewhere show; what is being typed is left alone.
    const QList<ExpertExtraField> &rows = m_viewModel->extraFields();
    for (qsizetype i = 0; i < rows.size() && i < m_cells.size(); ++i) {
        const Cells &cells = m_cells[i];
        if (!cells.key->hasFocus() && cells.key->text() != rows[i].key)
            cells.key->setText(rows[i].key);
        if (!cells.value->hasFocus() && cells.value->text() != rows[i].value)
            cells.value->setText(rows[i].value);
    }
    for (const Cells &cells : std::as_const(m_cells)) {
        QPalette palette;
        if (invalid.contains(cells.id))
            palette.setColor(QPalette::Text, NamedColor::red.resolved(dark));
        cells.key->setPalette(palette);
    }
    m_hint->setVisible(!invalid.isEmpty());
}

QList<QLineEdit *> ExpertExtraFieldsGrid::keyFields() const
{
    QList<QLineEdit *> fields;
    for (const Cells &cells : m_cells)
        fields << cells.key;
    return fields;
}

QList<QLineEdit *> ExpertExtraFieldsGrid::valueFields() const
{
    QList<QLineEdit *> fields;
    for (const Cells &cells : m_cells)
        fields << cells.value;
    return fields;
}

QList<QToolButton *> ExpertExtraFieldsGrid::removeButtons() const
{
    QList<QToolButton *> buttons;
    for (const Cells &cells : m_cells)
        buttons << cells.remove;
    return buttons;
}

int ExpertExtraFieldsGrid::pairRowCount() const
{
    return int((m_cells.size() + 1) / 2);
}
