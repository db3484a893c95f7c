/*
 * Tests the adder window whose circuit is reduced for the constant operand 1, together with the
 * memo that derives the reduction. The memo is checked for its text, for being passive and for
 * fitting without scroll bars. The arithmetic is checked by playing lists of clicks and comparing
 * LEDs and grid with written-out results. As B has no LEDs or grid row here, the LED strings hold
 * A, sum and carry, and the result is in row 2.
 */
#include "harness/harness.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <utility>

namespace {

const harness::Circuit &adder = harness::adder4fct;

} // namespace

class TestAdder4fCt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void derivationNeedsNoScrollBar();
    void derivationText();
    void edgeCases_data();
    void edgeCases();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAdder4fCt::creation()
{
    QWidget *w = adder.window();
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label8"))->text(), QStringLiteral("Cout"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label10"))->text(), QStringLiteral("+Vs"));
    auto *memo = harness::control<QPlainTextEdit>(w, QStringLiteral("edContraction"));
    QVERIFY(memo->isReadOnly());
    // Without a focus policy the memo takes the keyboard neither by Tab nor by a click.
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
}

// From the first showing on: the memo's text fits it, in the font the window settles on.
void TestAdder4fCt::derivationNeedsNoScrollBar()
{
    // The window has to be on screen for this check: in a hidden window isVisible() is false for
    // every child, so the test would pass whatever the text's size.
    adder.whileShown([] {
        auto *memo =
            harness::control<QPlainTextEdit>(adder.window(), QStringLiteral("edContraction"));
        QVERIFY(!memo->horizontalScrollBar()->isVisible());
        QVERIFY(!memo->verticalScrollBar()->isVisible());
    });
}

void TestAdder4fCt::derivationText()
{
    // Spelled in ASCII and mapped to code points here, independently of the window's code:
    // _i U+1D62, _0 U+2080, _1 U+2081, _+ U+208A, (+) U+2295, * U+00B7, ~A U+0100.
    const QStringList ascii{
        "1-bit addition general formulae:",
        "  S_i = A_i (+) B_i (+) C_i",
        "  C_i_+_1 = A_i*B_i + A_i*C_i + B_i*C_i",
        "For S_0, B_0 = 1 and C_0 = 0:",
        "  S_0 =  A_0 (+) 1 (+) 0 = ~A_0",
        "  C_1 = A_0*1 + A_0*0 + 1*0 = A_0",
        "For S_1 and following, B_i = 0:",
        "  S_i = A_i (+) 0 (+) C_i = A_i (+) C_i",
        "  C_i_+_1 = A_i*0 + A_i*C_i + 0*C_i =  A_i*C_i",
    };
    // No key is part of another and no replacement yields a new key, so the order of the entries
    // does not matter. Each code point fits one char16_t, which lets a single QChar carry it.
    const std::pair<const char *, char16_t> codes[] = {
        {"_i", 0x1D62},  {"_0", 0x2080}, {"_1", 0x2081}, {"_+", 0x208A},
        {"(+)", 0x2295}, {"*", 0x00B7},  {"~A", 0x0100},
    };
    QStringList expected;
    // Taken by value because the replacements edit the line in place. For example, C_i_+_1 loses
    // its three underscores and becomes C followed by the subscripts i, + and 1.
    for (QString line : ascii) {
        for (const auto &[from, to] : codes) {
            line.replace(QLatin1String(from), QString(QChar(to)));
        }
        expected.append(line);
    }
    auto *memo = harness::control<QPlainTextEdit>(adder.window(), QStringLiteral("edContraction"));
    // Comparing whole lists also pins the line count and the spacing: an extra line break at the
    // end of the memo would add an empty entry and fail.
    QCOMPARE(memo->toPlainText().split(u'\n'), expected);
}

void TestAdder4fCt::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    const QStringList all{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"};
    QTest::newRow("A0 only") << QStringList{"imSwitchA0"} << "1000 0100 0"
                             << "| 0| 0| 0| 1|   1|"
                             << "| 0| 0| 1| 0|   2|";
    QTest::newRow("1111") << all << "1111 0000 1"
                          << "| 1| 1| 1| 1|  15|"
                          << " 1| 0| 0| 0| 0|  16|";
    // The clicks are played in order, so the fifth one opens A3 again: A drops from 15 to 7, and 7
    // + 1 = 8 reads 0001 in the LEDs. The carry LED lit by 15 + 1 has to go dark, and the carry
    // cell has to be blank again.
    QTest::newRow("1111 then A3 open") << all + QStringList{"imSwitchA3"} << "1110 0001 0"
                                       << "| 0| 1| 1| 1|   7|"
                                       << "| 1| 0| 0| 0|   8|";
    // The carry from bit 0 stops at bit 1: 9 + 1 = 10, which reads 0101 lowest bit first.
    QTest::newRow("1001") << QStringList{"imSwitchA0", "imSwitchA3"} << "1001 0101 0"
                          << "| 1| 0| 0| 1|   9|"
                          << "| 1| 0| 1| 0|  10|";
    QTest::newRow("double click on A1") << QStringList{"imSwitchA1", "imSwitchA1"} << "0000 1000 0"
                                        << "| 0| 0| 0| 0|   0|"
                                        << "| 0| 0| 0| 1|   1|";
}

void TestAdder4fCt::edgeCases()
{
    // The names and types fetched must match the columns added in edgeCases_data, or Qt Test
    // aborts the run.
    QFETCH(QStringList, clicks);
    QFETCH(QString, leds);
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    // Captures by reference to reach the fetched values. A failing comparison returns from this
    // lambda, not from edgeCases itself.
    adder.whileShown([&] {
        for (const QString &image : clicks) {
            adder.click(image);
        }
        QCOMPARE(adder.leds(), leds);
        QCOMPARE(adder.row(1), row1);
        QCOMPARE(adder.row(2), row2);
    });
}

QTEST_MAIN(TestAdder4fCt)
#include "tst_adder4fct.moc"
