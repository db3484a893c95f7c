#include "harness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

const harness::Circuit adder{"btSubtractor1h", "TfAdder4f",         "sgAdd", 6, {"A", "B", "S"},
                             {"shLedC"},       {512, 378, 246, 112}};
const QString empty;
const QString one = QStringLiteral(" 1");

QString ledsFor(int a)
{
    return harness::lowFirst(a) + QStringLiteral(" 1000 ") + harness::lowFirst(a + 1) + u' ' +
           (a == 15 ? u'1' : u'0');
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
    void activation_data();
    void activation();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAdder4f::creation()
{
    auto *w = qobject_cast<QDialog *>(adder.window());
    harness::checkFrame(w, QStringLiteral("4-bit incrementer"), QSize(1308, 753), QPoint(70, 20),
                        false);
    harness::checkBitCaptions(w, adder.ledGroups);
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label8"))->text(), QStringLiteral("Cout"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label11"))->text(), QStringLiteral("Cin"));
}

void TestAdder4f::firstShowing()
{
    adder.whileShown([] {
        QCOMPARE(adder.leds(), QStringLiteral("0000 1000 1000 0"));
        harness::checkSwitchTops(adder.window(), adder.restTops, 0);
        QCOMPARE(harness::gridRow(adder.window(), adder.grid, 0, 0, 6),
                 QStringLiteral("|||||| Dec |"));
        QCOMPARE(harness::gridRow(adder.window(), adder.grid, 1, 0, 0),
                 QStringLiteral("Number 1|"));
        QCOMPARE(harness::gridRow(adder.window(), adder.grid, 2, 0, 0),
                 QStringLiteral("Number 2|"));
        QCOMPARE(harness::gridRow(adder.window(), adder.grid, 3, 0, 0), QStringLiteral("Result|"));
        QCOMPARE(adder.row(1), harness::binaryRow(0, 0, &empty));
        QCOMPARE(adder.row(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(adder.row(3), harness::binaryRow(1, 1, &empty));
    });
}

void TestAdder4f::everyValue()
{
    // All 16 values in Gray-code order, one click each, ending back at 0000.
    adder.whileShown([] {
        int a = 0;
        for (int step = 1; step <= 16; ++step) {
            harness::setA(adder.window(), a, (step ^ (step >> 1)) & 15);
            const int sum = a + 1;
            QCOMPARE(adder.leds(), ledsFor(a));
            harness::checkSwitchTops(adder.window(), adder.restTops, a);
            QCOMPARE(adder.row(1), harness::binaryRow(a, a, &empty));
            QCOMPARE(adder.row(2), harness::binaryRow(1, 1, &empty));
            QCOMPARE(adder.row(3), harness::binaryRow(sum, sum, sum > 15 ? &one : &empty));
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
                             << "| 0| 0| 0| 1|   1|"
                             << "| 0| 0| 1| 0|   2|";
    QTest::newRow("1111") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"}
                          << "1111 1000 0000 1"
                          << "| 1| 1| 1| 1|  15|"
                          << " 1| 0| 0| 0| 0|  16|";
    QTest::newRow("1011") << QStringList{"imSwitchA0", "imSwitchA1", "imSwitchA3"}
                          << "1101 1000 0011 0"
                          << "| 1| 0| 1| 1|  11|"
                          << "| 1| 1| 0| 0|  12|";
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
        QCOMPARE(adder.row(2), QStringLiteral("| 0| 0| 0| 1|   1|"));
        QCOMPARE(adder.row(3), row3);
    });
}

void TestAdder4f::reopeningResetsSwitchesButKeepsTheGrid()
{
    adder.whileShown([] {
        adder.click(QStringLiteral("imSwitchA0"));
        adder.click(QStringLiteral("imSwitchA2"));
    });
    adder.whileShown([] {
        QCOMPARE(adder.leds(), QStringLiteral("0000 1000 1000 0"));
        harness::checkSwitchTops(adder.window(), adder.restTops, 0);
        QCOMPARE(adder.row(1), harness::binaryRow(5, 5, &empty));
        QCOMPARE(adder.row(3), harness::binaryRow(6, 6, &empty));
        // The next click starts from the reset state.
        adder.click(QStringLiteral("imSwitchA1"));
        QCOMPARE(adder.row(1), harness::binaryRow(2, 2, &empty));
        QCOMPARE(adder.leds(), ledsFor(2));
    });
}

void TestAdder4f::titleBarCloseIsLikeClose()
{
    auto *w = qobject_cast<QDialog *>(adder.window());
    bool hidden = false;
    adder.whileShown([&] {
        harness::clickSwitch(w, QStringLiteral("imSwitchA3"));
        QCloseEvent close;
        QApplication::sendEvent(w, &close);
        hidden = close.isAccepted() && !w->isVisible();
    });
    QVERIFY(hidden);
    QVERIFY(harness::window(QStringLiteral("TfIncDec"))->isVisible());
    QCOMPARE(adder.row(1), harness::binaryRow(8, 8, &empty));
}

void TestAdder4f::activation_data()
{
    QTest::addColumn<bool>("otherProgram");
    QTest::addColumn<QString>("ledsAfter");
    QTest::newRow("back from another program keeps the switches") << true << ledsFor(9);
    QTest::newRow("back from another window of ours resets") << false << ledsFor(0);
}

void TestAdder4f::activation()
{
    QFETCH(bool, otherProgram);
    QFETCH(QString, ledsAfter);
    adder.whileShown([&] {
        int a = 0;
        harness::setA(adder.window(), a, 9);
        // The platform's sequence: the window loses the focus, the program perhaps too,
        // then the window gets it back.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(adder.window(), &deactivate);
        if (otherProgram) {
            emit qApp->applicationStateChanged(Qt::ApplicationInactive);
            emit qApp->applicationStateChanged(Qt::ApplicationActive);
        }
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(adder.window(), &activate);
        QCOMPARE(adder.leds(), ledsAfter);
        // Activation never touches the grid.
        QCOMPARE(adder.row(1), harness::binaryRow(9, 9, &empty));
    });
}

QTEST_MAIN(TestAdder4f)
#include "tst_adder4f.moc"
