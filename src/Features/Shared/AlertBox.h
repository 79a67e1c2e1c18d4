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

} // namespace AlertBox
