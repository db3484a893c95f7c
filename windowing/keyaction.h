#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace windowing {

// An action of a window, on keys that act anywhere in it, not repeated while a key is held.
QAction *keyAction(QWidget *window, const QString &text, const QList<QKeySequence> &keys);

} // namespace windowing
