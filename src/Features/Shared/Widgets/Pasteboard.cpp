#include "Features/Shared/Widgets/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

void Pasteboard::copyPlainText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
