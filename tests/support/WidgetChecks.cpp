#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QLabel>
#include <QWidget>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\" %3x%4").arg(QString::fromLatin1(widget->metaObject()->className()), text).arg(widget->width()).arg(widget->height());
}

} // namespace

namespace {

// Geometry of every visible widget of every open window, in tree order.
QList<QRect> visibleGeometry()
{
    QList<QRect> geometry;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        geometry << window->geometry();
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->isVisible())
                geometry << widget->geometry();
        }
    }
    return geometry;
}

} // namespace

void waitForLayout()
{
    // A layout request can start a resize that posts the next request, so
    // one pass is not always enough; two quiet passes in a row are.
    QList<QRect> before = visibleGeometry();
    int quietPasses = 0;
    for (int pass = 0; pass < 200 && quietPasses < 2; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents();
        const QList<QRect> after = visibleGeometry();
        quietPasses = after == before ? quietPasses + 1 : 0;
        before = after;
    }
}

namespace {

// Whether a part of `widget` lies outside one of its parents up to `root`,
// where the parent cuts it off. Inside a scroll area the walk ends at the
// viewport: what lies beyond it is reached by scrolling, except sideways in
// an area that never scrolls sideways.
bool cutByParent(const QWidget *widget, const QWidget *root)
{
    const QWidget *child = widget;
    QRect rect = widget->rect();
    while (child != root && !child->isWindow()) {
        const QWidget *parent = child->parentWidget();
        if (!parent)
            return false;
        rect.translate(child->pos());
        const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                return false;
            QRect sideways = rect;
            sideways.setTop(0);
            sideways.setBottom(0);
            return !parent->rect().adjusted(-1, -1, 1, 1).contains(sideways);
        }
        if (!parent->rect().adjusted(-1, -1, 1, 1).contains(rect))
            return true;
        child = parent;
    }
    return false;
}

} // namespace

QStringList clippedTexts(QWidget *root)
{
    waitForLayout();
    QStringList problems;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect inner = label->contentsRect();
        if (label->wordWrap()) {
            if (label->height() + 1 < label->heightForWidth(label->width()))
                problems << describe(label, label->text())
                                + QStringLiteral(" (needs %1 high)").arg(label->heightForWidth(label->width()));
        } else {
            const QFontMetrics metrics = label->fontMetrics();
            const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, label->text());
            if (inner.width() + 1 < needed.width() || inner.height() + 1 < metrics.height())
                problems << describe(label, label->text());
        }
        if (cutByParent(label, root))
            problems << describe(label, label->text()) + QStringLiteral(" (cut off by its parent)");
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        const QSize hint = button->sizeHint();
        if (button->width() + 1 < hint.width() || button->height() + 1 < hint.height())
            problems << describe(button, button->text());
        if (cutByParent(button, root))
            problems << describe(button, button->text()) + QStringLiteral(" (cut off by its parent)");
    }
    return problems;
}

namespace {

bool looksGerman(const QString &text)
{
    static const QRegularExpression umlauts(QStringLiteral("[äöüÄÖÜß]"));
    static const QRegularExpression words(QStringLiteral(
        "\\b(der|die|und|oder|nicht|ist|sind|mit|für|von|zum|zur|auf|ein|eine|einen|"
        "wird|werden|bitte|Hilfe|Beenden|Einstellungen|Fenster|Verbinden|Sicherung|Zeige|"
        "Schließen|Speichern|Abbrechen|Zurück|Weiter)\\b"));
    return umlauts.match(text).hasMatch() || words.match(text).hasMatch();
}

void collectActions(const QList<QAction *> &actions, QStringList &texts)
{
    for (QAction *action : actions) {
        texts << action->text() << action->toolTip();
        if (QMenu *menu = action->menu())
            collectActions(menu->actions(), texts);
    }
}

} // namespace

QStringList germanLookingTexts(QWidget *root)
{
    QStringList texts{root->windowTitle()};
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        collectActions(widget->actions(), texts);
    }
    if (auto *window = qobject_cast<QMainWindow *>(root); window && window->menuBar())
        collectActions(window->menuBar()->actions(), texts);

    QStringList german;
    for (const QString &text : std::as_const(texts)) {
        const QString plain = QTextDocumentFragment::fromHtml(text).toPlainText();
        if (!plain.isEmpty() && looksGerman(plain) && !german.contains(plain))
            german << plain;
    }
    return german;
}

QStringList richTextProblems(const QMessageBox *box)
{
    QStringList problems;
    if (box->textFormat() != Qt::PlainText)
        problems << QStringLiteral("the box's text format is not plain");
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QString name = label->objectName();
        if (label->textFormat() != Qt::PlainText)
            problems << name + QStringLiteral(": text format is not plain");
        if (label->openExternalLinks())
            problems << name + QStringLiteral(": opens external links");
        if (label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard))
            problems << name + QStringLiteral(": links are accessible");
    }
    return problems;
}
