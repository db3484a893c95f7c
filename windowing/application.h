#pragma once

#include "windowing/design.h"
#include "windowing/dialog.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace windowing {

class IdleSteps;

// Creates the program's windows from their definitions, owns them and runs the event loop.
// The first window created is the main window. Windows are destroyed in reverse order of
// creation, and the instance pointers handed to createForm are cleared with them.
class Application {
public:
    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // What every window created from now on gets besides its definition (zoom, pictures):
    // the program's to say.
    void setEquipment(std::function<void(QWidget *)> equip) { equip_ = std::move(equip); }
    // The scale a window is first laid out at, from its definition; start-up's factor unless
    // set.
    void setCreationScale(std::function<widgets::Scale(const QWidget *)> scale)
    {
        creationScale_ = std::move(scale);
    }
    // With this set, a window class that loads no definition is a fatal error.
    void setRequireDefinitions(bool require) { requireDefinitions_ = require; }

    template <class Form> void createForm(Form *&instance);
    // A window needed before start-up has come to it (a click at the first pixels): created
    // now, alone; the step that was to create it finds it there.
    template <class Form> static void createNow(Form *&instance);

    QWidget *mainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }
    // Creation left for after the main window's first paint, so that start-up paints sooner:
    // its steps run one at a time while the program waits for input (IdleSteps), each
    // creating with createNow().
    void deferCreation(QList<std::function<void()>> steps);
    // Shows the main window and runs the event loop until it closes.
    int run();

private:
    struct Owned {
        std::unique_ptr<QWidget> form;
        std::function<void()> forget;
    };

    static Application *instance();
    [[noreturn]] static void missingDefinition(const char *className);
    // Windows created from now on get start-up's factor for the primary screen as it now
    // is; the open ones refit themselves.
    void watchScreens();
    // Zoom on every window; full screen, pictures and their context menu on dialogs.
    static void equip(QWidget *form);

    std::vector<Owned> forms_;
    bool requireDefinitions_ = false;
    std::function<void(QWidget *)> equip_;
    std::function<widgets::Scale(const QWidget *)> creationScale_;
    QObject screenWatch_; // the context of the screens' connections
    std::unique_ptr<IdleSteps> creation_;
};

template <class Form> void Application::createForm(Form *&instance)
{
    auto form = std::make_unique<Form>();
    // A definition names the window after itself when it is loaded.
    if (form->objectName().isEmpty() && requireDefinitions_) {
        missingDefinition(Form::staticMetaObject.className());
    }
    Design::apply(form.get(), creationScale_ ? creationScale_(form.get()) : widgets::Scale());
    if (equip_) {
        equip_(form.get());
    }
    if constexpr (!std::is_base_of_v<Dialog, Form>) {
        Design::settleFonts(form.get());
    }
    instance = form.get();
    forms_.push_back({std::move(form), [&instance] { instance = nullptr; }});
    if constexpr (std::is_base_of_v<Dialog, Form>) {
        instance->setOwner(mainForm());
        emit instance->created();
    }
}

template <class Form> void Application::createNow(Form *&instance)
{
    if (instance == nullptr) {
        Application::instance()->createForm(instance);
    }
}

} // namespace windowing
