#include "harness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>

using harness::cell;
using harness::lit;
using harness::top;

namespace {

const QString button = QStringLiteral("btSubtractor1h");
const QString name = QStringLiteral("TfAdder4f");

QWidget *adder()
{
    return harness::window(name);
}

// Sets A by clicking the switches that differ from the current value.
void setA(int &current, int wanted)
{
    for (int bit = 0; bit < 4; ++bit) {
        if (((current ^ wanted) >> bit) & 1) {
            harness::clickSwitch(adder(), QStringLiteral("imSwitchA%1").arg(bit));
        }
    }
    current = wanted;
}

QString bits(int row)
{
    QString text;
    for (int column = 1; column <= 6; ++column) {
        text += cell(adder(), QStringLiteral("sgAdd"), column, row) + u'|';
    }
    return text;
}

QString pad(int value)
{
    return QStringLiteral("%1").arg(value, 4);
}

QString row(const QString &fifth, int value, int width4)
{
    QString text = fifth + u'|';
    for (int bit = 3; bit >= 0; --bit) {
        text += ((value >> bit) & 1 ? QStringLiteral(" 1") : QStringLiteral(" 0")) + u'|';
    }
    return text + pad(width4) + u'|';
}

// LEDs A0-A3, B0-B3, S0-S3, C as a string of 0/1.
QString leds()
{
    QString state;
    for (const char *group : {"A", "B", "S"}) {
        for (int bit = 0; bit < 4; ++bit) {
            state += lit(adder(), QStringLiteral("shLed%1%2").arg(QLatin1String(group)).arg(bit))
                         ? u'1'
                         : u'0';
        }
        state += u' ';
    }
    return state + (lit(adder(), QStringLiteral("shLedC")) ? u'1' : u'0');
}

QString ledsFor(int a)
{
    const int s = (a + 1) & 15;
    QString state;
    for (int v : {a, 1, s}) {
        for (int bit = 0; bit < 4; ++bit) {
            state += (v >> bit) & 1 ? u'1' : u'0';
        }
        state += u' ';
    }
    return state + (a == 15 ? u'1' : u'0');
}

const int restTops[4] = {512, 378, 246, 112};

void checkSwitches(int a)
{
    for (int bit = 0; bit < 4; ++bit) {
        const int drop = (a >> bit) & 1 ? 10 : 0;
        const QString n = QStringLiteral("SwitchA%1").arg(bit);
        QCOMPARE(top(adder(), QStringLiteral("im") + n), restTops[bit] + drop);
        QCOMPARE(top(adder(), QStringLiteral("sh") + n + u'a'), restTops[bit] + 22 + drop);
        QCOMPARE(top(adder(), QStringLiteral("sh") + n + u'b'), restTops[bit] + 2 + drop);
    }
}

} // namespace

class TestAdder4f : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void firstShowing();
    void everyValue();
    void edgeCases_data();
    void edgeCases();
    void reopeningResetsSwitchesButKeepsTheGrid();
    void titleBarCloseIsLikeClose();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAdder4f::creation()
{
    auto *w = qobject_cast<QDialog *>(adder());
    QCOMPARE(w->windowTitle(), QStringLiteral("4-bit incrementer"));
    QCOMPARE(w->size(), QSize(1308, 753));
    QCOMPARE(w->pos(), QPoint(70, 20));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (int bit = 0; bit < 4; ++bit) {
        const QString digit(QChar(0x2080 + bit));
        for (const char *letter : {"A", "B", "S"}) {
            auto *label = harness::control<QLabel>(
                w, QStringLiteral("la%1%2").arg(QLatin1String(letter)).arg(bit));
            QCOMPARE(label->text(), QLatin1String(letter) + digit);
        }
    }
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label8"))->text(), QStringLiteral("Cout"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label11"))->text(), QStringLiteral("Cin"));
}

void TestAdder4f::firstShowing()
{
    harness::whileShown(button, name, [] {
        QCOMPARE(leds(), QStringLiteral("0000 1000 1000 0"));
        checkSwitches(0);
        QCOMPARE(cell(adder(), QStringLiteral("sgAdd"), 6, 0), QStringLiteral(" Dec "));
        QCOMPARE(cell(adder(), QStringLiteral("sgAdd"), 0, 1), QStringLiteral("Number 1"));
        QCOMPARE(cell(adder(), QStringLiteral("sgAdd"), 0, 2), QStringLiteral("Number 2"));
        QCOMPARE(cell(adder(), QStringLiteral("sgAdd"), 0, 3), QStringLiteral("Result"));
        QCOMPARE(bits(1), row(QString(), 0, 0));
        QCOMPARE(bits(2), row(QString(), 1, 1));
        QCOMPARE(bits(3), row(QString(), 1, 1));
    });
}

void TestAdder4f::everyValue()
{
    // Walk all 16 values in Gray-code order, one click each, and back to 0.
    harness::whileShown(button, name, [] {
        int a = 0;
        for (int step = 1; step <= 16; ++step) {
            const int wanted = (step ^ (step >> 1)) & 15;
            setA(a, wanted);
            const int sum = a + 1;
            QCOMPARE(leds(), ledsFor(a));
            checkSwitches(a);
            QCOMPARE(bits(1), row(QString(), a, a));
            QCOMPARE(bits(2), row(QString(), 1, 1));
            QCOMPARE(bits(3), row(sum > 15 ? QStringLiteral(" 1") : QString(), sum & 15, sum));
        }
    });
}

void TestAdder4f::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row3");
    QTest::newRow("A0 only") << QStringList{"imSwitchA0"} << "1000 1000 0100 0"
                             << "| 0| 0| 0| 1|   1|" << "| 0| 0| 1| 0|   2|";
    QTest::newRow("1111") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"}
                          << "1111 1000 0000 1" << "| 1| 1| 1| 1|  15|"
                          << " 1| 0| 0| 0| 0|  16|";
    QTest::newRow("1011") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA3"}
                          << "1101 1000 0011 0" << "| 1| 0| 1| 1|  11|" << "| 1| 1| 0| 0|  12|";
    QTest::newRow("double click on A2") << QStringList{"imSwitchA2", "imSwitchA2"}
                                        << "0000 1000 1000 0" << "| 0| 0| 0| 0|   0|"
                                        << "| 0| 0| 0| 1|   1|";
}

void TestAdder4f::edgeCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, leds);
    QFETCH(QString, row1);
    QFETCH(QString, row3);
    harness::whileShown(button, name, [&] {
        for (const QString &image : clicks) {
            harness::clickSwitch(adder(), image);
        }
        QCOMPARE(::leds(), leds);
        QCOMPARE(bits(1), row1);
        QCOMPARE(bits(2), QStringLiteral("| 0| 0| 0| 1|   1|"));
        QCOMPARE(bits(3), row3);
    });
}

void TestAdder4f::reopeningResetsSwitchesButKeepsTheGrid()
{
    harness::whileShown(button, name, [] {
        harness::clickSwitch(adder(), QStringLiteral("imSwitchA0"));
        harness::clickSwitch(adder(), QStringLiteral("imSwitchA2"));
    });
    harness::whileShown(button, name, [] {
        QCOMPARE(leds(), QStringLiteral("0000 1000 1000 0"));
        checkSwitches(0);
        QCOMPARE(bits(1), row(QString(), 5, 5));
        QCOMPARE(bits(3), row(QString(), 6, 6));
        // The next click starts from the reset state.
        harness::clickSwitch(adder(), QStringLiteral("imSwitchA1"));
        QCOMPARE(bits(1), row(QString(), 2, 2));
        QCOMPARE(leds(), ledsFor(2));
    });
}

void TestAdder4f::titleBarCloseIsLikeClose()
{
    auto *w = qobject_cast<QDialog *>(adder());
    bool closedByTitleBar = false;
    harness::whileShown(button, name, [&] {
        harness::clickSwitch(w, QStringLiteral("imSwitchA3"));
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        closedByTitleBar = close.isAccepted() && !w->isVisible();
        // Shown again by the helper's Close click would be wrong; show it to let it close.
        w->show();
    });
    QVERIFY(closedByTitleBar);
    QVERIFY(harness::window(QStringLiteral("TfIncDec"))->isVisible());
    QCOMPARE(bits(1), row(QString(), 8, 8));
}

QTEST_MAIN(TestAdder4f)
#include "tst_adder4f.moc"
