/*
 * Sets up screen reader support and font substitution on construction, runs the event loop with
 * the main form shown, and takes the forms down on destruction.
 */
#include "widgets/application.h"

#include "widgets/accessibility.h"
#include "widgets/fonts.h"
#include "widgets/worksheet.h"
#include "widgets/zoom.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace widgets {

Application::Application()
{
    Accessibility::install();
    Fonts::installStandIns();
}

Application::~Application()
{
    // Goes from the last entry to the first; forget() runs while the entry is still in the list.
    while (!forms_.empty()) {
        forms_.back().forget();
        forms_.pop_back();
    }
}

int Application::run()
{
    // Without a main form the event loop still starts.
    if (QWidget *main = mainForm()) {
        main->show();
    }
    return QApplication::exec();
}

void Application::equip(QWidget *form)
{
    new Zoom(form);
    if (qobject_cast<Dialog *>(form) != nullptr) {
        new Worksheet(form);
    }
}

void Application::missingDefinition(const char *className)
{
    std::fprintf(stderr, "%s: the window class %s has no window definition\n",
                 qPrintable(QCoreApplication::applicationName()), className);
    std::exit(EXIT_FAILURE);
}

} // namespace widgets
