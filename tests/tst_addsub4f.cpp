/*
 * Tests the window that adds 1 to A or, with switch M closed, subtracts 1 from it. Table-driven
 * cases play a list of clicks and then compare LEDs, result row and complement row. A separate
 * test closes and reopens M within one showing, to see that the caption changes back and the
 * complement is blanked. LED strings hold A, B and result, lowest bit first, then the carry and M.
 */
#include "harness/harness.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

const harness::Circuit &addSub = harness::addsub4f;
const QString empty;
const QString addition = QStringLiteral("4 bits binary ADDITION:");
const QString subtraction = QStringLiteral("4 bits binary SUBTRACTION:");

QString operation()
{
    return harness::control<QLabel>(addSub.window(), QStringLiteral("laOperation"))->text();
}

// Row 4: column 1 and 6 never written, the two's complement bits only when decrementing.
QString complementRow(int value, bool shown)
{
    if (!shown) {
        return QStringLiteral("||||||");
    }
    QString bits = harness::binaryRow(value, 0);
    return u'|' + bits.left(bits.size() - 5) + u'|';
}

} // namespace

class TestAddSub4f : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void edgeCases_data();
    void edgeCases();
    void openingMAgainBlanksTheComplement();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAddSub4f::creation()
{
    QWidget *w = addSub.window();
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("laM"))->text(), QStringLiteral("M"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label9"))->text(), QStringLiteral("Cin"));
}

void TestAddSub4f::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<QString>("row3");
    QTest::addColumn<QString>("row4");
    const QStringList all{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"};
    QTest::newRow("1111 + 1") << all << "1111 1000 0000 10"
                              << " 1| 0| 0| 0| 0|  16|"
                              << "||||||";
    // Below zero the four bits wrap to 1111 and the decimal cell shows -1. The complement row then
    // gives the magnitude, 0001. The carry LED is dark here, while the subtractions with a result
    // of 0 or more light it.
    QTest::newRow("0000 - 1") << QStringList{"imSwitchM"} << "0000 1000 1111 01"
                              << "| 1| 1| 1| 1|  -1|"
                              << "| 0| 0| 0| 1||";
    QTest::newRow("0001 - 1") << QStringList{"imSwitchA0", "imSwitchM"} << "1000 1000 0000 11"
                              << "| 0| 0| 0| 0|   0|"
                              << "| 0| 0| 0| 0||";
    // The complement is shown for positive results too: 5 - 1 = 4 is 0100, whose two's complement
    // is 16 - 4 = 12, or 1100. The carry LED is lit, yet the carry cell stays blank when
    // subtracting.
    QTest::newRow("0101 - 1") << QStringList{"imSwitchA0", "imSwitchA2", "imSwitchM"}
                              << "1010 1000 0010 11"
                              << "| 0| 1| 0| 0|   4|"
                              << "| 1| 1| 0| 0||";
    QTest::newRow("1111 - 1") << all + QStringList{"imSwitchM"} << "1111 1000 0111 11"
                              << "| 1| 1| 1| 0|  14|"
                              << "| 0| 0| 1| 0||";
    QTest::newRow("M on and off") << QStringList{"imSwitchA1", "imSwitchM", "imSwitchM"}
                                  << "0100 1000 1100 00"
                                  << "| 0| 0| 1| 1|   3|"
                                  << "||||||";
}

void TestAddSub4f::edgeCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, leds);
    QFETCH(QString, row3);
    QFETCH(QString, row4);
    addSub.whileShown([&] {
        for (const QString &image : clicks) {
            addSub.click(image);
        }
        QCOMPARE(addSub.leds(), leds);
        QCOMPARE(addSub.row(3), row3);
        QCOMPARE(addSub.row(4), row4);
        QCOMPARE(addSub.row(2), harness::binaryRow(1, 1, &empty));
        // The column comes before the row here: these are the carry cells of A and B. Read the
        // other way round, the second would be A's highest bit, which is not blank for 1111.
        QCOMPARE(harness::cell(addSub.window(), addSub.grid, 1, 1), QString());
        QCOMPARE(harness::cell(addSub.window(), addSub.grid, 1, 2), QString());
    });
}

void TestAddSub4f::openingMAgainBlanksTheComplement()
{
    addSub.whileShown([] {
        addSub.click(QStringLiteral("imSwitchA2"));
        addSub.click(QStringLiteral("imSwitchM"));
        // A2 alone makes A = 4, and 4 - 1 = 3 is 0011, whose two's complement is 1101, or 13.
        QCOMPARE(addSub.row(4), complementRow(13, true));
        QCOMPARE(operation(), subtraction);
        auto *caption = harness::control<QLabel>(addSub.window(), QStringLiteral("laOperation"));
        // Checked while the longer of the two captions is showing, so that it is not cut off.
        QVERIFY(caption->width() >= caption->sizeHint().width());
        addSub.click(QStringLiteral("imSwitchM"));
        QCOMPARE(addSub.row(4), complementRow(0, false));
        QCOMPARE(operation(), addition);
        // With M open again the same A is incremented: 4 + 1 = 5.
        QCOMPARE(addSub.row(3), harness::binaryRow(5, 5, &empty));
    });
}

QTEST_MAIN(TestAddSub4f)
#include "tst_addsub4f.moc"
