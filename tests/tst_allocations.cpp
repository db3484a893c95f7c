// The gate-level evaluation, the status updates and the switch-name match allocate
// nothing: every malloc of the process is counted.
#include "harness/allocations.h"

#include "common/gates.h"
#include "display/board.h"
#include "widgets/image.h"
#include "widgets/scale.h"
#include "widgets/shape.h"

#include <QTest>

#include <array>

using display::TSwitchData;

class TestAllocations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Skipping in initTestCase skips the whole class, since comparisons with zero prove
        // nothing when nothing is counted.
        if (!allocationsCounted()) {
            QSKIP("allocations are not counted under a sanitizer");
        }
        widgets::Scale::setDefaultFactor(1.0);
    }
    void counterSeesAllocations();
    void adderChainAndStatusUpdates();
    void switchNameMatch();
    void unchangedLedsAndSwitches();
};

// Guards the other tests: with a counter that stood still, their comparisons with zero would pass
// whatever the code did.
void TestAllocations::counterSeesAllocations()
{
    const std::size_t before = allocationCount();
    const auto *object = new QObject; // the object and its private part
    // Read before the delete and the check, so neither can affect the difference.
    const std::size_t during = allocationCount();
    delete object;
    QVERIFY(during - before >= 2);
}

void TestAllocations::adderChainAndStatusUpdates()
{
    // Built before the first count, so that its own storage is left out. Entry 4 is the lowest bit
    // of B, which makes B = 1.
    common::TStatus status(13, false);
    status[4] = true;
    const std::size_t before = allocationCount();
    for (int a = 0; a < 16; ++a) {
        for (int i = 0; i < 4; ++i) {
            // Puts bit i of a in entry i: a = 6 gives 0, 1, 1, 0.
            status[i] = (a >> i) & 1;
        }
        // The two flags take all four combinations within the first four values of a: 0 sets both,
        // 1 neither, 2 the first and 3 the second.
        common::RippleCarry(status, a % 2 == 0, a % 3 == 0);
        const common::TWord complement =
            common::TwosComplement({status[11], status[10], status[9], status[8]});
        // Makes use of the complement; the next round overwrites the entry.
        status[0] = status[0] != complement[3];
    }
    QCOMPARE(allocationCount() - before, std::size_t(0));
}

void TestAllocations::switchNameMatch()
{
    // Near misses of SwitchA0, differing in digit, case or length. What is checked is the cost of
    // comparing names, not which entry is chosen.
    static constexpr std::array<TSwitchData, 4> table{{
        {u"SwitchA1", 378, 400, 380},
        {u"undef", -1, -1, -1},
        {u"switchA0", 1, 1, 1},
        {u"SwitchA", 2, 2, 2},
    }};
    widgets::Image image;
    image.setObjectName(QStringLiteral("imSwitchA0"));
    widgets::Shape blade;
    widgets::Shape handle;
    const std::size_t before = allocationCount();
    display::PositionSwitch(table, &image, &blade, &handle, true);
    QCOMPARE(allocationCount() - before, std::size_t(0));
}

void TestAllocations::unchangedLedsAndSwitches()
{
    static constexpr std::array<TSwitchData, 1> table{{{u"SwitchA0", 512, 534, 514}}};
    widgets::Image image;
    image.setObjectName(QStringLiteral("imSwitchA0"));
    widgets::Shape blade;
    widgets::Shape handle;
    widgets::Shape led;
    const display::TSwitches switches{{&image, &blade, &handle}};
    const display::TLeds leds{&led};
    const common::TStatus closed{true};
    // The first pass brings the widgets to the closed state and may allocate. The second repeats
    // the same state and has to manage without.
    display::DisplaySwitches(table, switches, closed);
    display::DisplayLeds(leds, closed);
    const std::size_t before = allocationCount();
    display::DisplaySwitches(table, switches, closed);
    display::DisplayLeds(leds, closed);
    QCOMPARE(allocationCount() - before, std::size_t(0));
}

QTEST_MAIN(TestAllocations)
#include "tst_allocations.moc"
