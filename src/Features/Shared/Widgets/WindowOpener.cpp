#include "Features/Shared/Widgets/WindowOpener.h"

WindowOpener &WindowOpener::instance()
{
    static WindowOpener opener;
    return opener;
}

void WindowOpener::open(const QString &identifier) { Q_EMIT openRequested(identifier); }
