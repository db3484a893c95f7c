// A scripted session through the real start-up and event loop, for memory checkers: each
// circuit window opened from its button, 200 switch clicks in it, closed, then File > Exit.
#include "harness/harness.h"

#include "app/startup.h"
#include "widgets/image.h"
#include "windowing/application.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

int inactive = 0;

void clickInside(const harness::Circuit &circuit)
{
    // Queued before the button is pressed, so that it is already waiting when the window's event
    // loop starts. A window that stays inactive is counted but still clicked and closed.
    QTimer::singleShot(0, [&circuit] {
        QWidget *dialog = circuit.window();
        if (!QTest::qWaitForWindowActive(dialog)) {
            std::fprintf(stderr, "session: %s did not become active\n", qPrintable(circuit.name));
            ++inactive;
        }
        const QStringList switches = circuit.switches();
        for (int click = 0; click < 200; ++click) {
            // A fixed sequence, the same in every run; click / 3 shifts it so that it does not
            // just cycle. With 4 switches it begins 0, 3, 2, 2, 1, 0. The list must not be empty.
            const auto index = (click * 7 + click / 3) % switches.size();
            QTest::mouseClick(dialog->findChild<widgets::Image *>(switches[index]), Qt::LeftButton);
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btClose")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(
        harness::window(QStringLiteral("TfIncDec"))->findChild<QPushButton *>(circuit.button),
        Qt::LeftButton);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    windowing::Application application;
    startup::createProgram(application);
    // Waits for run() below to start the event loop.
    QTimer::singleShot(0, [] {
        for (const harness::Circuit *circuit : harness::circuits) {
            clickInside(*circuit);
        }
        harness::window(QStringLiteral("TfIncDec"))
            ->findChild<QAction *>(QStringLiteral("mFileExit"))
            ->trigger();
    });
    const int status = application.run();
    if (inactive == 0) {
        // Fixed text, not a tally: four circuits of 200 clicks make 800.
        std::puts("session: 4 windows, 800 clicks, exit");
    }
    // An error status from the event loop goes before the count of inactive windows.
    return status != 0 ? status : inactive;
}
