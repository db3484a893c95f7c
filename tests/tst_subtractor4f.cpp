/*
 * Checks the four-bit decrementer's window in two ways: its fixed captions, and the grid after a
 * series of switch clicks. The windows are built once for the whole run and shared by the tests,
 * while each data row carries its own clicks and the cell texts expected after them.
 */
#include "harness/harness.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <utility>

namespace {

const harness::Circuit &subtractor = harness::subtractor4f;

} // namespace

class TestSubtractor4f : public QObject {
    Q_OBJECT
private slots:
    // Must come before any test, since both reach the circuit's window through the shared harness
    // entry.
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void edgeCases_data();
    void edgeCases();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestSubtractor4f::creation()
{
    QWidget *w = subtractor.window();
    // Only the first element spells out std::pair; the braced ones after it take their type from
    // it.
    for (const auto &[label, text] :
         {std::pair{"Label8", "Cout"}, {"Label9", "Cin"}, {"Label11", "0V"}, {"Label12", "+Vs"}}) {
        QCOMPARE(harness::control<QLabel>(w, QLatin1String(label))->text(), QLatin1String(text));
    }
}

// Expected values count from A = 0000. Row 3 is A - 1 in four bits, then in decimal; row 4 is its
// two's complement, 16 minus row 3, modulo 16.
void TestSubtractor4f::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("row3");
    QTest::addColumn<QString>("row4");
    QTest::addColumn<QString>("decimals");
    QTest::newRow("0001: zero, its complement zero")
        << QStringList{"imSwitchA0"} << " 0| 0| 0| 0|   0|"
        << " 0| 0| 0| 0||"
        << "   1|   1|   0";
    // The second click undoes the first. 0 - 1 gives 1111, shown as -1, with complement 0001.
    QTest::newRow("back to 0000") << QStringList{"imSwitchA0", "imSwitchA0"} << " 1| 1| 1| 1|  -1|"
                                  << " 0| 0| 0| 1||"
                                  << "   0|   1|  -1";
    QTest::newRow("1111") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"}
                          << " 1| 1| 1| 0|  14|"
                          << " 0| 0| 1| 0||"
                          << "  15|   1|  14";
    // 10 - 1 = 9 is 1001, and 16 - 9 = 7 gives 0111.
    QTest::newRow("1010") << QStringList{"imSwitchA1", "imSwitchA3"} << " 1| 0| 0| 1|   9|"
                          << " 0| 1| 1| 1||"
                          << "  10|   1|   9";
    QTest::newRow("0101, positive, complement still shown")
        << QStringList{"imSwitchA0", "imSwitchA2"} << " 0| 1| 0| 0|   4|"
        << " 1| 1| 0| 0||"
        << "   5|   1|   4";
}

void TestSubtractor4f::edgeCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, row3);
    QFETCH(QString, row4);
    QFETCH(QString, decimals);
    // A failing QCOMPARE returns from this lambda only, not from the test function.
    subtractor.whileShown([&] {
        for (const QString &image : clicks) {
            subtractor.click(image);
        }
        QCOMPARE(subtractor.row(3), row3);
        QCOMPARE(subtractor.row(4), row4);
        QCOMPARE(QStringList({harness::cell(subtractor.window(), subtractor.grid, 5, 1),
                              harness::cell(subtractor.window(), subtractor.grid, 5, 2),
                              harness::cell(subtractor.window(), subtractor.grid, 5, 3)})
                     .join(u'|'),
                 decimals);
        // The same for every data row, whatever A is, so these have no column.
        QCOMPARE(subtractor.row(2), harness::binaryRow(1, 1));
        QCOMPARE(harness::cell(subtractor.window(), subtractor.grid, 5, 4), QString());
    });
}

QTEST_MAIN(TestSubtractor4f)
#include "tst_subtractor4f.moc"
