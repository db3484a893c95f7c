#pragma once

#include "app/keys.h"

#include <QDialog>

// A window's sheet of keys and views, over it while it is open: F1 shows it, F1 or Escape
// closes it, and the window under it keeps its switches, LEDs and grid.
class KeySheet : public QDialog {
    Q_OBJECT
public:
    explicit KeySheet(QWidget *window);

    // Gives the window its F1, which shows its sheet.
    static void install(QWidget *window);
    // What the window has: the main window, a mode switch.
    static keys::Window kindOf(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // At the size of the window it belongs to, zoomed as that is now, and on its screen.
    void fit();

    QWidget *window_;
};
