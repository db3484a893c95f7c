// The timing diagram of the last changes, and stepping through a change by hand, on the real
// windows. The expected waveforms are worked out by hand from the drawn gates: a full adder
// is two half adders and an OR, every gate one delay; the incrementer adds B = 0001 with
// Cin = 0, the decrementer adds NOT 0001 with Cin = 1, the incrementer-decrementer adds
// 0001 XOR M with Cin = M. Levels are read from the diagram's pixels.
#include "harness/handclock.h"
#include "harness/harness.h"
#include "harness/svgrenderers.h"

#include "levels/signalview.h"
#include "levels/timingdiagram.h"
#include "pictures/worksheet.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"
#include "windowing/preferences.h"
#include "windowing/zoom.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using harness::Circuit;
using harness::HandClock;
using harness::Model;

namespace {

levels::SignalView *viewOf(const Circuit *circuit)
{
    return circuit->window()->findChild<levels::SignalView *>();
}

// Presses D in the window and returns its diagram once it is up.
levels::TimingDiagram *openDiagram(QWidget *window)
{
    QTest::keyClick(window, Qt::Key_D);
    auto *diagram = window->findChild<levels::TimingDiagram *>();
    if (diagram == nullptr || !diagram->isVisible() || !QTest::qWaitForWindowExposed(window)) {
        return nullptr;
    }
    return diagram;
}

// Every control of the board the diagram overlaps, by name: switches, LEDs, the grid, the
// captions, Close, and each wire.
QStringList coveredBy(const QWidget *diagram)
{
    QStringList covered;
    const QRect placed = diagram->geometry();
    for (const QWidget *control :
         diagram->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control == diagram || control->isHidden()) {
            continue;
        }
        if (const auto *wiring = qobject_cast<const widgets::Wiring *>(control)) {
            for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
                if (wiring->mapped(i).intersects(placed)) {
                    covered.append(QStringLiteral("wire %1").arg(i));
                }
            }
        } else if (control->geometry().intersects(placed)) {
            covered.append(control->objectName());
        }
    }
    return covered;
}

// The waveform's fill is the wire colour on white; the paper and the shown gate delay's
// band are white or blue.
bool high(QRgb pixel)
{
    return qRed(pixel) - qBlue(pixel) > 60;
}

// A change's signals as drawn: "S₁ 001000", a level a gate delay from the change to its
// settling. The names come from the screen reader's table, the levels from the pixels.
QStringList drawn(const levels::TimingDiagram *diagram, int change, const QImage &shot)
{
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(const_cast<levels::TimingDiagram *>(diagram))
            ->tableInterface();
    const schematic::Trace &trace = diagram->traces().at(change);
    int firstRow = 1;
    for (int c = 0; c < change; ++c) {
        firstRow += int(diagram->traces()[c].names().size());
    }
    QStringList rows;
    for (int s = 0; s < trace.names().size(); ++s) {
        QString name = table->cellAt(firstRow + s, 0)->text(QAccessible::Name);
        name.truncate(name.indexOf(QStringLiteral(" in ")));
        QString levels;
        for (int t = 0; t <= trace.delays(); ++t) {
            const QPoint centre = diagram->levelRect(change, s, t).center();
            levels += high(shot.pixel(centre * shot.devicePixelRatio())) ? u'1' : u'0';
        }
        rows.append(name + u' ' + levels);
    }
    return rows;
}

QStringList drawn(const levels::TimingDiagram *diagram, int change = 0)
{
    const QImage shot = const_cast<levels::TimingDiagram *>(diagram)->grab().toImage();
    return drawn(diagram, change, shot);
}

// The screen reader's table of a change: "S₁ 001000", each cell's text.
QStringList read(levels::TimingDiagram *diagram, int change)
{
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(diagram)->tableInterface();
    const QString of = QStringLiteral(" in ") + diagram->traces().at(change).change();
    QStringList rows;
    for (int row = 1; row < table->rowCount(); ++row) {
        QString name = table->cellAt(row, 0)->text(QAccessible::Name);
        if (!name.endsWith(of)) {
            continue;
        }
        name.chop(of.size());
        QString levels;
        for (int column = 1; column <= diagram->traces().at(change).delays() + 1; ++column) {
            levels += table->cellAt(row, column)->text(QAccessible::Name);
        }
        rows.append(name + u' ' + levels);
    }
    return rows;
}

} // namespace

class TestTiming : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void cleanup() { windowing::Preferences::instance().setLevelsShown(false); }
    void changesAreDrawnGateDelayByGateDelay_data();
    void changesAreDrawnGateDelayByGateDelay();
    void changesBeforeTheDiagramOpensAreOnIt();
    void aChangeUndoneBeforeAnyGateFollowedIsNotDrawn();
    void stepKeysWithoutTheLevelsSayWhatTheyNeed_data();
    void stepKeysWithoutTheLevelsSayWhatTheyNeed();
    void steppingShowsTheBoardAtThatGateDelay();
    void aClickWhilePausedStartsFromTheGateDelayShown();
    void pauseAndPace();
    void theLastChangesAreKept();
    void diagramIsDockedInItsWindow();
    void diagramCoversNothing_data();
    void diagramCoversNothing();
    void picturesOfTheDiagram();
    void diagramZoomsWithItsWindow();
};

void TestTiming::changesAreDrawnGateDelayByGateDelay_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    // The sums go from 0111 to 1000: the carry walks up two delays a stage, through three
    // stages, where 0110 + 1 would have been the sum's XOR alone.
    QTest::newRow("incrementer 0110 to 0111, sums 0111 to 1000")
        << &harness::adder4f << 6 << "imSwitchA0"
        << "A 0110 → 0111"
        << QStringList{"A₀ 11111111", "A₁ 11111111", "A₂ 11111111", "A₃ 00000000",
                       "C₁ 00111111", "C₂ 00001111", "C₃ 00000011", "S₀ 11000000",
                       "S₁ 11100000", "S₂ 11111000", "S₃ 00000001", "Cout 00000000"};
    // Through all four stages, into Cout.
    QTest::newRow("incrementer 1110 to 1111")
        << &harness::adder4f << 14 << "imSwitchA0"
        << "A 1110 → 1111"
        << QStringList{"A₀ 111111111", "A₁ 111111111", "A₂ 111111111", "A₃ 111111111",
                       "C₁ 001111111", "C₂ 000011111", "C₃ 000000111", "S₀ 110000000",
                       "S₁ 111000000", "S₂ 111110000", "S₃ 111111100", "Cout 000000001"};
    QTest::newRow("decrementer 0000 to 0001")
        << &harness::subtractor4f << 0 << "imSwitchA0"
        << "A 0000 → 0001"
        << QStringList{"A₀ 1111111111",  "A₁ 0000000000",  "A₂ 0000000000",  "A₃ 0000000000",
                       "B₀′ 0000000000", "B₁′ 1111111111", "B₂′ 1111111111", "B₃′ 1111111111",
                       "C₁ 0001111111",  "C₂ 0000011111",  "C₃ 0000000111",  "S₀ 1100000000",
                       "S₁ 1111000000",  "S₂ 1111110000",  "S₃ 1111111100",  "Cout 0000000001"};
    // M reaches every XOR and Cin at once: each stage's carry and sum swing before the
    // carry from below arrives, S₀ dips, S₂ and S₃ flicker and Cout pulses.
    QTest::newRow("incrementer-decrementer M at 0000")
        << &harness::addsub4f << 0 << "imSwitchM"
        << "M 0 → 1 at A 0000"
        << QStringList{"A₀ 00000000000",  "A₁ 00000000000",  "A₂ 00000000000",  "A₃ 00000000000",
                       "M 11111111111",   "B₀′ 10000000000", "B₁′ 01111111111", "B₂′ 01111111111",
                       "B₃′ 01111111111", "C₁ 00110000000",  "C₂ 00001100000",  "C₃ 00000011000",
                       "S₀ 10011111111",  "S₁ 00000111111",  "S₂ 00011001111",  "S₃ 00011110011",
                       "Cout 00000000110"};
}

void TestTiming::changesAreDrawnGateDelayByGateDelay()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(int, a);
    QFETCH(QString, click);
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(a);
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        harness::clickSwitch(window, click);
        QCOMPARE(diagram->traces().front().change(), change);
        QCOMPARE(drawn(diagram), rows);
        QCOMPARE(read(diagram, 0), rows);
        QVERIFY(diagram->accessibleDescription().contains(
            change + QStringLiteral(", settled after %1 gate delays").arg(rows[0].size() - 4)));
    });
}

// With the levels shown, the keys step through the last change and the board, the diagram's
// shown gate delay and the grid follow: the grid has the result from before the click until
// the circuit settles.
void TestTiming::steppingShowsTheBoardAtThatGateDelay()
{
    const Circuit &circuit = harness::adder4f;
    Model model(circuit);
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        auto *grid = harness::control<widgets::StringGrid>(window, circuit.grid);
        model.set(6);
        QTest::keyClick(window, Qt::Key_L);
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        const QStringList before = grid->shownCells();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        model.click(0);
        const QStringList after = grid->shownCells();
        QVERIFY(after != before);
        // S₀ to S₃, then the carry, at each gate delay of 0110 → 0111 as worked out above.
        const struct {
            Qt::Key key;
            int delay;
            const char *sums;
        } steps[] = {
            {Qt::Key_Left, 6, "0000"},  {Qt::Key_Home, 0, "1110"},  {Qt::Key_Right, 1, "1110"},
            {Qt::Key_Right, 2, "0110"}, {Qt::Key_Right, 3, "0010"}, {Qt::Key_End, 7, "0001"},
        };
        for (const auto &step : steps) {
            QTest::keyClick(window, step.key);
            const bool settled = step.delay == 7;
            QCOMPARE(viewOf(&circuit)->ripple()->delays(), step.delay);
            QCOMPARE(harness::ledStates(window, harness::ledNames(QStringLiteral("S"))),
                     QString::fromLatin1(step.sums));
            QCOMPARE(harness::ledStates(window, {circuit.carryLed}), QStringLiteral("0"));
            QCOMPARE(grid->shownCells(), settled ? after : before);
            QCOMPARE(diagram->shown(), step.delay);
            auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
            QVERIFY(caption != nullptr && caption->isVisible());
            QCOMPARE(caption->text(),
                     settled ? QStringLiteral("settled after 7 gate delays")
                             : QStringLiteral("gate delay %1, paused").arg(step.delay));
            // The shown gate delay's band, on a row that stays low (A₃).
            const QImage shot = diagram->grab().toImage();
            for (int t = 0; t <= 7; ++t) {
                const QRgb pixel =
                    shot.pixel(diagram->levelRect(0, 3, t).center() * shot.devicePixelRatio());
                QCOMPARE(qBlue(pixel) > qRed(pixel) + 20, t == step.delay);
            }
        }
        QCOMPARE(harness::mismatch(model), QString());
        // A click on the diagram, where the window's pointer reaches it.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          diagram->mapTo(window, diagram->levelRect(0, 5, 4).center()));
        QCOMPARE(viewOf(&circuit)->ripple()->delays(), 4);
        QCOMPARE(harness::ledStates(window, harness::ledNames(QStringLiteral("S"))),
                 QStringLiteral("0010"));
        QTest::keyClick(window, Qt::Key_End);
        // Without the levels the keys do nothing.
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_Home);
        QVERIFY(!viewOf(&circuit)->ripple()->running());
        QCOMPARE(harness::mismatch(model), QString());
    });
}

// Stepped back into 1110 → 1111 and clicked again: the new change starts from the levels of
// the gate delay shown. A₀'s fall then meets the carry from its rise: a pulse of one gate
// delay walks up the carries and dips each sum in turn.
void TestTiming::aClickWhilePausedStartsFromTheGateDelayShown()
{
    const Circuit &circuit = harness::adder4f;
    Model model(circuit);
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        model.set(14);
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        levels::SignalView *view = viewOf(&circuit);
        HandClock clock(view);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        clock.tick();
        clock.tick();
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(view->ripple()->paused());
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(view->ripple()->delays(), 1);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        model.click(0);
        model.click(0);
        QVERIFY(view->rippling());
        QVERIFY(!view->ripple()->paused());
        QCOMPARE(view->ripple()->delays(), 0);
        QCOMPARE(diagram->traces()[1].change(), QStringLiteral("A 1110 → 1111"));
        QCOMPARE(diagram->traces()[0].change(), QStringLiteral("A 1111 → 1110"));
        QCOMPARE(drawn(diagram),
                 (QStringList{"A₀ 000000000", "A₁ 111111111", "A₂ 111111111", "A₃ 111111111",
                              "C₁ 010000000", "C₂ 000100000", "C₃ 000001000", "S₀ 101111111",
                              "S₁ 110111111", "S₂ 111101111", "S₃ 111111011", "Cout 000000010"}));
        QCOMPARE(clock.settle(), 9);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

void TestTiming::pauseAndPace()
{
    const Circuit &circuit = harness::adder4f;
    Model model(circuit);
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        levels::SignalView *view = viewOf(&circuit);
        model.set(14);
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        const auto choose = [window](const QString &pace) {
            for (QAction *action : window->actions()) {
                if (action->menu() == nullptr) {
                    continue;
                }
                for (QAction *choice : action->menu()->actions()) {
                    if (choice->text() == pace) {
                        choice->trigger();
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(choose(QStringLiteral("500 ms per gate delay")));
        HandClock clock(view);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        model.click(0);
        QCOMPARE(clock.starts().back(), std::chrono::milliseconds(500));
        clock.tick();
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(!clock.ticking());
        clock.tick(); // a tick already on its way does not move a paused ripple
        QCOMPARE(view->ripple()->delays(), 1);
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
        QCOMPARE(caption->text(), QStringLiteral("gate delay 1, paused"));
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(clock.ticking());
        QCOMPARE(clock.starts().back(), std::chrono::milliseconds(500));
        clock.settle();
        QVERIFY(!view->rippling());
        // Settled, P shows the change again from its start.
        auto *grid = harness::control<widgets::StringGrid>(window, circuit.grid);
        const QStringList result = grid->shownCells();
        QTest::keyClick(window, Qt::Key_P);
        QVERIFY(view->rippling());
        QCOMPARE(view->ripple()->delays(), 0);
        QVERIFY(grid->shownCells() != result);
        QCOMPARE(clock.settle(), 9);
        QCOMPARE(grid->shownCells(), result);
        QCOMPARE(windowing::Preferences::instance().ripplePace(), std::chrono::milliseconds(500));
        QVERIFY(choose(QStringLiteral("1 s per gate delay")));
        QCOMPARE(view->ripple()->currentPace(), std::chrono::milliseconds(1000));
        QCOMPARE(harness::mismatch(model), QString());
    });
    // The pace chosen holds at the next showing, of any circuit window.
    const Circuit &next = harness::subtractor4f;
    next.whileShown([&] {
        QWidget *window = next.window();
        levels::SignalView *view = viewOf(&next);
        QVERIFY(view->levelsShown());
        QTest::keyClick(window, Qt::Key_R);
        QVERIFY(view->rippleOn());
        HandClock clock(view);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        QCOMPARE(clock.starts().back(), std::chrono::milliseconds(1000));
        clock.settle();
    });
    circuit.whileShown([&] {
        QCOMPARE(viewOf(&circuit)->ripple()->currentPace(), std::chrono::milliseconds(1000));
        for (QAction *action : circuit.window()->actions()) {
            for (QAction *choice :
                 action->menu() != nullptr ? action->menu()->actions() : QList<QAction *>()) {
                if (choice->text() == QStringLiteral("150 ms per gate delay")) {
                    choice->trigger();
                }
            }
        }
    });
    QCOMPARE(windowing::Preferences::instance().ripplePace(), std::chrono::milliseconds(150));
}

void TestTiming::theLastChangesAreKept()
{
    const Circuit &circuit = harness::adder4f;
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        // Docked at the size it takes once full: the window does not grow with the changes.
        const QSize empty = window->size();
        for (const char *image :
             {"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3", "imSwitchA0"}) {
            harness::clickSwitch(window, QLatin1String(image));
        }
        QStringList changes;
        for (const schematic::Trace &trace : diagram->traces()) {
            changes.append(trace.change() + QStringLiteral(": %1").arg(trace.delays()));
        }
        // Newest first, up to four, each with its own settling: a carry into the stage
        // above and that stage's sum take four delays, A₃'s carry out three.
        QCOMPARE(changes, (QStringList{"A 1111 → 1110: 8", "A 0111 → 1111: 3", "A 0011 → 0111: 4",
                                       "A 0001 → 0011: 4"}));
        // One under the other, within the diagram.
        QCOMPARE(window->size(), empty);
        for (int c = 1; c < 4; ++c) {
            QVERIFY(diagram->levelRect(c, 0, 0).top() > diagram->levelRect(c - 1, 11, 0).bottom());
        }
        QVERIFY(diagram->rect().contains(diagram->levelRect(3, 11, 9)));
        QCOMPARE(drawn(diagram, 1),
                 (QStringList{"A₀ 1111", "A₁ 1111", "A₂ 1111", "A₃ 1111", "C₁ 1111", "C₂ 1111",
                              "C₃ 1111", "S₀ 0000", "S₁ 0000", "S₂ 0000", "S₃ 1100", "Cout 0001"}));
    });
    // A new showing starts a new lesson.
    circuit.whileShown([&] {
        levels::TimingDiagram *diagram = openDiagram(circuit.window());
        QVERIFY(diagram != nullptr);
        QVERIFY(diagram->traces().isEmpty());
        QVERIFY(diagram->accessibleDescription().startsWith(QStringLiteral("No change yet")));
    });
}

// Docked in the window, which grows by it and takes the keys; closed, the window is as it was.
void TestTiming::diagramIsDockedInItsWindow()
{
    const Circuit &circuit = harness::subtractor4f;
    QPointer<levels::TimingDiagram> diagram;
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        const QSize plainSize = window->size();
        const QImage plain = window->grab().toImage();
        const double factor = widgets::Scale::of(window).factor();
        diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        QVERIFY(!diagram->isWindow());
        QCOMPARE(diagram->focusPolicy(), Qt::NoFocus);
        QVERIFY(window->rect().contains(diagram->geometry()));
        QCOMPARE(coveredBy(diagram), QStringList());
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        // Where the screen has room, the board stays as large, and as it was.
        if (std::abs(widgets::Scale::of(window).factor() - factor) < 1e-3) {
            QCOMPARE(window->grab(QRect(QPoint(), plainSize)).toImage(), plain);
        }
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        QCOMPARE(diagram->traces().front().change(), QStringLiteral("A 0000 → 0001"));
        // D again, or Escape, closes it; the window is as it was.
        QTest::keyClick(window, Qt::Key_D);
        QVERIFY(diagram->isHidden());
        QCOMPARE(window->size(), plainSize);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        QCOMPARE(window->grab().toImage(), plain);
        // Closed, it still follows the changes.
        QVERIFY(openDiagram(window) == diagram);
        QCOMPARE(diagram->traces().front().change(), QStringLiteral("A 0001 → 0000"));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(diagram->isHidden());
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), plainSize);
        QVERIFY(openDiagram(window) == diagram);
        // Full screen, Escape closes the diagram, then leaves full screen, then the window.
        auto *zoom = window->findChild<windowing::Zoom *>();
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(zoom->isFullScreen());
        QVERIFY(diagram->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(diagram->isHidden());
        QVERIFY(zoom->isFullScreen());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!zoom->isFullScreen());
        QCOMPARE(window->size(), plainSize);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isHidden());
    });
    // Closed with its window, which shows without it next time.
    QVERIFY(diagram != nullptr);
    circuit.whileShown([&] {
        QVERIFY(diagram->isHidden());
        QCOMPARE(circuit.window()->size(), widgets::Scale::of(circuit.window()).map(circuit.size));
    });
}

void TestTiming::diagramCoversNothing_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<bool>("fullScreen");
    for (const Circuit *circuit : harness::circuits) {
        for (const bool fullScreen : {false, true}) {
            QTest::addRow("%s, %s", qPrintable(circuit->name),
                          fullScreen ? "full screen" : "windowed")
                << circuit << fullScreen;
        }
    }
}

// Once full, on this screen (the large one, a laptop's, a projector's, 800 x 600), windowed
// and full screen: no switch, LED, wire, grid, caption or Close under it, the window on the
// screen. Full screen first, it stays clear on leaving full screen too.
void TestTiming::diagramCoversNothing()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(bool, fullScreen);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        auto *zoom = window->findChild<windowing::Zoom *>();
        QVERIFY(zoom != nullptr);
        if (fullScreen) {
            QTest::keyClick(window, Qt::Key_F11);
            QVERIFY(zoom->isFullScreen());
        }
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        for (int click = 0; click < levels::TimingDiagram::kept; ++click) {
            harness::clickSwitch(window, circuit->switches()[click]);
        }
        QCOMPARE(diagram->traces().size(), diagram->keptHere());
        const QRect room =
            fullScreen ? window->screen()->geometry() : window->screen()->availableGeometry();
        QVERIFY(room.contains(window->frameGeometry()));
        QVERIFY(window->rect().contains(diagram->geometry()));
        QCOMPARE(coveredBy(diagram), QStringList());
        if (fullScreen) {
            QTest::keyClick(window, Qt::Key_F11);
            QVERIFY(!zoom->isFullScreen());
            QVERIFY(diagram->isVisible());
            QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
            QVERIFY(window->rect().contains(diagram->geometry()));
            QCOMPARE(coveredBy(diagram), QStringList());
        }
    });
}

void TestTiming::picturesOfTheDiagram()
{
    const Circuit &circuit = harness::adder4f;
    Model model(circuit);
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        model.set(14);
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        const QStringList rows = drawn(diagram);
        // Its own pictures from its context menu, without keys: Ctrl+C is the circuit's
        // picture, which leaves the diagram out.
        QCOMPARE(diagram->contextMenuPolicy(), Qt::ActionsContextMenu);
        QAction *copy = nullptr;
        for (QAction *action : diagram->actions()) {
            copy = action->text() == QStringLiteral("Copy picture") ? action : copy;
        }
        QVERIFY(copy != nullptr);
        QVERIFY(copy->shortcut().isEmpty());
        auto *circuitSheet =
            window->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(circuitSheet != nullptr);
        QVERIFY(!circuitSheet->area().intersects(diagram->geometry()));
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), diagram->size() * diagram->devicePixelRatio());
        QCOMPARE(drawn(diagram, 0, copied), rows);
        QTemporaryDir dir;
        auto *sheet = diagram->findChild<pictures::Worksheet *>();
        const QString png = dir.filePath(QStringLiteral("diagram.png"));
        const QString svg = dir.filePath(QStringLiteral("diagram.svg"));
        QVERIFY(sheet->save(png, "png"));
        QVERIFY(sheet->save(svg, "svg"));
        // The SVG by other programs, at the diagram's size: the same waveforms.
        for (const char *renderer : {"rsvg", "qt svg"}) {
            const QImage rendered = harness::drawnBy(QLatin1String(renderer), svg, diagram->size());
            QVERIFY2(!rendered.isNull(), renderer);
            QCOMPARE(drawn(diagram, 0, rendered), rows);
        }
        // The PNG at twice the design size, as the circuit's pictures are.
        QImage saved(png);
        const double factor = widgets::Scale::of(diagram).factor();
        QVERIFY(std::abs(saved.width() - 2.0 * diagram->width() / factor) <= 2);
        saved.setDevicePixelRatio(2.0 / factor);
        QCOMPARE(drawn(diagram, 0, saved), rows);
    });
}

// The diagram takes its size from its window's factor, or less where four changes would not
// fit the screen: zoomed from either, both follow.
void TestTiming::diagramZoomsWithItsWindow()
{
    const Circuit &circuit = harness::adder4f;
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        const QSize at1 = diagram->size();
        const QStringList rows = drawn(diagram);
        // Two steps down, where four changes fit the screen at the window's own factor.
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        const double first = widgets::Scale::of(window).factor();
        QVERIFY(first < 1.0);
        QCOMPARE(widgets::Scale::of(diagram).factor(), first);
        const QSize atFirst = diagram->size();
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        const double second = widgets::Scale::of(window).factor();
        QVERIFY(second < first);
        QCOMPARE(widgets::Scale::of(diagram).factor(), second);
        QVERIFY(std::abs(diagram->width() - atFirst.width() * second / first) <= 1);
        QCOMPARE(drawn(diagram), rows);
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(diagram->size(), at1);
    });
}

// Demonstrated first, shown after: the changes of the showing are on the diagram when it
// first opens, and a new showing starts it empty.
void TestTiming::changesBeforeTheDiagramOpensAreOnIt()
{
    const Circuit &circuit = harness::adder4f;
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        QCOMPARE(diagram->traces().size(), 2);
        QCOMPARE(diagram->traces()[0].change(), QStringLiteral("A 0010 → 0110"));
        QCOMPARE(diagram->traces()[1].change(), QStringLiteral("A 0000 → 0010"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        QVERIFY(diagram->traces().isEmpty());
    });
}

// A switch clicked twice before the first gate followed changed nothing the gates saw: no
// change is drawn, none "settled after 0 gate delays". Clicked again a gate delay in, both
// changes are drawn, each as long as it was.
void TestTiming::aChangeUndoneBeforeAnyGateFollowedIsNotDrawn()
{
    const Circuit &circuit = harness::adder4f;
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        levels::TimingDiagram *diagram = openDiagram(window);
        QVERIFY(diagram != nullptr);
        HandClock clock(viewOf(&circuit));
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        QVERIFY(diagram->traces().isEmpty());
        QVERIFY(!viewOf(&circuit)->rippling());
        QVERIFY(!clock.ticking());
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        clock.tick();
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        clock.settle();
        QCOMPARE(diagram->traces().size(), 2);
        for (const schematic::Trace &trace : diagram->traces()) {
            QVERIFY2(trace.delays() > 0, qPrintable(trace.change()));
        }
    });
}

void TestTiming::stepKeysWithoutTheLevelsSayWhatTheyNeed_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("R") << int(Qt::Key_R);
    QTest::newRow("P") << int(Qt::Key_P);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Home") << int(Qt::Key_Home);
    QTest::newRow("End") << int(Qt::Key_End);
}

void TestTiming::stepKeysWithoutTheLevelsSayWhatTheyNeed()
{
    QFETCH(int, key);
    const Circuit &circuit = harness::subtractor4f;
    const QString hint = QStringLiteral("Press L to show the signal levels first");
    circuit.whileShown([&] {
        QWidget *window = circuit.window();
        auto *grid = harness::control<widgets::StringGrid>(window, circuit.grid);
        const QStringList cells = grid->shownCells();
        const QImage board = window->grab().toImage();
        QTest::keyClick(window, Qt::Key(key));
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
        QVERIFY(caption != nullptr && caption->isVisible());
        QCOMPARE(caption->text(), hint);
        QCOMPARE(grid->shownCells(), cells);
        // Said on the board, and nothing else changed.
        caption->hide();
        QCOMPARE(window->grab().toImage(), board);
        // With the levels, the key acts again, without the word.
        QTest::keyClick(window, Qt::Key_L);
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        QTest::keyClick(window, Qt::Key(key));
        QVERIFY(!caption->isVisible() || caption->text() != hint);
    });
}

QTEST_MAIN(TestTiming)
#include "tst_timing.moc"
