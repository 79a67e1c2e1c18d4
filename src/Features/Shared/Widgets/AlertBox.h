#pragma once

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The program's alerts: window-modal message boxes over `parent`'s window
// with plain texts (router output may be part of a message), shown
// without blocking. Texts are shown as given (callers translate them). The
// box deletes itself when it closes.
namespace AlertBox {

// One "OK" button; `onClosed` runs however the box was closed.
QMessageBox *inform(QWidget *parent, const QString &title, const QString &message, const QString &okTitle,
                    std::function<void()> onClosed = {});

// A confirming button (destructive: drawn as such) and a cancel button.
// `onConfirmed` runs for the confirming button only, before `onClosed`,
// which runs however the box was closed (Escape counts as cancel).
QMessageBox *confirm(QWidget *parent, const QString &title, const QString &message,
                     const QString &confirmTitle, const QString &cancelTitle, bool destructive,
                     std::function<void()> onConfirmed, std::function<void()> onClosed = {});

// Sets a box's title line and message and keeps every text of the box
// plain, links off: QMessageBox makes its message label anew as AutoText
// with external links on, whatever text format the box was given. Every
// message box of the program sets its texts through this.
void setTexts(QMessageBox *box, const QString &title, const QString &message);

} // namespace AlertBox
