#include "widgets/dialog.h"

#include "widgets/design.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWindow>

namespace widgets {

namespace {

// Counts the times the whole program lost the focus to another one.
int inactiveEpoch = 0;

void watchApplicationState()
{
    static const bool connected = [] {
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                         [](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive) {
                                 ++inactiveEpoch;
                             }
                         });
        return true;
    }();
    Q_UNUSED(connected);
}

// Whether the focus went to a window that this modal dialog blocks: a compositor may focus
// the main window on a click there, yet nothing of it can be used.
bool blockedBy(const QWindow *dialog, const QWindow *focus)
{
    if (focus == nullptr || QGuiApplication::modalWindow() != dialog) {
        return false;
    }
    for (const QWindow *w = focus; w != nullptr; w = w->parent(QWindow::IncludeTransients)) {
        if (w == dialog) {
            return false;
        }
    }
    return true;
}

} // namespace

Dialog::Dialog(QWidget *parent) : QDialog(parent)
{
    watchApplicationState();
}

bool Dialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!Design::fontsSettled(this)) {
            Design::settleFonts(this);
        }
        // Before the window is mapped, so that the window manager knows it from the start.
        if (owner_ != nullptr && owner_->windowHandle() != nullptr && windowHandle() != nullptr) {
            windowHandle()->setTransientParent(owner_->windowHandle());
        }
        // A window restored from the task bar is shown by the platform, not by the program:
        // it keeps its switches.
        if (!event->spontaneous()) {
            shownSinceActivation_ = true;
        }
        break;
    case QEvent::WindowDeactivate:
        // The program may be told it lost the focus before or after this window is.
        leftToNoWindowOfOurs_ = QGuiApplication::applicationState() != Qt::ApplicationActive ||
                                blockedBy(windowHandle(), QGuiApplication::focusWindow());
        inactiveEpochAtDeactivation_ = inactiveEpoch;
        break;
    case QEvent::WindowActivate:
        if (shownSinceActivation_ ||
            (!leftToNoWindowOfOurs_ && inactiveEpochAtDeactivation_ == inactiveEpoch)) {
            shownSinceActivation_ = false;
            emit activated();
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void Dialog::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    for (QAction *action : actions()) {
        if (action->isEnabled()) {
            menu.addAction(action);
        }
    }
    menu.exec(event->globalPos());
}

} // namespace widgets
