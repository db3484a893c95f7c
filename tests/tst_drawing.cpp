// The schematic on the screen is the circuit that computes: the nets found from what each
// circuit window draws are checked for loose ends and dots and for the connections the
// window is built of, then simulated gate by gate for every input state and compared with
// the LEDs the window lights.
#include "harness/harness.h"

#include "levels/drawingof.h"
#include "schematic/netlist.h"
#include "schematic/simulation.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/wiring.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <optional>

using harness::Circuit;
using schematic::Netlist;

namespace {

// Members that must share a net, "Image5.Cin=0V": the window's list of connections. The
// pictures' functions are symmetric in their inputs, so only this tells an operand from a
// carry; the simulation tells the rest.
QStringList connections(const Circuit *circuit)
{
    // Circuits are told apart by address, so this must be the harness's own object. An entry names
    // a picture's pin, an LED or a supply on either side of "=". Carries run from Image5, the
    // lowest bit, to Image2 and shLedC. B is tied to 0001, so the circuit adds 1.
    if (circuit == &harness::adder4f) {
        return {"Image5.A=shLedA0",
                "Image5.B=shLedB0",
                "Image5.Cin=0V",
                "Image5.S=shLedS0",
                "Image5.Cout=Image4.Cin",
                "Image4.A=shLedA1",
                "Image4.B=shLedB1",
                "Image4.S=shLedS1",
                "Image4.Cout=Image3.Cin",
                "Image3.A=shLedA2",
                "Image3.B=shLedB2",
                "Image3.S=shLedS2",
                "Image3.Cout=Image2.Cin",
                "Image2.A=shLedA3",
                "Image2.B=shLedB3",
                "Image2.S=shLedS3",
                "Image2.Cout=shLedC",
                "shLedB0=+Vs",
                "shLedB1=0V",
                "shLedB2=0V",
                "shLedB3=0V"};
    }
    // No adders, supplies or B LEDs here. The carry runs through Image1, Image4 and Image7 to
    // shLedC, and on the way Image1.Y and Image4.Y also feed the pictures that drive shLedS2 and
    // shLedS3.
    if (circuit == &harness::adder4fct) {
        return {"Image3.A=shLedA0",  "Image3.Y=shLedS0",  "Image1.A=shLedA1",  "Image1.B=shLedA0",
                "Image5.A=shLedA1",  "Image5.B=shLedA0",  "Image5.Y=shLedS1",  "Image4.A=shLedA2",
                "Image4.B=Image1.Y", "Image2.A=shLedA2",  "Image2.B=Image1.Y", "Image2.Y=shLedS2",
                "Image7.A=shLedA3",  "Image7.B=Image4.Y", "Image6.A=shLedA3",  "Image6.B=Image4.Y",
                "Image6.Y=shLedS3",  "Image7.Y=shLedC"};
    }
    // Each B bit passes through a one-input picture before its adder, and the lowest Cin is +Vs
    // instead of 0V: the form of A + not B + 1. With B at 1, A=5 gives 5 + 14 + 1 = 20, which is
    // S=4 with Cout set.
    if (circuit == &harness::subtractor4f) {
        return {"Image9.A=shLedB0",
                "Image5.B=Image9.Y",
                "Image5.A=shLedA0",
                "Image5.Cin=+Vs",
                "Image5.S=shLedS0",
                "Image5.Cout=Image4.Cin",
                "Image8.A=shLedB1",
                "Image4.B=Image8.Y",
                "Image4.A=shLedA1",
                "Image4.S=shLedS1",
                "Image4.Cout=Image3.Cin",
                "Image7.A=shLedB2",
                "Image3.B=Image7.Y",
                "Image3.A=shLedA2",
                "Image3.S=shLedS2",
                "Image3.Cout=Image2.Cin",
                "Image6.A=shLedB3",
                "Image2.B=Image6.Y",
                "Image2.A=shLedA3",
                "Image2.S=shLedS3",
                "Image2.Cout=shLedCout",
                "shLedB0=+Vs",
                "shLedB1=0V",
                "shLedB2=0V",
                "shLedB3=0V"};
    }
    // Reached by any circuit not matched above, in these tests addsub4f. M feeds the second input
    // of Image9 to Image6 as well as the lowest Cin, so one level selects both the changed B and
    // the added 1.
    return {"Image9.A=shLedB0",
            "Image9.B=shLedM",
            "Image5.B=Image9.Y",
            "Image5.A=shLedA0",
            "Image5.Cin=shLedM",
            "Image5.S=shLedS0",
            "Image5.Cout=Image4.Cin",
            "Image8.A=shLedB1",
            "Image8.B=shLedM",
            "Image4.B=Image8.Y",
            "Image4.A=shLedA1",
            "Image4.S=shLedS1",
            "Image4.Cout=Image3.Cin",
            "Image7.A=shLedB2",
            "Image7.B=shLedM",
            "Image3.B=Image7.Y",
            "Image3.A=shLedA2",
            "Image3.S=shLedS2",
            "Image3.Cout=Image2.Cin",
            "Image6.A=shLedB3",
            "Image6.B=shLedM",
            "Image2.B=Image6.Y",
            "Image2.A=shLedA3",
            "Image2.S=shLedS3",
            "Image2.Cout=shLedCout",
            "shLedB0=+Vs",
            "shLedB1=0V",
            "shLedB2=0V",
            "shLedB3=0V"};
}

QString state(int a, bool m, bool hasM)
{
    // Four binary digits with leading zeros: a=5 with m set reads "A=0101 M=1". M is left out for
    // a circuit that has none.
    QString s = QStringLiteral("A=%1").arg(a, 4, 2, QLatin1Char('0'));
    return hasM ? s + QStringLiteral(" M=%1").arg(int(m)) : s;
}

// A drawing of wires in the wiring's notation, and labels "text x y" (a supply's text gives
// its level: +Vs 1, 0V 0).
schematic::Drawing drawn(const QStringList &wires, const QStringList &labels = {})
{
    schematic::Drawing drawing;
    for (const QString &line : wires) {
        // The lines must be valid notation, because the parsed element is taken without a check.
        drawing.wires.append(*schematic::WiringElement::parse(line));
    }
    for (const QString &label : labels) {
        // Exactly three words, so the text itself may not contain a space.
        const QStringList words = label.split(u' ');
        const QString &text = words[0];
        // The text serves as name too. "S 203 93" becomes a box 24 by 16 at (203, 93), 3 pixels
        // past a rail that ends at 200. A level of -1 marks a label that is no supply.
        drawing.labels.append({text, text, QRect(words[1].toInt(), words[2].toInt(), 24, 16),
                               text == u"+Vs"  ? 1
                               : text == u"0V" ? 0
                                               : -1});
    }
    return drawing;
}

} // namespace

// The tests take a fresh drawing from the window, or from drawn() for the faulty ones, and build
// the netlist from it. Structure is checked on the netlist alone; levels need a simulation on top
// of it.
class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    // Destroys the windows while the application object still exists, as widgets require.
    void cleanupTestCase() { windows.reset(); }
    void everyEndMeetsSomething_data() { harness::everyCircuit(); }
    void everyEndMeetsSomething();
    void dotsAreOnJunctions_data();
    void dotsAreOnJunctions();
    void connectionsAreTheCircuits_data() { harness::everyCircuit(); }
    void connectionsAreTheCircuits();
    void drawingComputesWhatTheLedsShow_data() { harness::everyCircuit(); }
    void drawingComputesWhatTheLedsShow();
    void faultyDrawingsAreReported_data();
    void faultyDrawingsAreReported();

private:
    // Built once and shared by all tests, which reach the windows through circuit->window(). A
    // state set in one test is therefore set on the same window that a later one reads.
    std::unique_ptr<harness::Windows> windows;
};

void TestDrawing::everyEndMeetsSomething()
{
    QFETCH(const Circuit *, circuit);
    const schematic::Drawing drawing = levels::drawingOf(circuit->window());
    const Netlist netlist = Netlist::of(drawing);
    // Joined into one string, so that a failure prints the places at fault and not just a count.
    QCOMPARE(netlist.danglingEnds().join(QStringLiteral("; ")), QString());
    QCOMPARE(netlist.unwired().join(QStringLiteral("; ")), QString());
    // Every switch of the window is found on its contacts, open.
    QCOMPARE(netlist.switches().size(), circuit->switches().size());
    // Nothing here moves a switch, so the windows must still be open on entry. This test is
    // declared ahead of the one that sets states through the model.
    for (const Netlist::Switch &s : netlist.switches()) {
        // s.blade is an index into the blades of this same drawing, so the two must stay together.
        QVERIFY2(!s.closedInDrawing, qPrintable(drawing.blades[s.blade].name));
    }
}

void TestDrawing::dotsAreOnJunctions_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    // The exact dots expected without a junction, in the order the netlist lists them, since the
    // joined texts are compared.
    QTest::addColumn<QStringList>("lonelyDots");
    QTest::newRow("TfAdder4f") << &harness::adder4f << QStringList();
    QTest::newRow("TfAdder4fCt") << &harness::adder4fct << QStringList();
    QTest::newRow("TfSubtractor4f") << &harness::subtractor4f << QStringList();
    // The window's wiring lists these three dots on the +Vs rail, with no branch.
    QTest::newRow("TfAddSub4f") << &harness::addsub4f
                                << QStringList{"D 11 214", "D 11 349", "D 11 481"};
}

void TestDrawing::dotsAreOnJunctions()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(QStringList, lonelyDots);
    const Netlist netlist = Netlist::of(levels::drawingOf(circuit->window()));
    // Expected empty for all four circuits; unlike the lonely dots, no exceptions are listed.
    QCOMPARE(netlist.junctionsWithoutDot().join(QStringLiteral("; ")), QString());
    QCOMPARE(netlist.lonelyDots().join(QStringLiteral("; ")),
             lonelyDots.join(QStringLiteral("; ")));
}

// What a drawing gets wrong is told, not drawn over: each list names the places at fault, and
// a drawing without the fault lists nothing.
void TestDrawing::faultyDrawingsAreReported_data()
{
    QTest::addColumn<QStringList>("wires");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("danglingEnds");
    // Names the branch and the line it ends on. Such an end still meets something, so danglingEnds
    // stays empty for it.
    QTest::addColumn<QString>("junctionsWithoutDot");
    // Whether the simulation finds a fault, which the structural lists do not tell: the shorted
    // drawing has no loose end and no missing dot.
    QTest::addColumn<bool>("shorted");
    // A rail from +Vs to an output S, with a branch up to an output T: every end meets a
    // label, and the branch its rail.
    const QStringList rail{"H 100 50 200"};
    // The branch covers y 60 to 102 and the rail y 100 to 102, so they overlap at x 120 to 122.
    // The dot "D 115 96" spans 115 to 126 and 96 to 107 and covers that crossing.
    const QStringList branch{"H 100 50 200", "V 120 60 103"};
    const QStringList labels{"+Vs 20 93", "S 203 93", "T 113 37"};
    QTest::newRow("sound") << (branch + QStringList{"D 115 96"}) << labels << QString() << QString()
                           << false;
    // With S gone, nothing is near the rail's right end at x 200; its left end still has +Vs.
    QTest::newRow("an end on nothing")
        << rail << QStringList{"+Vs 20 93"} << "H 100 50 200 at 200" << QString() << false;
    // The branch ends on the rail: without its dot the two are apart.
    QTest::newRow("a T without its dot")
        << branch << labels << QString() << "V 120 60 103 on H 100 50 200" << false;
    // 0V where T was: +Vs and 0V on one net.
    QTest::newRow("a short") << (branch + QStringList{"D 115 96"})
                             << QStringList{"+Vs 20 93", "S 203 93", "0V 113 37"} << QString()
                             << QString() << true;
}

void TestDrawing::faultyDrawingsAreReported()
{
    QFETCH(QStringList, wires);
    QFETCH(QStringList, labels);
    QFETCH(QString, danglingEnds);
    QFETCH(QString, junctionsWithoutDot);
    QFETCH(bool, shorted);
    const schematic::Drawing drawing = drawn(wires, labels);
    const Netlist netlist = Netlist::of(drawing);
    QCOMPARE(netlist.danglingEnds().join(QStringLiteral("; ")), danglingEnds);
    QCOMPARE(netlist.junctionsWithoutDot().join(QStringLiteral("; ")), junctionsWithoutDot);
    // Takes the drawing together with the netlist made from it, as the netlist refers to the
    // drawing's items by index.
    const schematic::Simulation simulation(drawing, netlist);
    // Checks just whether there are faults, not how they are worded.
    QCOMPARE(!simulation.faults().isEmpty(), shorted);
}

void TestDrawing::connectionsAreTheCircuits()
{
    QFETCH(const Circuit *, circuit);
    const schematic::Drawing drawing = levels::drawingOf(circuit->window());
    const Netlist netlist = Netlist::of(drawing);
    for (const QString &connection : connections(circuit)) {
        // Splits into the two members, so neither name may contain "=".
        const QStringList pair = connection.split(u'=');
        const int first = harness::netOf(drawing, netlist, pair[0]);
        const int second = harness::netOf(drawing, netlist, pair[1]);
        // Equality alone would let two names that were not found pass with the same negative
        // number. Testing the first is enough, as the second must equal it.
        QVERIFY2(first >= 0 && first == second,
                 qPrintable(QStringLiteral("%1 is on net %2, %3 on net %4")
                                .arg(pair[0], netlist.describe(first), pair[1],
                                     netlist.describe(second))));
    }
}

void TestDrawing::drawingComputesWhatTheLedsShow()
{
    QFETCH(const Circuit *, circuit);
    harness::Model model(*circuit);
    circuit->whileShown([&] {
        // Runs once with M off if the circuit has no M, otherwise twice: 16 or 32 states in all.
        for (int m = 0; m <= int(circuit->hasM); ++m) {
            for (int a = 0; a < 16; ++a) {
                model.set(a, m != 0);
                // Taken again for every state, because moving a switch moves its blade, and with
                // it which contacts the drawing joins.
                const schematic::Drawing drawing = levels::drawingOf(circuit->window());
                const Netlist netlist = Netlist::of(drawing);
                const schematic::Simulation sim(drawing, netlist);
                const QString where = state(a, m != 0, circuit->hasM);
                // Checked before the LEDs, so that a short is reported as such and not as a wrong
                // level. A failure returns from the lambda and skips the remaining states.
                QVERIFY2(sim.faults().isEmpty(),
                         qPrintable(where + QStringLiteral(": ") +
                                    sim.faults().join(QStringLiteral("; "))));
                for (const Netlist::Led &led : netlist.leds()) {
                    const QString name = drawing.leds[led.led].name;
                    // Empty if the simulation arrives at no level for the net. That counts as a
                    // failure even for a dark LED, so an undriven net cannot pass as 0.
                    const std::optional<bool> level = sim.level(led.net);
                    // Read from the window's own LED, which makes it independent of the netlist
                    // and the simulation.
                    const bool lit = harness::lit(circuit->window(), name);
                    QVERIFY2(level.has_value() && *level == lit,
                             qPrintable(QStringLiteral("%1: %2 on net %3 is %4, the drawing "
                                                       "computes %5")
                                            .arg(where, name, netlist.describe(led.net),
                                                 lit ? u"lit" : u"dark",
                                                 level ? QString::number(int(*level))
                                                       : QStringLiteral("nothing"))));
                }
            }
        }
    });
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
