#pragma once

#include <QLatin1StringView>
#include <QWidget>

#include <span>

namespace windowing {
class Application;
}

namespace circuits {

// One circuit window: the main window's button that opens it, its place in the program's
// creation order, and its global instance, created into it as the application creates
// every window.
struct CircuitWindowEntry {
    QLatin1StringView button;
    int creation;
    QWidget *(*window)();
    void (*create)(windowing::Application &application);
    // Created now, alone, where start-up has not come to it yet.
    void (*createNow)();
};

// Every circuit window, in the order of the main window's buttons.
std::span<const CircuitWindowEntry> circuitWindows();
// The same, in the order the program creates them.
QList<const CircuitWindowEntry *> inCreationOrder();
// The window the button opens; null for another name.
const CircuitWindowEntry *openedBy(QLatin1StringView button);

} // namespace circuits
