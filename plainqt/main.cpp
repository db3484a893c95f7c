// The floor: the program's windows built as a plain Qt program would build them, to measure
// the program against. Its dialogs are created after its first paint.
//   vexilon-floor            the floor as a program: the main window's buttons show dialogs
//   vexilon-floor startup    prints "firstpaint NS" (steady clock) and ends at the first paint
//   vexilon-floor empty      the same for an empty window of the main window's size
//   vexilon-floor idle       creates the dialogs after the first paint, prints "idle NS" and
//                            ends once the event loop has nothing left to do
//   vexilon-floor open I N   then shows dialog I N times, each closed at its first paint,
//                            printing "opened NS" for each; ends at the last one's
//   vexilon-floor zoom I W H W2 H2 [first]
//                            then shows dialog I at W x H and at its first paint resizes it to
//                            W2 x H2, as a zoom step of the program's did, printing when the
//                            first and the last frame after it were done (measure.h); with
//                            "first", ends at the first
//   vexilon-floor rss        prints the peak RSS in kB after showing every window once
#include "plainqt/floordata.h"
#include "plainqt/measure.h"
#include "plainqt/stockwindows.h"

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace measure;

int main(int argc, char **argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto number = [&](int i) { return argc > i ? std::atoi(argv[i]) : 0; };
    QApplication application(argc, argv);
    if (mode == u"empty") {
        QWidget empty;
        empty.resize(floordata::windows.front().width, floordata::windows.front().height);
        untilFirstPaint(&empty);
        std::printf("firstpaint %lld\n", nowNs());
        end(0);
    }
    StockWindows windows;
    if (mode.isEmpty()) {
        // A plain program creates its dialogs once its window is on the screen.
        untilFirstPaint(windows.mainWindow());
        windows.createDialogs();
        return QApplication::exec();
    }
    untilFirstPaint(windows.mainWindow());
    if (mode == u"startup") {
        std::printf("firstpaint %lld\n", nowNs());
        end(0);
    }
    windows.createDialogs();
    untilIdle();
    if (mode == u"idle") {
        std::printf("idle %lld\n", nowNs());
        end(0);
    }
    if (mode == u"open") {
        auto *dialog = qobject_cast<QDialog *>(windows.dialog(number(2)));
        if (dialog == nullptr) {
            end(1);
        }
        for (int i = 0; i < number(3); ++i) {
            const long long start = nowNs();
            const FirstPaint watch(dialog, [dialog, start] {
                std::printf("opened %lld\n", nowNs() - start);
                dialog->close();
            });
            dialog->exec();
        }
        end(0);
    }
    if (mode == u"zoom") {
        auto *dialog = qobject_cast<QDialog *>(windows.dialog(number(2)));
        if (dialog == nullptr) {
            end(1);
        }
        dialog->resize(number(3), number(4));
        const QSize to(number(5), number(6));
        const bool untilFinal = argc <= 7 || std::strcmp(argv[7], "first") != 0;
        const FirstPaint watch(dialog, [dialog, to, untilFinal] {
            framesAfter(
                dialog, [&] { dialog->resize(to); }, untilFinal);
        });
        dialog->exec();
        end(1);
    }
    if (mode == u"rss") {
        for (int i = 0; windows.dialog(i) != nullptr; ++i) {
            untilFirstPaint(windows.dialog(i));
            windows.dialog(i)->hide();
        }
        std::printf("rss %ld\n", peakKilobytes());
        end(0);
    }
    std::fprintf(stderr, "vexilon-floor: unknown mode %s\n", qPrintable(mode));
    return 2;
}
