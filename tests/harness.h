#pragma once

#include "widgets/application.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

namespace harness {

// Every window of the program, created as start-up creates them, at factor 1 so that
// positions read back as the layout's own numbers.
class Windows {
public:
    Windows();
    widgets::Application application;
};

QWidget *window(const QString &name);
template <class T> T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Presses the main window's button, runs body while its circuit window is up and active,
// then closes the window the way the user would (its Close button), ending the showing.
void whileShown(const QString &button, const QString &window, const std::function<void()> &body);

void clickSwitch(QWidget *window, const QString &image);
bool lit(QWidget *window, const QString &led);
int top(QWidget *window, const QString &control);
QString cell(QWidget *window, const QString &grid, int column, int row);

} // namespace harness
