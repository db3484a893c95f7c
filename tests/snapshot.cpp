// Renders every window to PNG: snapshot OUTDIR [FACTOR] [LANGUAGE]. Circuit windows are shown once
// at reset and once after the clicks listed below, as a user would see them; a sample board shows
// every drawing element once.
#include "app/keysheet.h"
#include "app/startup.h"
#include "display/board.h"
#include "exercise/outputcover.h"
#include "levels/signalview.h"
#include "levels/timingdiagram.h"
#include "pictures/worksheet.h"
#include "widgets/image.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "windowing/application.h"
#include "windowing/zoom.h"

#include "ui_sampleboard.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSpinBox>
#include <QTest>

#include <array>
#include <cstdio>

namespace {

class SampleBoard : public windowing::Dialog, public Ui::SampleBoard {
public:
    SampleBoard() { setupUi(this); }
};

// Creates the board through the application, as a form of the program, sets its switches and LEDs
// by hand and saves one picture. No circuit computes these values.
void showSampleBoard(windowing::Application &application, const QString &path)
{
    SampleBoard *board = nullptr;
    application.createForm(board);
    static constexpr std::array<display::TSwitchData, 2> table{{
        {u"SwitchA0", 10, 32, 12},
        {u"SwitchA1", 100, 122, 102},
    }};
    // Table row, widgets and state belong together by position: A0 is open, A1 closed.
    display::DisplaySwitches(table,
                             {{board->imSwitchA0, board->shSwitchA0a, board->shSwitchA0b},
                              {board->imSwitchA1, board->shSwitchA1a, board->shSwitchA1b}},
                             {false, true});
    // Twelve shapes and twelve states, paired by position, so both lists must keep the same order
    // and length: A0 dark, A1 lit, then the even-numbered LEDs lit and the odd ones dark.
    display::DisplayLeds(
        {board->shLedA0, board->shLedA1, board->shLed0, board->shLed1, board->shLed2, board->shLed3,
         board->shLed4, board->shLed5, board->shLed6, board->shLed7, board->shLed8, board->shLed9},
        {false, true, true, false, true, false, true, false, true, false, true, false});
    board->show();
    QCoreApplication::processEvents();
    board->grab().save(path);
    board->hide();
}

// One picture to take: the window's object name, the file name without its suffix, and the switch
// images to click before the picture, in order.
struct Shot {
    const char *window;
    const char *file;
    QList<const char *> clicks;
};

// Clicks the named switch images in the order given. Each name must belong to an image in the
// window, since the lookup result is used unchecked. Naming a switch twice moves it there and
// back.
void click(QWidget *window, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        QTest::mouseClick(window->findChild<widgets::Image *>(QLatin1String(name)), Qt::LeftButton);
    }
}

// The carry rippling through the incrementer's adders as A goes from 1110 to 1111: the
// board's adders and sums at every gate delay, three frames a row at half the design size.
void saveRipple(QWidget *incrementer, const QString &path)
{
    auto *view = incrementer->findChild<levels::SignalView *>();
    // Counts on all switches being open at the start: closing these three gives 1110. The keys
    // follow only afterwards, so that the one change made after R is A0.
    click(incrementer, {"imSwitchA1", "imSwitchA2", "imSwitchA3"});
    QTest::keyClick(incrementer, Qt::Key_L);
    QTest::keyClick(incrementer, Qt::Key_R);
    click(incrementer, {"imSwitchA0"});
    const widgets::Scale scale = widgets::Scale::of(incrementer);
    // In design pixels; place() converts it to the window's own scale. Each frame is then brought
    // to 340 x 322, so the strip has the same size at any factor.
    const QRect crop(280, 62, 680, 644);
    QList<QImage> frames;
    // Every gate delay, and the settled caption last.
    for (int shown = -1, settled = 0; settled < 1;) {
        // Polls every 10 ms and takes a frame when the delay count has moved on. Starting shown at
        // -1 makes sure of a first frame. When the ripple is over, one more frame is taken even if
        // the count is unchanged, and settled ends the loop.
        const bool done = !view->rippling();
        if (view->rippleDelays() != shown || done) {
            shown = view->rippleDelays();
            settled += int(done);
            QCoreApplication::processEvents();
            frames.append(
                incrementer->grab(scale.place(crop))
                    .toImage()
                    .scaled(crop.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        // Runs the event loop meanwhile; without it the ripple could not advance.
        QTest::qWait(10);
    }
    constexpr int columns = 3;
    const QSize frame = crop.size() / 2;
    // Rounds up, so that a last row only partly filled gets its space: 7 frames give (7 + 2) / 3 =
    // 3 rows.
    const auto rows = int((frames.size() + columns - 1) / columns);
    QImage strip(frame.width() * columns, frame.height() * rows, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and cells after the last frame are never painted.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    // Fills row by row: frame 4 goes to column 1, row 1, at (340, 322).
    for (qsizetype i = 0; i < frames.size(); ++i) {
        painter.drawImage(
            QPoint(int(i % columns) * frame.width(), int(i / columns) * frame.height()), frames[i]);
    }
    painter.end();
    if (!strip.save(path)) {
        std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
    }
}

// A window with its timing diagram of the changes docked, the switches set up first.
void saveDiagram(QWidget *window, std::initializer_list<const char *> setUp,
                 std::initializer_list<const char *> changes, const QString &path)
{
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    click(window, setUp);
    // The set-up clicks come before D and the changes after it, so the diagram opens on the
    // prepared state and the changes happen while it is docked.
    QTest::keyClick(window, Qt::Key_D);
    click(window, changes);
    auto *diagram = window->findChild<levels::TimingDiagram *>();
    QCoreApplication::processEvents();
    // A diagram that is absent or hidden is reported like a failed write, rather than saving a
    // picture of the window without it.
    if (diagram == nullptr || !diagram->isVisible() || !window->grab().save(path)) {
        std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
    }
    window->hide();
}

// Leaves the window shown, so a caller can go on from the same state, as saveExercise() does
// between its two pictures; hiding it is up to the caller. A failed write is reported and the run
// goes on.
void save(QWidget *window, const QString &path)
{
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "snapshot: cannot write %s\n", qPrintable(path));
    }
}

// The exercise with the levels shown, as a class meets it: A goes from 0110 to 0111, and the
// student answers S = 0000, Cout 0 and 5 gate delays; then the check.
void saveExercise(QWidget *incrementer, const QString &task, const QString &checked)
{
    incrementer->show();
    QApplication::setActiveWindow(incrementer);
    QCoreApplication::processEvents();
    QTest::keyClick(incrementer, Qt::Key_L);
    QTest::keyClick(incrementer, Qt::Key_E);
    // The program's first task, then the teacher's: A = 0110, then A₀.
    for (int bit = 0; bit < 4; ++bit) {
        // Reads each LED instead of assuming a start value, because the task already shown may
        // have set any switch. From 0101, for example, bits 0 and 1 are clicked and bits 2 and 3
        // left, which gives 0110.
        const bool lit =
            incrementer->findChild<widgets::Shape *>(QStringLiteral("shLedA%1").arg(bit))
                ->brushStyle() == Qt::SolidPattern;
        if (lit != (bit == 1 || bit == 2)) {
            // The converted name is a temporary that lives until the end of this statement, long
            // enough for click() to use the pointer.
            click(incrementer, {qPrintable(QStringLiteral("imSwitchA%1").arg(bit))});
        }
    }
    // 0111 + 1 is 1000, so the answer 0000 entered below is wrong in S₃ and the check has a
    // mistake to show.
    click(incrementer, {"imSwitchA0"});
    // Each cover once for lit, twice for dark: S₀…S₃ and Cout all dark.
    for (exercise::OutputCover *cover : incrementer->findChildren<exercise::OutputCover *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        QTest::mouseClick(cover, Qt::LeftButton);
        QTest::mouseClick(cover, Qt::LeftButton);
    }
    auto *delays = incrementer->findChild<QSpinBox *>(QStringLiteral("exerciseDelays"));
    delays->setValue(5);
    save(incrementer, task);
    QTest::keyClick(incrementer, Qt::Key_Return);
    save(incrementer, checked);
    // Takes back the keys pressed at the start, in reverse order, so that the window is not left
    // in the exercise for the pictures that follow.
    QTest::keyClick(incrementer, Qt::Key_Escape);
    QTest::keyClick(incrementer, Qt::Key_L);
    incrementer->hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir out(args.value(1, QStringLiteral("snapshots")));
    QDir().mkpath(out.path());
    windowing::Application application;
    startup::createProgram(application, args.value(2, QStringLiteral("1")).toDouble(),
                           args.value(3, QStringLiteral("en")));

    // A window's reset picture precedes the one with clicks. The digits in a file name are A from
    // bit 3 down to bit 0: closing A0, A1 and A3 gives 1011.
    const QList<Shot> shots{
        {"TfIncDec", "main", {}},
        {"TfAdder4f", "adder4f-reset", {}},
        {"TfAdder4f", "adder4f-1011", {"imSwitchA0", "imSwitchA1", "imSwitchA3"}},
        {"TfAdder4fCt", "adder4fct-reset", {}},
        {"TfAdder4fCt", "adder4fct-0111", {"imSwitchA0", "imSwitchA1", "imSwitchA2"}},
        {"TfSubtractor4f", "subtractor4f-reset", {}},
        {"TfSubtractor4f", "subtractor4f-0101", {"imSwitchA0", "imSwitchA2"}},
        {"TfAddSub4f", "addsub4f-reset", {}},
        {"TfAddSub4f", "addsub4f-0101-m1", {"imSwitchA0", "imSwitchA2", "imSwitchM"}},
    };
    for (const Shot &shot : shots) {
        QWidget *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String(shot.window)) {
                window = top;
            }
        }
        // A window the program did not create is passed over without a message.
        if (window == nullptr) {
            continue;
        }
        window->show();
        QApplication::setActiveWindow(window);
        QCoreApplication::processEvents();
        for (const char *name : shot.clicks) {
            QTest::mouseClick(window->findChild<widgets::Image *>(QLatin1String(name)),
                              Qt::LeftButton);
        }
        save(window, out.filePath(QLatin1String(shot.file) + QStringLiteral(".png")));
        window->hide();
    }
    // For a projector: the incrementer full screen; for a worksheet: its picture as saved.
    QWidget *incrementer = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("TfAdder4f")) {
            incrementer = top;
        }
    }
    if (incrementer != nullptr) {
        incrementer->show();
        QCoreApplication::processEvents();
        for (const char *name : {"imSwitchA0", "imSwitchA1", "imSwitchA3"}) {
            QTest::mouseClick(incrementer->findChild<widgets::Image *>(QLatin1String(name)),
                              Qt::LeftButton);
        }
        incrementer->findChild<pictures::Worksheet *>()->save(
            out.filePath(QStringLiteral("adder4f-worksheet.png")), "png");
        incrementer->findChild<pictures::Worksheet *>()->save(
            out.filePath(QStringLiteral("adder4f-worksheet.svg")), "svg");
        // The handout with every page, and the worksheet variant of its first.
        auto *sheet =
            incrementer->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        const QStringList pages = sheet->choices();
        // Each of these loops sets the choice of every page, so nothing carries over from the one
        // before: first all but the worksheet variant, then that variant alone, and finally none.
        for (const QString &page : pages) {
            sheet->choose(page, page != pictures::Worksheet::worksheetChoice());
        }
        sheet->save(out.filePath(QStringLiteral("adder4f-handout.pdf")), "pdf");
        for (const QString &page : pages) {
            sheet->choose(page, page == pictures::Worksheet::worksheetChoice());
        }
        sheet->save(out.filePath(QStringLiteral("adder4f-handout-worksheet.pdf")), "pdf");
        for (const QString &page : pages) {
            sheet->choose(page, false);
        }
        auto *zoom = incrementer->findChild<windowing::Zoom *>();
        zoom->setFullScreen(true);
        // Gives the window system time to resize the window; a picture taken at once could still
        // have the old size.
        QTest::qWait(50);
        save(incrementer, out.filePath(QStringLiteral("adder4f-fullscreen.png")));
        // Back to the normal size before hiding, since later pictures use the same window.
        zoom->setFullScreen(false);
        incrementer->hide();

        // Signal levels at A = 0011: the carry between the second and third adders is 1.
        incrementer->show();
        QApplication::setActiveWindow(incrementer);
        QCoreApplication::processEvents();
        // Counts on the fresh show having opened all switches: from 0000 these two give 0011.
        click(incrementer, {"imSwitchA0", "imSwitchA1"});
        QTest::keyClick(incrementer, Qt::Key_L);
        save(incrementer, out.filePath(QStringLiteral("adder4f-levels-0011.png")));
        incrementer->hide();
        // Shown anew so that saveRipple() starts from open switches and not from 0011.
        incrementer->show();
        QApplication::setActiveWindow(incrementer);
        QCoreApplication::processEvents();
        saveRipple(incrementer, out.filePath(QStringLiteral("adder4f-ripple.png")));
        incrementer->hide();
        saveExercise(incrementer, out.filePath(QStringLiteral("adder4f-exercise.png")),
                     out.filePath(QStringLiteral("adder4f-exercise-checked.png")));
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("TfAdder4f")) {
            // 0110 + 1 against 0111 + 1: a short carry and the long one.
            saveDiagram(top, {"imSwitchA2"}, {"imSwitchA1", "imSwitchA0"},
                        out.filePath(QStringLiteral("adder4f-timing.png")));
        } else if (top->objectName() == QLatin1String("TfAddSub4f")) {
            // M goes to 1 and back to 0, so the diagram holds both changes of mode.
            saveDiagram(top, {}, {"imSwitchM", "imSwitchM"},
                        out.filePath(QStringLiteral("addsub4f-timing.png")));
        } else if (top->objectName() == QLatin1String("TfAdder4fCt")) {
            saveDiagram(top, {"imSwitchA1", "imSwitchA2"}, {"imSwitchA0"},
                        out.filePath(QStringLiteral("adder4fct-timing.png")));
        } else if (top->objectName() == QLatin1String("TfSubtractor4f")) {
            saveDiagram(top, {}, {"imSwitchA0"},
                        out.filePath(QStringLiteral("subtractor4f-timing.png")));
        }
    }
    // The incrementer-decrementer's sheet of keys (F1), every key it has.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("TfAddSub4f")) {
            top->show();
            QApplication::setActiveWindow(top);
            QCoreApplication::processEvents();
            QTest::keyClick(top, Qt::Key_F1);
            // Looked up only after F1, as the key may be what creates it. It is closed again
            // before its window is hidden.
            auto *sheet = top->findChild<KeySheet *>();
            QCoreApplication::processEvents();
            if (sheet == nullptr || !sheet->grab().save(out.filePath(QStringLiteral("keys.png")))) {
                std::fprintf(stderr, "snapshot: cannot write the sheet of keys\n");
            }
            if (sheet != nullptr) {
                sheet->reject();
            }
            top->hide();
        }
    }
    showSampleBoard(application, out.filePath(QStringLiteral("sampleboard.png")));
    return 0;
}
