// A scripted session through the real start-up and event loop, for memory checkers: each
// circuit window opened from its button, 200 switch clicks in it, closed, then File > Exit.
#include "app/startup.h"
#include "widgets/application.h"
#include "widgets/image.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QWidget *window(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String(name)) {
            return top;
        }
    }
    return nullptr;
}

void clickInside(const char *button, const char *name, int switches)
{
    QTimer::singleShot(0, [name, switches] {
        QWidget *dialog = window(name);
        if (!QTest::qWaitForWindowActive(dialog)) {
            std::fputs("session: a circuit window did not become active\n", stderr);
        }
        for (int click = 0; click < 200; ++click) {
            const int index = (click * 7 + click / 3) % switches;
            const QString image =
                index == 4 ? QStringLiteral("imSwitchM") : QStringLiteral("imSwitchA%1").arg(index);
            QTest::mouseClick(dialog->findChild<widgets::Image *>(image), Qt::LeftButton);
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btClose")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(window("TfIncDec")->findChild<QPushButton *>(QLatin1String(button)),
                      Qt::LeftButton);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    widgets::Application application;
    startup::createProgram(application);
    QTimer::singleShot(0, [] {
        clickInside("btSubtractor1h", "TfAdder4f", 4);
        clickInside("btSubtractor1f", "TfAdder4fCt", 4);
        clickInside("btSubtractor4f", "TfSubtractor4f", 4);
        clickInside("btAddSub4f", "TfAddSub4f", 5);
        window("TfIncDec")->findChild<QAction *>(QStringLiteral("mFileExit"))->trigger();
    });
    const int status = application.run();
    std::puts("session: 4 windows, 800 clicks, exit");
    return status;
}
