// The views over the schematic, on the real windows: wires in the colours of their levels,
// the carry rippling one gate delay at a time, and the gates' truth tables. The expected
// levels and delays are worked out by hand from the circuits, not taken from the program.
#include "harness/handclock.h"
#include "harness/harness.h"

#include "levels/drawingof.h"
#include "levels/signalview.h"
#include "schematic/netlist.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"
#include "windowing/preferences.h"
#include "windowing/zoom.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <chrono>
#include <memory>

using harness::Circuit;
using harness::HandClock;
using schematic::Netlist;

namespace {

levels::SignalView *viewOf(const Circuit *circuit)
{
    return circuit->window()->findChild<levels::SignalView *>();
}

// Whether a control above the wiring covers the point.
bool covered(QWidget *window, const widgets::Wiring *wiring, QPoint point)
{
    const QObjectList &children = window->children();
    for (qsizetype i = children.indexOf(wiring) + 1; i < children.size(); ++i) {
        const auto *w = qobject_cast<const QWidget *>(children[i]);
        if (w != nullptr && w->isVisible() && !w->isWindow() && w->geometry().contains(point)) {
            return true;
        }
    }
    return false;
}

// The colours on the screen of the wires of one net, where no control covers them.
QList<QRgb> wireColors(QWidget *window, const Netlist &netlist, int net, const QImage &shot)
{
    const auto *wiring = window->findChild<widgets::Wiring *>();
    QList<QRgb> colors;
    for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
        const QPoint centre = wiring->mapped(i).center();
        if (netlist.wireNets()[i] == net && !wiring->elements()[i].dot &&
            !covered(window, wiring, centre)) {
            colors.append(shot.pixel(centre));
        }
    }
    return colors;
}

// The LEDs that differ from the model's, or an empty string. The grid is not compared: a
// fresh model does not know what an earlier showing left in it.
QString ledMismatch(const harness::Model &model)
{
    QStringList wrong;
    for (const auto &[name, lit] : model.leds()) {
        if (harness::lit(model.circuit->window(), name) != lit) {
            wrong.append(name + (lit ? QStringLiteral(" is dark") : QStringLiteral(" is lit")));
        }
    }
    return wrong.join(QStringLiteral(", "));
}

// The rows of a tooltip's table, cells joined: "▶ 1 0 1 → 0 1".
QStringList tooltipRows(const QString &html)
{
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const QRegularExpressionMatch &m : row.globalMatch(html)) {
        QStringList cells = m.captured(1).split(QStringLiteral("</td>"));
        cells.removeLast();
        for (QString &cell : cells) {
            cell.remove(tag);
        }
        if (!cells.isEmpty()) {
            rows.append(cells.join(u' ').trimmed());
        }
    }
    return rows;
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    // The levels a user turned on stay on for the next showing: each case starts without.
    void cleanup() { windowing::Preferences::instance().setLevelsShown(false); }
    void wiresShowTheirLevels_data();
    void wiresShowTheirLevels();
    void turningTheViewsOffRestoresTheWindow_data() { harness::everyCircuit(); }
    void turningTheViewsOffRestoresTheWindow();
    void aNewShowingKeepsTheLevelsChosen();
    void rippleCountsGateDelays_data();
    void rippleCountsGateDelays();
    void rippleEndsWhereTheWindowDoes_data() { harness::everyCircuit(); }
    void rippleEndsWhereTheWindowDoes();
    void aClickDuringARippleStartsFromTheLevelsShown();
    void theGridWaitsForTheRipple();
    void captionStandsClearOfTheDrawing_data() { harness::everyCircuit(); }
    void captionStandsClearOfTheDrawing();
    void truthTables_data();
    void truthTables();
    void keysWalkTheGates();
    void tablesGrowWithTheZoom();
    void keyboardTableFollowsItsGate();
    void windowDescriptionNamesTheViews();
    void aCaptionEndsWithItsChange();
    void theHeadingWaitsWithTheGrid();
    // Last: it leaves the windows at their screen's own size.
    void tablesLeaveTheGatesAndLedsClear_data() { harness::everyCircuit(); }
    void tablesLeaveTheGatesAndLedsClear();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestSignals::wiresShowTheirLevels_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("m");
    QTest::addColumn<QStringList>("high");
    QTest::addColumn<QStringList>("low");
    // 0011 + 1: the carries out of bits 0 and 1 are 1, the carry into bit 3 is 0.
    QTest::newRow("incrementer 0011")
        << &harness::adder4f << 3 << false
        << QStringList{"Image5.Cout", "Image4.Cout", "shLedS2", "shLedA0",
                       "shLedA1",     "shLedB0",     "+Vs"}
        << QStringList{"Image3.Cout", "shLedC",  "shLedS0", "shLedS1",
                       "shLedS3",     "shLedA2", "0V",      "Image5.Cin"};
    QTest::newRow("incrementer 1111")
        << &harness::adder4f << 15 << false
        << QStringList{"Image5.Cout", "Image4.Cout", "Image3.Cout", "shLedC"}
        << QStringList{"shLedS0", "shLedS1", "shLedS2", "shLedS3"};
    // The gate incrementer: carries are A0·A1 and so on.
    QTest::newRow("contraction 0011")
        << &harness::adder4fct << 3 << false << QStringList{"Image1.Y", "shLedS2"}
        << QStringList{"Image4.Y", "shLedS0", "shLedS1", "shLedC"};
    // 0000 + 1110 + 1 = 1111: no carry anywhere.
    QTest::newRow("decrementer 0000")
        << &harness::subtractor4f << 0 << false
        << QStringList{"Image8.Y", "Image7.Y", "Image6.Y", "shLedS0", "shLedS3", "Image5.Cin"}
        << QStringList{"Image9.Y", "Image5.Cout", "Image4.Cout", "shLedCout"};
    // 0101 + 1110 + 1 = 1 0100.
    QTest::newRow("incrementer-decrementer 0101 M")
        << &harness::addsub4f << 5 << true
        << QStringList{"shLedM", "Image8.Y", "Image5.Cout", "Image3.Cout", "shLedS2", "shLedCout"}
        << QStringList{"Image9.Y", "shLedS0", "shLedS1", "shLedS3"};
}

void TestSignals::wiresShowTheirLevels()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(int, a);
    QFETCH(bool, m);
    QFETCH(QStringList, high);
    QFETCH(QStringList, low);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(a, m);
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY(viewOf(circuit)->levelsShown());
        const QImage shot = window->grab().toImage();
        const schematic::Drawing drawing = levels::drawingOf(window);
        const Netlist netlist = Netlist::of(drawing);
        for (const auto &[members, color] :
             {std::pair(high, widgets::Wiring::highColor().rgb()), std::pair(low, qRgb(0, 0, 0))}) {
            for (const QString &member : members) {
                const QList<QRgb> colors =
                    wireColors(window, netlist, harness::netOf(drawing, netlist, member), shot);
                QVERIFY2(!colors.isEmpty(), qPrintable(member + QStringLiteral(": no wire seen")));
                for (const QRgb c : colors) {
                    QVERIFY2(c == color,
                             qPrintable(QStringLiteral("%1 is drawn %2, not %3")
                                            .arg(member, QColor(c).name(), QColor(color).name())));
                }
            }
        }
        // A closed switch's blade carries the level of its contacts, an open one is black.
        for (const QString &image : circuit->switches()) {
            const QString name = image.mid(8); // "A0", "M"
            const bool closed = name == u"M" ? m : ((a >> name.mid(1).toInt()) & 1) != 0;
            auto *blade =
                harness::control<QWidget>(window, QStringLiteral("shSwitch%1a").arg(name));
            QVERIFY(blade != nullptr);
            const QRgb seen = shot.pixel(blade->geometry().center() * shot.devicePixelRatio());
            const QRgb want = closed ? widgets::Wiring::highColor().rgb() : qRgb(0, 0, 0);
            QVERIFY2(seen == want,
                     qPrintable(QStringLiteral("blade of %1 is %2, not %3")
                                    .arg(name, QColor(seen).name(), QColor(want).name())));
        }
        // The LEDs keep their meaning.
        QCOMPARE(harness::mismatch(model), QString());
    });
}

void TestSignals::turningTheViewsOffRestoresTheWindow()
{
    QFETCH(const Circuit *, circuit);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(6, circuit->hasM);
        const QImage described = window->grab().toImage();
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY(window->grab().toImage() != described);
        model.set(9, false);
        model.set(6, circuit->hasM);
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY(!viewOf(circuit)->levelsShown());
        QCOMPARE(window->grab().toImage(), described);

        // Off in the middle of a ripple: the window as it stands settled, and plain from then
        // on.
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        model.set(7, circuit->hasM);
        QVERIFY(viewOf(circuit)->rippling());
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY(!viewOf(circuit)->rippling());
        model.set(6, circuit->hasM);
        QCOMPARE(window->grab().toImage(), described);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

void TestSignals::aNewShowingKeepsTheLevelsChosen()
{
    const Circuit *circuit = &harness::adder4f;
    QImage reset;
    circuit->whileShown([&] {
        reset = circuit->window()->grab().toImage();
        QTest::keyClick(circuit->window(), Qt::Key_L);
        QTest::keyClick(circuit->window(), Qt::Key_R);
        QVERIFY(viewOf(circuit)->rippleOn());
    });
    // The levels as last chosen, in this window or any other; the ripple off.
    harness::addsub4f.whileShown([&] {
        QVERIFY(viewOf(&harness::addsub4f)->levelsShown());
        QVERIFY(!viewOf(&harness::addsub4f)->rippleOn());
    });
    circuit->whileShown([&] {
        QVERIFY(viewOf(circuit)->levelsShown());
        QVERIFY(!viewOf(circuit)->rippleOn());
        QTest::keyClick(circuit->window(), Qt::Key_L);
    });
    // Off again: the plain look, pixel for pixel.
    circuit->whileShown([&] {
        QVERIFY(!viewOf(circuit)->levelsShown());
        QCOMPARE(circuit->window()->grab().toImage(), reset);
    });
}

void TestSignals::rippleCountsGateDelays_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("m");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("delays");
    // A full adder's sum is two XORs deep; its carry comes one AND and one OR after Cin.
    // 0111 → 1111: bit 3's XOR, then its sum and the AND on Cin, then the OR to Cout.
    QTest::newRow("incrementer 0111 to 1111")
        << &harness::adder4f << 7 << false << "imSwitchA3" << 3;
    // 1110 → 1111: the carry ripples through all four adders, two delays each.
    QTest::newRow("incrementer 1110 to 1111")
        << &harness::adder4f << 14 << false << "imSwitchA0" << 8;
    // 1111 → 1110: the carries fall the same way.
    QTest::newRow("incrementer 1111 to 1110")
        << &harness::adder4f << 15 << false << "imSwitchA0" << 8;
    // The gate incrementer's carry is an AND chain: 0111 → 1111 changes only bit 3's AND
    // and XOR; 1110 → 1111 passes two ANDs to bit 3 and then its AND and XOR.
    QTest::newRow("contraction 0111 to 1111")
        << &harness::adder4fct << 7 << false << "imSwitchA3" << 1;
    QTest::newRow("contraction 1110 to 1111")
        << &harness::adder4fct << 14 << false << "imSwitchA0" << 3;
    // M goes to every XOR and to Cin at once; the sum and carry of each stage swing
    // before the carry from below arrives: ten delays until 1111.
    QTest::newRow("incrementer-decrementer M at 0000")
        << &harness::addsub4f << 0 << false << "imSwitchM" << 10;
}

void TestSignals::rippleCountsGateDelays()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(int, a);
    QFETCH(bool, m);
    QFETCH(QString, click);
    QFETCH(int, delays);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(a, m);
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        levels::SignalView *view = viewOf(circuit);
        QVERIFY(view->rippleOn());
        HandClock clock(view);
        harness::clickSwitch(window, click);
        QVERIFY(view->rippling());
        // Each delay takes a tick of its own at the ripple's pace, and one more shows that
        // nothing changed.
        QCOMPARE(clock.settle(), delays + 1);
        QVERIFY(!view->rippling());
        QCOMPARE(view->rippleDelays(), delays);
        QCOMPARE(clock.starts(), QList<std::chrono::milliseconds>{levels::Ripple::pace});
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
        QVERIFY(caption != nullptr && caption->isVisible());
        QCOMPARE(caption->text(), delays == 1
                                      ? QStringLiteral("settled after 1 gate delay")
                                      : QStringLiteral("settled after %1 gate delays").arg(delays));
    });
}

void TestSignals::rippleEndsWhereTheWindowDoes()
{
    QFETCH(const Circuit *, circuit);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        levels::SignalView *view = viewOf(circuit);
        HandClock clock(view);
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        for (int m = 0; m <= int(circuit->hasM); ++m) {
            for (int a = 0; a < 16; ++a) {
                model.set(a, m != 0);
                clock.settle();
                QVERIFY(!view->rippling());
                QVERIFY2(
                    ledMismatch(model).isEmpty(),
                    qPrintable(
                        QStringLiteral("A=%1 M=%2: %3").arg(a).arg(m).arg(ledMismatch(model))));
            }
        }
    });
}

void TestSignals::aClickDuringARippleStartsFromTheLevelsShown()
{
    const Circuit *circuit = &harness::adder4f;
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        levels::SignalView *view = viewOf(circuit);
        model.set(14);
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        // 1110 → 1111 starts the long ripple; two delays in, S0 has fallen and the carry
        // out of bit 0 risen, but S1 to S3 are still lit. Then A0 opens again.
        HandClock clock(view);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        clock.tick();
        clock.tick();
        QCOMPARE(view->rippleDelays(), 2);
        const QStringList sums{"shLedS0", "shLedS1", "shLedS2", "shLedS3"};
        QCOMPARE(harness::ledStates(window, sums), QStringLiteral("0111"));
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        // Counted afresh from the levels shown, not from either settled state: from 1110's
        // there would be nothing to ripple, from 1111's all four sums would be dark.
        QVERIFY(view->rippling());
        QCOMPARE(view->rippleDelays(), 0);
        QCOMPARE(harness::ledStates(window, sums), QStringLiteral("0111"));
        for (int step = 0; step < 20 && view->rippling(); ++step) {
            clock.tick();
        }
        QVERIFY(!view->rippling());
        QVERIFY(view->rippleDelays() > 0);
        QCOMPARE(harness::mismatch(model), QString());
    });
}

// While the carry ripples the grid keeps the result from before the click; settled, it shows
// what the plain window writes.
void TestSignals::theGridWaitsForTheRipple()
{
    const Circuit *circuit = &harness::adder4f;
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        levels::SignalView *view = viewOf(circuit);
        auto *grid = harness::control<widgets::StringGrid>(window, circuit->grid);
        const auto shown = [grid] {
            QStringList cells;
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int column = 0; column < grid->columnCount(); ++column) {
                    cells.append(grid->shownCell(column, row));
                }
            }
            return cells;
        };
        model.set(14);
        const QStringList before = shown();
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        HandClock clock(view);
        harness::clickSwitch(window, QStringLiteral("imSwitchA0"));
        model.click(0);
        for (int step = 0; step < 20 && view->rippling(); ++step) {
            QCOMPARE(shown(), before);
            clock.tick();
        }
        QVERIFY(!view->rippling());
        QVERIFY(shown() != before);
        QCOMPARE(harness::mismatch(model), QString());
        QStringList written;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                written.append(grid->cell(column, row));
            }
        }
        QCOMPARE(shown(), written);
    });
}

void TestSignals::captionStandsClearOfTheDrawing()
{
    QFETCH(const Circuit *, circuit);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        model.set(1);
        auto *caption = window->findChild<QLabel *>(QStringLiteral("laRipple"));
        QVERIFY(caption != nullptr && caption->isVisible());
        const QRect place = caption->geometry();
        // On the board, clear of every other control and of every wire.
        const auto *board = harness::control<QWidget>(window, QStringLiteral("Shape1"));
        QVERIFY(board->geometry().contains(place));
        for (const QWidget *other : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != caption && other != board && other->isVisible() &&
                qobject_cast<const widgets::Wiring *>(other) == nullptr) {
                QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
            }
        }
        const auto *wiring = window->findChild<widgets::Wiring *>();
        for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
            QVERIFY2(!wiring->mapped(i).intersects(place),
                     qPrintable(schematic::WiringElement::notation(wiring->elements()[i])));
        }
        // The text fits its place.
        QVERIFY(caption->sizeHint().width() <= place.width());
        QTest::keyClick(window, Qt::Key_R);
        QVERIFY(!caption->isVisible());
    });
}

void TestSignals::truthTables_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<QString>("gate");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("m");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("description");
    // Each gate named by its place, its columns by the signals on its pins. The adder of bit
    // 1 at A = 0011: A₁ = 1, B₁ = 0 and the carry from bit 0.
    QTest::newRow("full adder")
        << &harness::adder4f << "Image4" << 3 << false << "Full adder FA₁"
        << QStringList{"A₁ B₁ C₁ → S₁ C₂", "0 0 0 → 0 0", "0 0 1 → 1 0",
                       "0 1 0 → 1 0",      "0 1 1 → 0 1", "1 0 0 → 1 0",
                       "▶ 1 0 1 → 0 1",    "1 1 0 → 0 1", "1 1 1 → 1 1"}
        << "Full adder FA₁ truth table, A₁, B₁ and C₁ to S₁ and C₂: 000 gives 00; 001 gives "
           "10; 010 gives 10; 011 gives 01; 100 gives 10; 101 gives 01 (now); 110 gives 01; "
           "111 gives 11. Now A₁ 1, B₁ 0, C₁ 1.";
    // The first stage's carry-in is the label by it, not the LED B₀ on the same rail.
    QTest::newRow("full adder, carry in")
        << &harness::subtractor4f << "Image5" << 1 << false << "Full adder FA₀"
        << QStringList{"A₀ B₀′ Cin → S₀ C₁", "0 0 0 → 0 0", "0 0 1 → 1 0",
                       "0 1 0 → 1 0",        "0 1 1 → 0 1", "1 0 0 → 1 0",
                       "▶ 1 0 1 → 0 1",      "1 1 0 → 0 1", "1 1 1 → 1 1"}
        << "Full adder FA₀ truth table, A₀, B₀′ and Cin to S₀ and C₁: 000 gives 00; 001 gives "
           "10; 010 gives 10; 011 gives 01; 100 gives 10; 101 gives 01 (now); 110 gives 01; "
           "111 gives 11. Now A₀ 1, B₀′ 0, Cin 1.";
    // The incrementer-decrementer's first carry-in is M itself, shown by its LED.
    QTest::newRow("full adder, mode")
        << &harness::addsub4f << "Image5" << 5 << true << "Full adder FA₀"
        << QStringList{"A₀ B₀′ M → S₀ C₁", "0 0 0 → 0 0", "0 0 1 → 1 0",
                       "0 1 0 → 1 0",      "0 1 1 → 0 1", "1 0 0 → 1 0",
                       "▶ 1 0 1 → 0 1",    "1 1 0 → 0 1", "1 1 1 → 1 1"}
        << "Full adder FA₀ truth table, A₀, B₀′ and M to S₀ and C₁: 000 gives 00; 001 gives "
           "10; 010 gives 10; 011 gives 01; 100 gives 10; 101 gives 01 (now); 110 gives 01; "
           "111 gives 11. Now A₀ 1, B₀′ 0, M 1.";
    // The AND of A₂ and the carry A₁·A₀ at A = 0011.
    QTest::newRow("and") << &harness::adder4fct << "Image4" << 3 << false << "AND₂ gate"
                         << QStringList{"A₂ C₂ → C₃", "0 0 → 0", "▶ 0 1 → 0", "1 0 → 0", "1 1 → 1"}
                         << "AND₂ gate truth table, A₂ and C₂ to C₃: 00 gives 0; 01 gives 0 "
                            "(now); 10 gives 0; 11 gives 1. Now A₂ 0, C₂ 1.";
    // The carry into bit 1 is A₀ itself: the wire is A₀'s.
    QTest::newRow("and, first") << &harness::adder4fct << "Image1" << 3 << false << "AND₁ gate"
                                << QStringList{"A₁ A₀ → C₂", "0 0 → 0", "0 1 → 0", "1 0 → 0",
                                               "▶ 1 1 → 1"}
                                << "AND₁ gate truth table, A₁ and A₀ to C₂: 00 gives 0; 01 "
                                   "gives 0; 10 gives 0; 11 gives 1 (now). Now A₁ 1, A₀ 1.";
    QTest::newRow("xor") << &harness::addsub4f << "Image9" << 0 << true << "XOR₀ gate"
                         << QStringList{"B₀ M → B₀′", "0 0 → 0", "0 1 → 1", "1 0 → 1", "▶ 1 1 → 0"}
                         << "XOR₀ gate truth table, B₀ and M to B₀′: 00 gives 0; 01 gives 1; "
                            "10 gives 1; 11 gives 0 (now). Now B₀ 1, M 1.";
    QTest::newRow("xor, sum") << &harness::adder4fct << "Image2" << 3 << false << "XOR₂ gate"
                              << QStringList{"A₂ C₂ → S₂", "0 0 → 0", "▶ 0 1 → 1", "1 0 → 1",
                                             "1 1 → 0"}
                              << "XOR₂ gate truth table, A₂ and C₂ to S₂: 00 gives 0; 01 "
                                 "gives 1 (now); 10 gives 1; 11 gives 0. Now A₂ 0, C₂ 1.";
    QTest::newRow("not") << &harness::subtractor4f << "Image9" << 0 << false << "NOT₀ gate"
                         << QStringList{"B₀ → B₀′", "0 → 1", "▶ 1 → 0"}
                         << "NOT₀ gate truth table, B₀ to B₀′: 0 gives 1; 1 gives 0 (now). "
                            "Now B₀ 1.";
    QTest::newRow("not, small") << &harness::adder4fct << "Image3" << 1 << false << "NOT₀ gate"
                                << QStringList{"A₀ → S₀", "0 → 1", "▶ 1 → 0"}
                                << "NOT₀ gate truth table, A₀ to S₀: 0 gives 1; 1 gives 0 "
                                   "(now). Now A₀ 1.";
}

void TestSignals::truthTables()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QString, gate);
    QFETCH(int, a);
    QFETCH(bool, m);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    QFETCH(QString, description);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        model.set(a, m);
        auto *picture = harness::control<widgets::Image>(window, gate);
        QVERIFY(picture != nullptr);
        // Hovering: the platform's tooltip event, with the views off.
        const QPoint at = picture->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        // Beside its gate, covering no other gate.
        const QWidget *tipWindow = nullptr;
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible()) {
                tipWindow = w;
            }
        }
        QVERIFY(tipWindow != nullptr);
        static const QRegularExpression gateName(
            QStringLiteral("^(Full adder|AND gate|XOR gate|NOT gate) "));
        for (const widgets::Image *other : window->findChildren<widgets::Image *>()) {
            const QRect at(other->mapToGlobal(QPoint(0, 0)), other->size());
            if (other != picture && gateName.match(other->accessibleName()).hasMatch()) {
                QVERIFY2(
                    !tipWindow->frameGeometry().intersects(at),
                    qPrintable(QStringLiteral("the table covers %1").arg(other->objectName())));
            }
        }
        const QString tip = QToolTip::text();
        QVERIFY2(tip.contains(QStringLiteral("<b>%1</b>").arg(title)), qPrintable(tip));
        QStringList shown = tooltipRows(tip);
        // The header row's cells are <th>.
        static const QRegularExpression header(QStringLiteral("<th>(.*?)</th>"));
        QStringList names;
        for (const QRegularExpressionMatch &h : header.globalMatch(tip)) {
            names.append(h.captured(1));
        }
        // An empty one before it, for the marker, and one between inputs and outputs.
        const qsizetype between = names.indexOf(QString(), 1);
        shown.prepend(names.mid(1, between - 1).join(u' ') + QStringLiteral(" → ") +
                      names.mid(between + 1).join(u' '));
        QCOMPARE(shown, rows);
        QToolTip::hideText();

        QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(readable != nullptr);
        QCOMPARE(readable->role(), QAccessible::Graphic);
        QCOMPARE(readable->text(QAccessible::Name), title);
        // Described as the screen reader reaches it.
        picture->setFocus(Qt::TabFocusReason);
        QCOMPARE(readable->text(QAccessible::Description), description);
    });
}

void TestSignals::keysWalkTheGates()
{
    const Circuit *circuit = &harness::adder4f;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        // From bit 0 up the carry chain, and back with Shift.
        QStringList walked;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(window, Qt::Key_T);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, (QStringList{"Image5", "Image4", "Image3", "Image2", "Image5"}));
        auto *tip = window->findChild<QLabel *>(QStringLiteral("laTruthTable"));
        QVERIFY(tip != nullptr && tip->isVisible());
        QVERIFY(tip->text().contains(QStringLiteral("<b>Full adder FA₀</b>")));
        QTest::keyClick(window, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Image2"));
        // The switch keys go on working; Escape closes the table first, then the window.
        QTest::keyClick(window, Qt::Key_0);
        QVERIFY(harness::lit(window, QStringLiteral("shLedA0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!tip->isVisible());
        QVERIFY(window->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    });
}

// Zoomed in for a projector, the table grows with the board; at the ordinary size and below
// it keeps the platform's tooltip size.
void TestSignals::tablesGrowWithTheZoom()
{
    const Circuit *circuit = &harness::adder4f;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        auto *zoom = window->findChild<windowing::Zoom *>();
        QVERIFY(zoom->setFactor(0.8));
        QTest::keyClick(window, Qt::Key_T);
        auto *tip = window->findChild<QLabel *>(QStringLiteral("laTruthTable"));
        QVERIFY(tip != nullptr && tip->isVisible());
        const int ordinary = tip->height();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(zoom->setFactor(0.5));
        QTest::keyClick(window, Qt::Key_T);
        QCOMPARE(tip->height(), ordinary);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(zoom->setFactor(1.25));
        QTest::keyClick(window, Qt::Key_T);
        QVERIFY(tip->isVisible());
        QVERIFY2(tip->height() > ordinary * 1.4,
                 qPrintable(QStringLiteral("%1 px high at 125 %, %2 px at 80 %")
                                .arg(tip->height())
                                .arg(ordinary)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        zoom->actualSize();
    });
}

void TestSignals::keyboardTableFollowsItsGate()
{
    const Circuit *circuit = &harness::adder4f;
    QLabel *tip = nullptr;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_T);
        auto *gate = qobject_cast<QWidget *>(QApplication::focusWidget());
        QCOMPARE(gate->objectName(), QStringLiteral("Image5"));
        tip = window->findChild<QLabel *>(QStringLiteral("laTruthTable"));
        QVERIFY(tip != nullptr && tip->isVisible());
        // Near its gate, where the pointer's table is (beside it, or the nearest place that
        // covers no other gate and no LED), and on the screen.
        const auto placed = [&] {
            const QRect at(gate->mapToGlobal(QPoint(0, 0)), gate->size());
            const QRect table = tip->frameGeometry();
            const bool beside =
                !table.intersects(at) && table.intersects(at.adjusted(-250, -250, 250, 250));
            // Laid out with the window, it would lose its size.
            return beside && tip->isVisible() && tip->size() == tip->sizeHint() &&
                   gate->screen()->availableGeometry().contains(table);
        };
        const auto marked = [&] {
            for (const QString &row : tooltipRows(tip->text())) {
                if (row.startsWith(u'▶')) {
                    return row.mid(1).trimmed();
                }
            }
            return QString();
        };
        QTRY_VERIFY(placed());
        // FA0 at A = 0000: A0 0, B0 1, Cin 0; a click on A0 moves the mark.
        QCOMPARE(marked(), QStringLiteral("0 1 0 → 1 0"));
        QTest::keyClick(window, Qt::Key_0);
        QCOMPARE(marked(), QStringLiteral("1 1 0 → 0 1"));
        // Zoom and full screen lay the gate out anew; the table goes with it.
        QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
        QTRY_VERIFY(placed());
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(window->isFullScreen());
        QTRY_VERIFY(placed());
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(!window->isFullScreen());
        QTRY_VERIFY(placed());
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        // At the foot of the screen it stays beside its gate, on the screen.
        const QRect room = window->screen()->availableGeometry();
        window->move(window->x(), room.bottom() - window->frameGeometry().height());
        QTRY_VERIFY(placed());
        // Closed as by the title bar, the gate keeping the focus.
        window->close();
    });
    QVERIFY(tip != nullptr);
    // The next showing is the plain window: no table, no gate with the focus.
    circuit->whileShown([&] {
        QVERIFY(!tip->isVisible());
        QVERIFY(!qobject_cast<widgets::Image *>(QApplication::focusWidget()));
    });
}

void TestSignals::windowDescriptionNamesTheViews()
{
    const Circuit *circuit = &harness::adder4f;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        const QString described = window->accessibleDescription();
        QVERIFY(described.contains(QStringLiteral("L shows the signal levels")));
        QTest::keyClick(window, Qt::Key_R); // nothing without the levels
        QCOMPARE(window->accessibleDescription(), described);
        QTest::keyClick(window, Qt::Key_L);
        QVERIFY(
            window->accessibleDescription().contains(QStringLiteral("Signal levels are shown")));
        QTest::keyClick(window, Qt::Key_R);
        QVERIFY(window->accessibleDescription().contains(
            QStringLiteral("The carry ripples one gate delay at a time.")));
        QTest::keyClick(window, Qt::Key_L);
        QCOMPARE(window->accessibleDescription(), described);
    });
}

// Stepped back through a change, the caption says where; the next showing, and the next change
// without the ripple, start without it.
void TestSignals::aCaptionEndsWithItsChange()
{
    const Circuit *circuit = &harness::subtractor4f;
    const auto caption = [circuit] {
        return circuit->window()->findChild<QLabel *>(QStringLiteral("laRipple"));
    };
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_L);
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        QTest::keyClick(window, Qt::Key_Left);
        QVERIFY(caption() != nullptr && caption()->isVisible());
        QVERIFY(caption()->text().endsWith(QStringLiteral(", paused")));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QVERIFY(viewOf(circuit)->levelsShown());
        QVERIFY(!caption()->isVisible());
        harness::clickSwitch(window, QStringLiteral("imSwitchA1"));
        QTest::keyClick(window, Qt::Key_Left);
        QVERIFY(caption()->isVisible());
        harness::clickSwitch(window, QStringLiteral("imSwitchA2"));
        QVERIFY(!caption()->isVisible());
    });
}

// The incrementer-decrementer's heading names the operation the grid shows: the one from
// before the click until the carry has rippled through, and again when stepped back.
void TestSignals::theHeadingWaitsWithTheGrid()
{
    const Circuit *circuit = &harness::addsub4f;
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        auto *heading = harness::control<QLabel>(window, QStringLiteral("laOperation"));
        auto *grid = harness::control<widgets::StringGrid>(window, circuit->grid);
        // A new showing keeps the heading of the last click, as the grid keeps its values.
        const QString first = heading->text();
        const QString adding = QStringLiteral("4 bits binary ADDITION:");
        const QString subtracting = QStringLiteral("4 bits binary SUBTRACTION:");
        QTest::keyClick(window, Qt::Key_L);
        QTest::keyClick(window, Qt::Key_R);
        HandClock clock(viewOf(circuit));
        const QStringList before = grid->shownCells();
        QTest::keyClick(window, Qt::Key_M);
        for (int step = 0; step < 20 && viewOf(circuit)->rippling(); ++step) {
            QCOMPARE(heading->text(), first);
            QCOMPARE(grid->shownCells(), before);
            clock.tick();
        }
        QVERIFY(!viewOf(circuit)->rippling());
        QCOMPARE(heading->text(), subtracting);
        QTest::keyClick(window, Qt::Key_Left);
        QCOMPARE(heading->text(), first);
        QCOMPARE(grid->shownCells(), before);
        QTest::keyClick(window, Qt::Key_End);
        QCOMPARE(heading->text(), subtracting);
        QTest::keyClick(window, Qt::Key_M);
        clock.settle();
        QCOMPARE(heading->text(), adding);
    });
}

// Every gate's table, walked with T at the screen's own size, covers no other gate and no
// LED, and is the only one up: the pointer's goes when the keyboard's comes, and back.
void TestSignals::tablesLeaveTheGatesAndLedsClear()
{
    QFETCH(const Circuit *, circuit);
    circuit->whileShown([&] {
        QWidget *window = circuit->window();
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QList<const QWidget *> kept;
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (w->property("signal").isValid() &&
                qobject_cast<const widgets::Image *>(w) == nullptr) {
                kept.append(w); // an LED
            } else if (const auto *image = qobject_cast<const widgets::Image *>(w);
                       image != nullptr && !image->accessibleName().isEmpty() &&
                       !image->accessibleName().startsWith(u"Switch")) {
                kept.append(w); // a gate
            }
        }
        QTest::keyClick(window, Qt::Key_T);
        auto *first = QApplication::focusWidget();
        auto *tip = window->findChild<QLabel *>(QStringLiteral("laTruthTable"));
        QVERIFY(tip != nullptr);
        for (int walked = 0; walked < 20; ++walked) {
            auto *gate = QApplication::focusWidget();
            QTRY_VERIFY(tip->isVisible());
            for (const QWidget *other : kept) {
                const QRect at(other->mapToGlobal(QPoint(0, 0)), other->size());
                QVERIFY2(other == gate || !tip->frameGeometry().intersects(at),
                         qPrintable(QStringLiteral("%1's table covers %2")
                                        .arg(gate->accessibleName(), other->accessibleName())));
            }
            QTest::keyClick(window, Qt::Key_T);
            if (QApplication::focusWidget() == first) {
                break;
            }
        }
        // The pointer resting on a gate: its table alone.
        auto *gate = qobject_cast<QWidget *>(QApplication::focusWidget());
        const QPoint at = gate->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, gate->mapToGlobal(at));
        QApplication::sendEvent(gate, &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(!tip->isVisible());
        QTest::keyClick(window, Qt::Key_T);
        QTRY_VERIFY(tip->isVisible());
        QVERIFY(!QToolTip::isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
    });
}

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
