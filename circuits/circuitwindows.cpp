/*
 * Ties each circuit window's button to its creation rank and to functions that read or create its
 * global instance. Callers can thus list, create or look up windows without knowing their classes.
 */
#include "circuits/circuitwindows.h"

#include "circuits/adder4f.h"
#include "circuits/adder4fct.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor4f.h"
#include "windowing/application.h"

#include <algorithm>
#include <array>

namespace circuits {

namespace {

// The instance is a template argument, so the lambdas capture nothing and convert to plain
// function pointers. Each reads the global when called, not its value when the table was built.
template <class Form, Form *&instance>
constexpr CircuitWindowEntry entry(const char *button, int creation)
{
    return {QLatin1StringView(button), creation, []() -> QWidget * { return instance; },
            [](windowing::Application &application) { application.createForm(instance); },
            [] { windowing::Application::createNow(instance); }};
}

const std::array windows{
    entry<adder4f::TfAdder4f, adder4f::fAdder4f>("btSubtractor1h", 0),
    entry<adder4fct::TfAdder4fCt, adder4fct::fAdder4fCt>("btSubtractor1f", 3),
    entry<subtractor4f::TfSubtractor4f, subtractor4f::fSubtractor4f>("btSubtractor4f", 1),
    entry<addsub4f::TfAddSub4f, addsub4f::fAddSub4f>("btAddSub4f", 2),
};

} // namespace

std::span<const CircuitWindowEntry> circuitWindows()
{
    return windows;
}

QList<const CircuitWindowEntry *> inCreationOrder()
{
    QList<const CircuitWindowEntry *> ordered;
    for (const CircuitWindowEntry &window : windows) {
        ordered.append(&window);
    }
    // Gives ranks 0, 1, 2, 3, so btSubtractor1f, third in the table, comes last. The pointers lead
    // into the static table and stay valid.
    std::ranges::sort(ordered, {}, &CircuitWindowEntry::creation);
    return ordered;
}

const CircuitWindowEntry *openedBy(QLatin1StringView button)
{
    const auto *found = std::ranges::find(windows, button, &CircuitWindowEntry::button);
    return found == windows.end() ? nullptr : found;
}

} // namespace circuits
