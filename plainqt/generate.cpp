// Writes the floor's source from the program's windows as they come out on this screen:
//   vexilon-floorgen DIRECTORY
#include "plainqt/census.h"

#include "app/startup.h"
#include "harness/catalogue.h"
#include "windowing/application.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vexilon-floorgen DIRECTORY\n");
        return 2;
    }
    const QApplication platform(argc, argv);
    windowing::Application application;
    startup::createProgram(application);
    QList<census::Window> windows{{application.mainForm(), {}}};
    for (const harness::Circuit *circuit : harness::circuits) {
        windows.append({circuit->window(), circuit->button});
    }
    return census::write(windows, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
