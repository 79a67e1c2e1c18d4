#include "App/PendingScreenView.h"

#include "Features/Shared/Style/AppFontStyle.h"
#include "Features/Shared/Widgets/LargeSymbolLabel.h"
#include "Features/Shared/Style/TextTone.h"
#include "Features/Shared/Widgets/TranslatedTexts.h"

#include <QLabel>
#include <QVBoxLayout>

PendingScreenView::PendingScreenView(const QString &symbol, const QString &titleSource, QWidget *parent)
    : QWidget(parent)
{
    auto *texts = new TranslatedTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(new LargeSymbolLabel(symbol, 64), 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    QLabel *title = texts->label(titleSource);
    appFont(title, AppFontStyle::title2);
    TextTone::set(title, TextTone::secondary);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}
