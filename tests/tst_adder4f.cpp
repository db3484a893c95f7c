/*
 * Clicks the switches of the four-bit adder window and compares its LEDs and grid rows with
 * hand-written expectations. Each data row gives a list of clicks and the state they should lead
 * to; edgeCases plays the clicks in order during one showing and reads the window once at the end.
 * The rows assume that a showing starts with the switches open. The windows are built once and
 * shared by the test functions.
 */
#include "harness/harness.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

const harness::Circuit &adder = harness::adder4f;

} // namespace

class TestAdder4f : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void edgeCases_data();
    void edgeCases();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAdder4f::creation()
{
    QWidget *w = adder.window();
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label8"))->text(), QStringLiteral("Cout"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label11"))->text(), QStringLiteral("Cin"));
}

// LED strings list A, B, sum and carry, lowest bit first, while grid rows run from carry to lowest
// bit and end in the decimal value. So 11 is 1101 in the LEDs but 1| 0| 1| 1 in the grid.
void TestAdder4f::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row3");
    QTest::newRow("A0 only") << QStringList{"imSwitchA0"} << "1000 1000 0100 0"
                             << "| 0| 0| 0| 1|   1|"
                             << "| 0| 0| 1| 0|   2|";
    // The carry runs through all four bits: 15 + 1 = 16 leaves the sum dark, and the grid's carry
    // cell, blank in the other cases, holds a 1.
    QTest::newRow("1111") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"}
                          << "1111 1000 0000 1"
                          << "| 1| 1| 1| 1|  15|"
                          << " 1| 0| 0| 0| 0|  16|";
    QTest::newRow("1011") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA3"}
                          << "1101 1000 0011 0"
                          << "| 1| 0| 1| 1|  11|"
                          << "| 1| 1| 0| 0|  12|";
    // The second click undoes the first, so A is 0 again and the result is 0 + 1 = 1.
    QTest::newRow("double click on A2")
        << QStringList{"imSwitchA2", "imSwitchA2"} << "0000 1000 1000 0"
        << "| 0| 0| 0| 0|   0|"
        << "| 0| 0| 0| 1|   1|";
}

void TestAdder4f::edgeCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, leds);
    QFETCH(QString, row1);
    QFETCH(QString, row3);
    adder.whileShown([&] {
        for (const QString &image : clicks) {
            adder.click(image);
        }
        QCOMPARE(adder.leds(), leds);
        QCOMPARE(adder.row(1), row1);
        // B is the constant 1, so its row is the same for each case and needs no data column.
        QCOMPARE(adder.row(2), QStringLiteral("| 0| 0| 0| 1|   1|"));
        QCOMPARE(adder.row(3), row3);
    });
}

QTEST_MAIN(TestAdder4f)
#include "tst_adder4f.moc"
