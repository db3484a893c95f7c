#include "app/keysheet.h"

#include "widgets/scale.h"
#include "windowing/zoom.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QShortcut>

namespace {

// The sheet's text in design pixels, at the window's factor like everything in it.
constexpr int designTextHeight = 17;

// A key as a keyboard prints it: a light cap with a rim, whatever the palette.
QLabel *newCap(const QString &key, QWidget *parent)
{
    auto *cap = new QLabel(key, parent);
    cap->setObjectName(QStringLiteral("key"));
    cap->setStyleSheet(QStringLiteral("QLabel { color: #000000; background: #f4f4f4; "
                                      "border: 1px solid #808080; border-radius: 3px; "
                                      "padding: 0px 4px; }"));
    return cap;
}

} // namespace

KeySheet::KeySheet(QWidget *window) : QDialog(window), window_(window)
{
    setObjectName(QStringLiteral("KeySheet"));
    setWindowTitle(tr("Keys and views"));
    setWindowModality(Qt::WindowModal);
    const keys::Window kind = kindOf(window);
    setAccessibleName(windowTitle());
    setAccessibleDescription(keys::spokenSheet(kind));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    int row = 0;
    if (kind.main) {
        auto *intro = new QLabel(tr("Each button opens its circuit in a window of its own; F1 "
                                    "there lists that window's keys."),
                                 this);
        grid->addWidget(intro, row++, 0, 1, 2);
    }
    QString group;
    for (const keys::Key &key : keys::table()) {
        if (!keys::actsIn(key, kind)) {
            continue;
        }
        if (keys::groupOf(key) != group) {
            group = keys::groupOf(key);
            auto *heading = new QLabel(group, this);
            heading->setObjectName(QStringLiteral("group")); // bold, once fitted
            grid->addWidget(heading, row++, 0, 1, 2);
        }
        auto *caps = new QHBoxLayout;
        caps->setSpacing(4);
        for (const QString &k : keys::keysOf(key)) {
            caps->addWidget(newCap(k, this));
        }
        caps->addStretch();
        grid->addLayout(caps, row, 0);
        grid->addWidget(new QLabel(keys::whatOf(key), this), row++, 1);
    }
    auto *close = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(close, &QShortcut::activated, this, &QDialog::reject);
    // The window's zoom keys act here too, its own being blocked while the sheet is open.
    if (auto *zoom = window->findChild<windowing::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        addActions(zoom->sizeActions());
    }
    // Zoomed, or laid out for another screen, the window changes size; the sheet follows.
    window->installEventFilter(this);
}

void KeySheet::install(QWidget *window)
{
    auto *show = new QAction(tr("Keys and views…"), window);
    show->setShortcut(QKeySequence(Qt::Key_F1));
    show->setShortcutContext(Qt::WindowShortcut);
    window->addAction(show);
    connect(show, &QAction::triggered, window, [window] {
        // A new sheet for each opening, so it shows the window and the language as they are then.
        // open() returns at once, so the sheet has to live on the heap and delete itself when
        // closed.
        auto *sheet = new KeySheet(window);
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->open();
    });
}

// The main window is known by its class, a mode switch by a widget at any depth whose "shortcut"
// property reads "M". A widget without that property gives an empty string and does not count.
keys::Window KeySheet::kindOf(const QWidget *window)
{
    keys::Window kind;
    kind.main = qobject_cast<const QMainWindow *>(window) != nullptr;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        kind.modeSwitch = kind.modeSwitch || child->property("shortcut").toString() == u"M";
    }
    return kind;
}

void KeySheet::fit()
{
    QFont font = window_->font();
    font.setPixelSize(widgets::Scale::of(window_).mapFont(designTextHeight));
    setFont(font);
    // Every label, the caps under their style sheet and the bold headings too: one size
    // throughout.
    for (QLabel *label : findChildren<QLabel *>()) {
        QFont own = font;
        own.setBold(label->objectName() == u"group");
        label->setFont(own);
    }
    if (isVisible()) {
        adjustSize();
        move(widgets::Scale::keptOn(frameGeometry(), screen()->availableGeometry()).topLeft());
    }
}

// Only watches: the event goes on to the base class, so the window still handles its resize. A
// hidden sheet can wait, as showEvent fits it.
bool KeySheet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && event->type() == QEvent::Resize && isVisible()) {
        fit();
    }
    return QDialog::eventFilter(watched, event);
}

void KeySheet::showEvent(QShowEvent *event)
{
    fit();
    QDialog::showEvent(event);
}
