// The reference of the start-up benchmark: a minimal Qt Widgets program in a
// binary of its own, linked with Qt6::Widgets only and built like Kestrune.
// It shows a maximised main window with a menu bar, a tool bar and six tabs,
// the first one holding a screen of widgets like Kestrune's connect screen
// (a splitter, scroll areas, sections of labelled rows and wrapped help
// texts, a login form, a list), and prints "<ns> <kB>": the moment, on the
// monotonic clock, when the window's first frame at its maximised size, with
// that tab's screen in it, has been painted (the turn of the event loop after
// the screen's paint at that size: nothing covers it, so this is the paint the
// user sees), then the resident set after a second idle (with
// --quit-at-first-paint right after that paint, for callgrind).
#include "StartupReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The screen of the first tab.
class Screen : public QSplitter
{
public:
    Screen();
};

// Calls `painted` on the turn of the event loop after the watched widget's
// first paint at its window's maximised size: by then that frame is done.
// A window is laid out at its first size before it is maximised; a paint at
// that size does not count.
class FirstMaximisedPaint : public QObject
{
public:
    FirstMaximisedPaint(QWidget *watched, std::function<void()> painted)
        : QObject(watched), m_watched(watched), m_painted(std::move(painted))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_watched && event->type() == QEvent::Paint && !m_seen && maximisedNow()) {
            m_seen = true;
            QTimer::singleShot(0, this, m_painted);
        }
        return QObject::eventFilter(object, event);
    }

private:
    bool maximisedNow() const
    {
        const QWidget *window = m_watched->window();
        return window->isMaximized() && window->screen()
               && window->frameGeometry().size() == window->screen()->availableGeometry().size();
    }

    QWidget *m_watched;
    std::function<void()> m_painted;
    bool m_seen = false;
};

QWidget *section(const QString &title, int rows)
{
    auto *frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    auto *heading = new QLabel(title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *help = new QLabel(QStringLiteral("Ein Hilfetext über mehrere Zeilen, der erklärt, was dieser Abschnitt "
                                           "zeigt und wozu die Werte darin dienen; er bricht um, wo die Breite endet."));
    help->setWordWrap(true);
    layout->addWidget(help);
    for (int row = 0; row < rows; ++row) {
        auto *line = new QWidget;
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->addWidget(new QLabel(QStringLiteral("Eigenschaft %1").arg(row + 1)));
        lineLayout->addStretch();
        lineLayout->addWidget(new QLabel(QStringLiteral("Wert %1").arg(row + 1)));
        layout->addWidget(line);
    }
    return frame;
}

QScrollArea *scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

Screen::Screen() : QSplitter(Qt::Horizontal)
{
    // Left: the login form, the saved routers and the routers found nearby.
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    auto *title = new QLabel(QStringLiteral("Mit einem Router verbinden"));
    QFont large = title->font();
    large.setPixelSize(22);
    title->setFont(large);
    leftLayout->addWidget(title);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Adresse"), new QLineEdit);
    form->addRow(QStringLiteral("Benutzer"), new QLineEdit(QStringLiteral("admin")));
    auto *password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Passwort"), password);
    form->addRow(new QCheckBox(QStringLiteral("Passwort im Schlüsselbund sichern")));
    leftLayout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    for (const QString &text : {QStringLiteral("Verbinden"), QStringLiteral("Abbrechen")})
        buttons->addWidget(new QPushButton(text));
    leftLayout->addLayout(buttons);
    leftLayout->addWidget(section(QStringLiteral("Gespeicherte Router"), 2));
    leftLayout->addWidget(new QLabel(QStringLiteral("Router im Netzwerk")));
    leftLayout->addWidget(new QListView);
    leftLayout->addWidget(new QPushButton(QStringLiteral("Suchen")));
    addWidget(scrolling(left));

    // Right: the router's details in sections of labelled rows.
    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    auto *symbol = new QLabel;
    symbol->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));
    rightLayout->addWidget(symbol);
    rightLayout->addWidget(new QLabel(QStringLiteral("Kein Router verbunden")));
    for (int index = 0; index < 6; ++index)
        rightLayout->addWidget(section(QStringLiteral("Abschnitt %1").arg(index + 1), 3));
    auto *actions = new QHBoxLayout;
    for (int index = 0; index < 3; ++index)
        actions->addWidget(new QPushButton(QStringLiteral("Aktion %1").arg(index + 1)));
    rightLayout->addLayout(actions);
    rightLayout->addStretch();
    addWidget(scrolling(right));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestrune"));
    QApplication::setApplicationName(QStringLiteral("Kestrune"));
    QMainWindow window;
    QMenu *appMenu = window.menuBar()->addMenu(QStringLiteral("Kestrune"));
    appMenu->addAction(QStringLiteral("Einstellungen…"));
    appMenu->addAction(QStringLiteral("Beenden"));
    window.menuBar()->addMenu(QStringLiteral("Hilfe"))->addAction(QStringLiteral("Handbuch"));
    auto *toolbar = window.addToolBar(QStringLiteral("Sprache"));
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(spacer);
    auto *language = new QToolButton;
    language->setText(QStringLiteral("Deutsch"));
    toolbar->addWidget(language);
    auto *tabs = new QTabWidget;
    tabs->setDocumentMode(true);
    auto *screen = new Screen;
    tabs->addTab(screen, window.style()->standardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("Verbinden"));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileDialogListView, QStyle::SP_DirIcon, QStyle::SP_ComputerIcon,
                                            QStyle::SP_DialogApplyButton, QStyle::SP_BrowserReload};
    const char *titles[] = {"Einrichten", "Übersicht", "LAN-Scanner", "Experte", "Sicherungen"};
    for (int index = 0; index < 5; ++index)
        tabs->addTab(new QWidget, window.style()->standardIcon(icons[index]), QString::fromUtf8(titles[index]));
    window.setCentralWidget(tabs);

    // The window's first frame at its maximised size, the tab's screen in
    // it: that moment is reported.
    new FirstMaximisedPaint(screen, [&app] {
        const qint64 paintedAt = StartupReport::monotonicNanoseconds();
        if (app.arguments().contains(QStringLiteral("--quit-at-first-paint"))) {
            // Nothing after the paint counts: no deferred work, no teardown.
            std::printf("%lld\n", paintedAt);
            std::fflush(stdout);
            std::_Exit(0);
        }
        QTimer::singleShot(1000, &app, [paintedAt] {
            std::printf("%lld %ld\n", paintedAt, StartupReport::residentKilobytes());
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    window.showMaximized();
    return app.exec();
}
