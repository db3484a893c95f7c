#include "harness.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

const QString button = QStringLiteral("btAddSub4f");
const QString name = QStringLiteral("TfAddSub4f");
const QString grid = QStringLiteral("sgSub");
const QList<int> restTops{512, 378, 246, 112};
const QString empty;
const QString one = QStringLiteral(" 1");
const QString addition = QStringLiteral("4 bits binary ADDITION:");
const QString subtraction = QStringLiteral("4 bits binary SUBTRACTION:");

QWidget *addSub()
{
    return harness::window(name);
}

// LEDs as "A0..A3 B0..B3 S0..S3 Cout M".
QString leds()
{
    return harness::ledStates(addSub(), harness::ledNames(QStringLiteral("A"))) + u' ' +
           harness::ledStates(addSub(), harness::ledNames(QStringLiteral("B"))) + u' ' +
           harness::ledStates(addSub(), harness::ledNames(QStringLiteral("S"))) + u' ' +
           harness::ledStates(addSub(), {QStringLiteral("shLedCout"), QStringLiteral("shLedM")});
}

QString gridRow(int row)
{
    return harness::gridRow(addSub(), grid, row, 1, 6);
}

QString operation()
{
    return harness::control<QLabel>(addSub(), QStringLiteral("laOperation"))->text();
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

void clickM()
{
    harness::clickSwitch(addSub(), QStringLiteral("imSwitchM"));
}

int mTop()
{
    return harness::top(addSub(), QStringLiteral("imSwitchM"));
}

} // namespace

class TestAddSub4f : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void creation();
    void firstShowing();
    void everyCombination_data();
    void everyCombination();
    void edgeCases_data();
    void edgeCases();
    void openingMAgainBlanksTheComplement();
    void reopeningResetsSwitchesButKeepsGridAndCaption();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAddSub4f::creation()
{
    auto *w = qobject_cast<QDialog *>(addSub());
    QCOMPARE(w->windowTitle(), QStringLiteral("4-bit incrementer-decrementer"));
    QCOMPARE(w->size(), QSize(1472, 772));
    QCOMPARE(w->pos(), QPoint(61, 10));
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (int bit = 0; bit < 4; ++bit) {
        const QString digit(QChar(0x2080 + bit));
        for (const char *letter : {"A", "B", "S"}) {
            auto *label = harness::control<QLabel>(
                w, QStringLiteral("la%1%2").arg(QLatin1String(letter)).arg(bit));
            QCOMPARE(label->text(), QLatin1String(letter) + digit);
        }
    }
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("laM"))->text(), QStringLiteral("M"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label9"))->text(), QStringLiteral("Cin"));
}

void TestAddSub4f::firstShowing()
{
    harness::whileShown(button, name, [] {
        QCOMPARE(leds(), QStringLiteral("0000 1000 1000 00"));
        harness::checkSwitchTops(addSub(), restTops, 0);
        QCOMPARE(mTop(), 636);
        QCOMPARE(operation(), QStringLiteral("4-bit binary addition:"));
        QCOMPARE(harness::gridRow(addSub(), grid, 0, 0, 6), QStringLiteral("|||||| DEC |"));
        QCOMPARE(gridRow(1), harness::binaryRow(0, 0, &empty));
        QCOMPARE(gridRow(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(gridRow(3), harness::binaryRow(1, 1, &empty));
        QCOMPARE(harness::cell(addSub(), grid, 0, 4), QStringLiteral(u"2\u2019s complement"));
        QCOMPARE(gridRow(4), complementRow(0, false));
    });
}

void TestAddSub4f::everyCombination_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("m");
    for (const bool m : {false, true}) {
        for (int a = 0; a < 16; ++a) {
            QTest::addRow("A=%d M=%d", a, int(m)) << a << m;
        }
    }
}

void TestAddSub4f::everyCombination()
{
    QFETCH(int, a);
    QFETCH(bool, m);
    harness::whileShown(button, name, [a, m] {
        // M first for half the rows and last for the others, so both orders are clicked.
        int current = 0;
        if (m && a % 2 == 0) {
            clickM();
        }
        harness::setA(addSub(), current, a);
        if (m && a % 2 == 1) {
            clickM();
        }
        if (!m && a == 0) {
            // Reached by clicks too: M closed and opened again.
            clickM();
            clickM();
        }
        const int value = m ? a - 1 : a + 1;
        const int s = value & 15;
        const bool cout = m ? a >= 1 : a == 15;
        QCOMPARE(leds(), harness::lowFirst(a) + QStringLiteral(" 1000 ") + harness::lowFirst(s) +
                             u' ' + (cout ? u'1' : u'0') + (m ? u'1' : u'0'));
        harness::checkSwitchTops(addSub(), restTops, a);
        QCOMPARE(mTop(), m ? 646 : 636);
        QCOMPARE(operation(), m ? subtraction : addition);
        QCOMPARE(gridRow(1), harness::binaryRow(a, a, &empty));
        QCOMPARE(gridRow(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(gridRow(3), harness::binaryRow(s, value, !m && cout ? &one : &empty));
        QCOMPARE(gridRow(4), complementRow((16 - s) & 15, m));
    });
}

void TestAddSub4f::edgeCases_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("leds");
    QTest::addColumn<QString>("row3");
    QTest::addColumn<QString>("row4");
    const QStringList all{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"};
    QTest::newRow("1111 + 1") << all << "1111 1000 0000 10" << " 1| 0| 0| 0| 0|  16|"
                              << "||||||";
    QTest::newRow("0000 - 1") << QStringList{"imSwitchM"} << "0000 1000 1111 01"
                              << "| 1| 1| 1| 1|  -1|" << "| 0| 0| 0| 1||";
    QTest::newRow("0001 - 1") << QStringList{"imSwitchA0", "imSwitchM"} << "1000 1000 0000 11"
                              << "| 0| 0| 0| 0|   0|" << "| 0| 0| 0| 0||";
    QTest::newRow("0101 - 1") << QStringList{"imSwitchA0", "imSwitchA2", "imSwitchM"}
                              << "1010 1000 0010 11" << "| 0| 1| 0| 0|   4|" << "| 1| 1| 0| 0||";
    QTest::newRow("1111 - 1") << all + QStringList{"imSwitchM"} << "1111 1000 0111 11"
                              << "| 1| 1| 1| 0|  14|" << "| 0| 0| 1| 0||";
    QTest::newRow("M on and off") << QStringList{"imSwitchA1", "imSwitchM", "imSwitchM"}
                                  << "0100 1000 1100 00" << "| 0| 0| 1| 1|   3|" << "||||||";
}

void TestAddSub4f::edgeCases()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, leds);
    QFETCH(QString, row3);
    QFETCH(QString, row4);
    harness::whileShown(button, name, [&] {
        for (const QString &image : clicks) {
            harness::clickSwitch(addSub(), image);
        }
        QCOMPARE(::leds(), leds);
        QCOMPARE(gridRow(3), row3);
        QCOMPARE(gridRow(4), row4);
        QCOMPARE(gridRow(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(harness::cell(addSub(), grid, 1, 1), QString());
        QCOMPARE(harness::cell(addSub(), grid, 1, 2), QString());
    });
}

void TestAddSub4f::openingMAgainBlanksTheComplement()
{
    harness::whileShown(button, name, [] {
        harness::clickSwitch(addSub(), QStringLiteral("imSwitchA2"));
        clickM();
        QCOMPARE(gridRow(4), complementRow(13, true));
        QCOMPARE(operation(), subtraction);
        auto *caption = harness::control<QLabel>(addSub(), QStringLiteral("laOperation"));
        QVERIFY(caption->width() >= caption->sizeHint().width());
        clickM();
        QCOMPARE(gridRow(4), complementRow(0, false));
        QCOMPARE(operation(), addition);
        QCOMPARE(gridRow(3), harness::binaryRow(5, 5, &empty));
    });
}

void TestAddSub4f::reopeningResetsSwitchesButKeepsGridAndCaption()
{
    harness::whileShown(button, name, [] {
        harness::clickSwitch(addSub(), QStringLiteral("imSwitchA0"));
        harness::clickSwitch(addSub(), QStringLiteral("imSwitchA2"));
        clickM();
    });
    harness::whileShown(button, name, [] {
        QCOMPARE(leds(), QStringLiteral("0000 1000 1000 00"));
        harness::checkSwitchTops(addSub(), restTops, 0);
        QCOMPARE(mTop(), 636);
        QCOMPARE(operation(), subtraction);
        QCOMPARE(gridRow(1), harness::binaryRow(5, 5, &empty));
        QCOMPARE(gridRow(3), harness::binaryRow(4, 4, &empty));
        QCOMPARE(gridRow(4), complementRow(12, true));
        // The next click starts from the reset state: M open again.
        harness::clickSwitch(addSub(), QStringLiteral("imSwitchA3"));
        QCOMPARE(operation(), addition);
        QCOMPARE(gridRow(3), harness::binaryRow(9, 9, &empty));
        QCOMPARE(gridRow(4), complementRow(0, false));
    });
}

QTEST_MAIN(TestAddSub4f)
#include "tst_addsub4f.moc"
