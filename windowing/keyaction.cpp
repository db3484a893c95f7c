/*
 * Makes an action the window owns; its keys work only once the caller adds it to a widget.
 */
#include "windowing/keyaction.h"

#include <QAction>
#include <QWidget>

namespace windowing {

QAction *keyAction(QWidget *window, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);
    return action;
}

} // namespace windowing
