#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

// Icons by the symbol names the screens use ("questionmark.circle",
// "network", ...): the freedesktop theme's icon where the theme has one,
// otherwise the bundled outline drawing, tinted with a palette colour so that
// it follows the light and dark appearance.
namespace SymbolIcon {

// The freedesktop icon name for a symbol, or an empty text.
QString themeName(const QString &symbol);
// The bundled drawing of a symbol (":/icons/<symbol>.svg").
QString fallbackPath(const QString &symbol);
// Every symbol name the program uses.
QStringList knownSymbols();

QIcon icon(const QString &symbol, QPalette::ColorRole role = QPalette::WindowText);
// The bundled drawing alone in one fixed colour.
QPixmap pixmap(const QString &symbol, const QSize &size, const QColor &color,
               qreal devicePixelRatio = 1.0);

} // namespace SymbolIcon
