#include "windowing/dialog.h"

#include "widgets/scale.h"
#include "windowing/design.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QWindow>

namespace windowing {

Dialog::Dialog(QWidget *parent) : QDialog(parent) {}

QString Dialog::pictureName() const
{
    return windowTitle();
}

void Dialog::setVisible(bool visible)
{
    const bool settle = visible && !Design::fontsSettled(this);
    QDialog::setVisible(visible);
    if (settle && isVisible()) {
        Design::settleFonts(this);
    }
}

bool Dialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Before the window is mapped, so that the window manager knows it from the start.
        if (owner_ != nullptr && owner_->windowHandle() != nullptr && windowHandle() != nullptr) {
            windowHandle()->setTransientParent(owner_->windowHandle());
        }
        // A window restored from the task bar is shown by the platform, not by the program:
        // it keeps its switches.
        if (!event->spontaneous()) {
            emit activated();
        }
        break;
    case QEvent::WindowUnblocked:
        // A dialog of ours closed over it. Without a window manager nobody hands the focus
        // back, and the keys would go nowhere.
        if (isVisible() && !isActiveWindow()) {
            activateWindow();
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void Dialog::contextMenuEvent(QContextMenuEvent *event)
{
    // What acts now, and what would once another is on: shown disabled, saying why.
    QMenu menu(this);
    menu.setFont(widgets::Scale::of(this).zoomed(menu.font()));
    menu.setToolTipsVisible(true);
    // What a submenu holds is found there; the window has it for its key.
    QList<QAction *> inSubmenus;
    for (const QAction *action : actions()) {
        if (action->menu() != nullptr) {
            inSubmenus += action->menu()->actions();
        }
    }
    for (QAction *action : actions()) {
        if (inSubmenus.contains(action)) {
            continue;
        }
        if (action->isEnabled() || !action->statusTip().isEmpty()) {
            menu.addAction(action);
        }
    }
    menu.exec(event->globalPos());
    // A platform that gave the menu the activation (offscreen does) may not give it back.
    if (isVisible() && !isActiveWindow()) {
        activateWindow();
    }
}

} // namespace windowing
