#include "Features/Shared/Widgets/AlertBox.h"

#include "Features/Shared/Style/TextTone.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int minimumWidth = 440;

QMessageBox *makeBox(QWidget *parent, const QString &title, const QString &message)
{
    auto *box = new QMessageBox(parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(title);
    AlertBox::setTexts(box, title, message);
    // The title stands out above the message, as in an alert.
    if (auto *titleLabel = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = titleLabel->font();
        font.setBold(true);
        titleLabel->setFont(font);
    }
    // Long messages get a readable line length instead of a narrow column.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    return box;
}

} // namespace

void AlertBox::setTexts(QMessageBox *box, const QString &title, const QString &message)
{
    box->setTextFormat(Qt::PlainText);
    box->setText(title);
    box->setInformativeText(message);
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto *label = box->findChild<QLabel *>(QLatin1String(name))) {
            label->setTextFormat(Qt::PlainText);
            label->setOpenExternalLinks(false);
            label->setTextInteractionFlags(label->textInteractionFlags()
                                           & ~(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
        }
    }
}

QMessageBox *AlertBox::inform(QWidget *parent, const QString &title, const QString &message,
                              const QString &okTitle, std::function<void()> onClosed)
{
    QMessageBox *box = makeBox(parent, title, message);
    QPushButton *ok = box->addButton(okTitle, QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    QObject::connect(box, &QMessageBox::finished, box, [onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
    });
    box->open();
    return box;
}

QMessageBox *AlertBox::confirm(QWidget *parent, const QString &title, const QString &message,
                               const QString &confirmTitle, const QString &cancelTitle, bool destructive,
                               std::function<void()> onConfirmed, std::function<void()> onClosed)
{
    QMessageBox *box = makeBox(parent, title, message);
    QPushButton *confirming =
        box->addButton(confirmTitle, destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(cancelTitle, QMessageBox::RejectRole);
    if (destructive)
        TextTone::set(confirming, TextTone::error);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, confirming, onConfirmed = std::move(onConfirmed), onClosed = std::move(onClosed)] {
                         if (box->clickedButton() == confirming && onConfirmed)
                             onConfirmed();
                         if (onClosed)
                             onClosed();
                     });
    box->open();
    return box;
}
