#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\" %3x%4").arg(QString::fromLatin1(widget->metaObject()->className()), text).arg(widget->width()).arg(widget->height());
}

} // namespace

QStringList clippedTexts(QWidget *root)
{
    QStringList problems;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect inner = label->contentsRect();
        if (label->wordWrap()) {
            if (label->height() + 1 < label->heightForWidth(label->width()))
                problems << describe(label, label->text());
        } else {
            const QFontMetrics metrics = label->fontMetrics();
            const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, label->text());
            if (inner.width() + 1 < needed.width() || inner.height() + 1 < metrics.height())
                problems << describe(label, label->text());
        }
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        const QSize hint = button->sizeHint();
        if (button->width() + 1 < hint.width() || button->height() + 1 < hint.height())
            problems << describe(button, button->text());
    }
    return problems;
}
