#pragma once

namespace widgets {
class Application;
}

namespace startup {

// Names the program and gives every window its icon.
void initialize();
// Creates every window of the program, hidden, the main window first.
void createWindows(widgets::Application &application);

} // namespace startup
