#include "App/PendingScreenView.h"

#include "Features/Shared/AppFontStyle.h"
#include "Features/Shared/SymbolIcon.h"
#include "Features/Shared/TextTone.h"
#include "Features/Shared/TranslatedTexts.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The symbol, drawn large in the secondary colour.
class SymbolLabel : public QLabel
{
public:
    explicit SymbolLabel(const QString &symbol) : m_icon(SymbolIcon::icon(symbol, QPalette::PlaceholderText))
    {
        setAlignment(Qt::AlignCenter);
        setFixedSize(72, 72);
        repaintIcon();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            repaintIcon();
    }

private:
    void repaintIcon() { setPixmap(m_icon.pixmap(QSize(64, 64), devicePixelRatioF())); }

    QIcon m_icon;
};

} // namespace

PendingScreenView::PendingScreenView(const QString &symbol, const QString &titleSource, QWidget *parent)
    : QWidget(parent)
{
    auto *texts = new TranslatedTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(new SymbolLabel(symbol), 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    QLabel *title = texts->label(titleSource);
    appFont(title, AppFontStyle::title2);
    TextTone::set(title, TextTone::secondary);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}
