#include "harness.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>
#include <utility>

namespace {

const harness::Circuit subtractor{
    "btSubtractor4f", "TfSubtractor4f",    "sgSub", 5, {"A", "B", "S"},
    {"shLedCout"},    {512, 378, 246, 112}};

// Row 4: the two's complement bits, and column 5 never written.
QString complementRow(int value)
{
    QString text = harness::binaryRow(value, 0);
    return text.left(text.size() - 5) + u'|';
}

} // namespace

class TestSubtractor4f : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void firstShowing();
    void everyValue_data();
    void everyValue();
    void edgeCases_data();
    void edgeCases();
    void reopeningResetsSwitchesButKeepsTheGrid();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestSubtractor4f::creation()
{
    auto *w = qobject_cast<QDialog *>(subtractor.window());
    harness::checkFrame(w, QStringLiteral("4-bit decrementer"), QSize(1383, 768), QPoint(50, 10),
                        false);
    harness::checkBitCaptions(w, subtractor.ledGroups);
    for (const auto &[label, text] :
         {std::pair{"Label8", "Cout"}, {"Label9", "Cin"}, {"Label11", "0V"}, {"Label12", "+Vs"}}) {
        QCOMPARE(harness::control<QLabel>(w, QLatin1String(label))->text(), QLatin1String(text));
    }
}

void TestSubtractor4f::firstShowing()
{
    subtractor.whileShown([] {
        QCOMPARE(subtractor.leds(), QStringLiteral("0000 1000 1111 0"));
        harness::checkSwitchTops(subtractor.window(), subtractor.restTops, 0);
        QCOMPARE(harness::gridRow(subtractor.window(), subtractor.grid, 0, 0, 5),
                 QStringLiteral("||||| DEC |"));
        QCOMPARE(harness::gridRow(subtractor.window(), subtractor.grid, 1, 0, 0),
                 QStringLiteral("Number 1|"));
        QCOMPARE(harness::gridRow(subtractor.window(), subtractor.grid, 2, 0, 0),
                 QStringLiteral("Number 2|"));
        QCOMPARE(harness::gridRow(subtractor.window(), subtractor.grid, 3, 0, 0),
                 QStringLiteral("Result|"));
        QCOMPARE(harness::cell(subtractor.window(), subtractor.grid, 0, 4),
                 QStringLiteral(u"2\u2019s complement"));
        QCOMPARE(subtractor.row(1), harness::binaryRow(0, 0));
        QCOMPARE(subtractor.row(2), harness::binaryRow(1, 1));
        QCOMPARE(subtractor.row(3), harness::binaryRow(15, -1));
        QCOMPARE(subtractor.row(4), complementRow(1));
    });
}

void TestSubtractor4f::everyValue_data()
{
    QTest::addColumn<int>("a");
    for (int a = 0; a < 16; ++a) {
        QTest::addRow("A=%d", a) << a;
    }
}

void TestSubtractor4f::everyValue()
{
    QFETCH(int, a);
    subtractor.whileShown([a] {
        int current = 0;
        harness::setA(subtractor.window(), current, a);
        const int s = (a + 15) & 15;
        const bool positive = a >= 1;
        QCOMPARE(subtractor.leds(), harness::lowFirst(a) + QStringLiteral(" 1000 ") +
                                        harness::lowFirst(s) + u' ' + (positive ? u'1' : u'0'));
        harness::checkSwitchTops(subtractor.window(), subtractor.restTops, a);
        QCOMPARE(subtractor.row(1), harness::binaryRow(a, a));
        QCOMPARE(subtractor.row(2), harness::binaryRow(1, 1));
        QCOMPARE(subtractor.row(3), harness::binaryRow(s, a - 1));
        QCOMPARE(subtractor.row(4), complementRow((16 - s) & 15));
    });
}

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
    QTest::newRow("back to 0000") << QStringList{"imSwitchA0", "imSwitchA0"} << " 1| 1| 1| 1|  -1|"
                                  << " 0| 0| 0| 1||"
                                  << "   0|   1|  -1";
    QTest::newRow("1111") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"}
                          << " 1| 1| 1| 0|  14|"
                          << " 0| 0| 1| 0||"
                          << "  15|   1|  14";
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
        QCOMPARE(subtractor.row(2), harness::binaryRow(1, 1));
        QCOMPARE(harness::cell(subtractor.window(), subtractor.grid, 5, 4), QString());
    });
}

void TestSubtractor4f::reopeningResetsSwitchesButKeepsTheGrid()
{
    subtractor.whileShown([] {
        subtractor.click(QStringLiteral("imSwitchA0"));
        subtractor.click(QStringLiteral("imSwitchA2"));
    });
    subtractor.whileShown([] {
        QCOMPARE(subtractor.leds(), QStringLiteral("0000 1000 1111 0"));
        harness::checkSwitchTops(subtractor.window(), subtractor.restTops, 0);
        QCOMPARE(subtractor.row(1), harness::binaryRow(5, 5));
        QCOMPARE(subtractor.row(3), harness::binaryRow(4, 4));
        QCOMPARE(subtractor.row(4), complementRow(12));
        subtractor.click(QStringLiteral("imSwitchA3"));
        QCOMPARE(subtractor.row(3), harness::binaryRow(7, 7));
    });
}

QTEST_MAIN(TestSubtractor4f)
#include "tst_subtractor4f.moc"
