#include "Features/Shared/Widgets/SymbolIcon.h"

#include "Features/Shared/Widgets/TintedSvgIconEngine.h"

#include <QHash>

namespace {

const QHash<QString, QString> &themeNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("network"), QStringLiteral("network-wired")},
        {QStringLiteral("checklist"), QString()},
        {QStringLiteral("point.3.connected.trianglepath.dotted"), QStringLiteral("network-workgroup")},
        {QStringLiteral("laptopcomputer.and.iphone"), QString()},
        {QStringLiteral("wrench.and.screwdriver"), QStringLiteral("applications-engineering")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("document-open-recent")},
        {QStringLiteral("questionmark.circle"), QStringLiteral("help-contents")},
        {QStringLiteral("info.circle"), QStringLiteral("dialog-information")},
        {QStringLiteral("gearshape"), QStringLiteral("preferences-system")},
        {QStringLiteral("paintpalette"), QStringLiteral("preferences-desktop-theme")},
        {QStringLiteral("exclamationmark.triangle"), QStringLiteral("dialog-warning")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning")},
        {QStringLiteral("checkmark.circle.fill"), QStringLiteral("emblem-default")},
        {QStringLiteral("wifi"), QStringLiteral("network-wireless")},
        {QStringLiteral("wifi.router"), QString()},
        {QStringLiteral("desktopcomputer"), QStringLiteral("computer")},
        {QStringLiteral("laptopcomputer"), QString()},
        {QStringLiteral("iphone"), QStringLiteral("phone")},
        {QStringLiteral("server.rack"), QStringLiteral("network-server")},
        {QStringLiteral("gauge"), QString()},
        {QStringLiteral("lock.fill"), QStringLiteral("changes-prevent")},
        {QStringLiteral("hand.point.up.left.fill"), QString()},
        {QStringLiteral("eye"), QString()},
        {QStringLiteral("eye.slash"), QString()},
        {QStringLiteral("checkmark"), QString()},
        {QStringLiteral("checkmark.circle"), QString()},
        {QStringLiteral("arrow.up.circle"), QString()},
        {QStringLiteral("arrow.up.circle.fill"), QString()},
        {QStringLiteral("arrow.down.circle"), QString()},
        {QStringLiteral("arrow.clockwise"), QStringLiteral("view-refresh")},
        {QStringLiteral("arrow.triangle.2.circlepath"), QString()},
        {QStringLiteral("speedometer"), QString()},
        {QStringLiteral("network.slash"), QStringLiteral("network-offline")},
        {QStringLiteral("mappin.and.ellipse"), QString()},
        {QStringLiteral("ellipsis.circle"), QString()},
        {QStringLiteral("circle.dashed"), QString()},
        {QStringLiteral("circle.fill"), QString()},
        {QStringLiteral("square.and.arrow.down"), QString()},
        {QStringLiteral("tray.and.arrow.up"), QString()},
        {QStringLiteral("lock.open"), QStringLiteral("changes-allow")},
        {QStringLiteral("trash"), QStringLiteral("user-trash")},
        {QStringLiteral("checkmark.shield"), QString()},
        {QStringLiteral("bolt.horizontal.circle.fill"), QString()},
        {QStringLiteral("list.bullet.rectangle"), QString()},
        {QStringLiteral("chevron.right"), QString()},
        {QStringLiteral("xmark.circle.fill"), QString()},
        {QStringLiteral("minus.circle"), QString()},
        {QStringLiteral("plus"), QString()},
        {QStringLiteral("plus.circle"), QString()},
        {QStringLiteral("shield.lefthalf.filled"), QString()},
        {QStringLiteral("plus.rectangle.on.rectangle"), QString()},
        {QStringLiteral("arrow.triangle.merge"), QString()},
        {QStringLiteral("shippingbox"), QString()},
        {QStringLiteral("terminal"), QString()},
        {QStringLiteral("cable.connector"), QString()},
        {QStringLiteral("square.stack.3d.up"), QString()},
        {QStringLiteral("lock.shield"), QString()},
        {QStringLiteral("person.crop.circle.badge.checkmark"), QString()},
        {QStringLiteral("number"), QString()},
        {QStringLiteral("tray.full"), QString()},
        {QStringLiteral("signpost.right.and.left"), QString()},
        {QStringLiteral("arrow.left.arrow.right"), QString()},
        {QStringLiteral("minus.magnifyingglass"), QStringLiteral("zoom-out")},
        {QStringLiteral("plus.magnifyingglass"), QStringLiteral("zoom-in")},
        {QStringLiteral("square.dashed"), QString()},
        {QStringLiteral("arrow.triangle.branch"), QString()},
        {QStringLiteral("pencil"), QStringLiteral("document-edit")},
        {QStringLiteral("arrow.right"), QString()},
        {QStringLiteral("arrow.left"), QString()},
        {QStringLiteral("square.fill"), QString()},
        {QStringLiteral("minus"), QString()},
        {QStringLiteral("doc.richtext"), QStringLiteral("x-office-document")},
        {QStringLiteral("photo"), QStringLiteral("image-x-generic")},
        {QStringLiteral("tablecells"), QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("wifi.slash"), QString()},
        {QStringLiteral("pin.fill"), QString()},
        {QStringLiteral("pin.slash"), QString()},
        {QStringLiteral("stethoscope"), QString()},
        {QStringLiteral("dot.radiowaves.left.and.right"), QString()},
        {QStringLiteral("point.topleft.down.curvedto.point.bottomright.up"), QString()},
        {QStringLiteral("magnifyingglass"), QString()},
        {QStringLiteral("list.bullet.rectangle.portrait"), QString()},
    };
    return names;
}

} // namespace

QString SymbolIcon::themeName(const QString &symbol) { return themeNames().value(symbol); }

QString SymbolIcon::fallbackPath(const QString &symbol)
{
    return QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg");
}

QStringList SymbolIcon::knownSymbols() { return themeNames().keys(); }

QIcon SymbolIcon::icon(const QString &symbol, QPalette::ColorRole role)
{
    const QIcon bundled(new TintedSvgIconEngine(fallbackPath(symbol), role));
    const QString name = themeName(symbol);
    if (name.isEmpty() || !QIcon::hasThemeIcon(name))
        return bundled;
    return QIcon::fromTheme(name, bundled);
}

QPixmap SymbolIcon::pixmap(const QString &symbol, const QSize &size, const QColor &color,
                           qreal devicePixelRatio)
{
    return TintedSvgIconEngine::render(fallbackPath(symbol), size, color, devicePixelRatio);
}
