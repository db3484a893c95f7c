#include "harness.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

const harness::Circuit addSub{
    "btAddSub4f",        "TfAddSub4f", "sgSub", 6, {"A", "B", "S"}, {"shLedCout", "shLedM"},
    {512, 378, 246, 112}};
const QString empty;
const QString one = QStringLiteral(" 1");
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

void clickM()
{
    addSub.click(QStringLiteral("imSwitchM"));
}

int mTop()
{
    return harness::top(addSub.window(), QStringLiteral("imSwitchM"));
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
    auto *w = qobject_cast<QDialog *>(addSub.window());
    harness::checkFrame(w, QStringLiteral("4-bit incrementer-decrementer"), QSize(1472, 772),
                        QPoint(61, 10), false);
    harness::checkBitCaptions(w, addSub.ledGroups);
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("laM"))->text(), QStringLiteral("M"));
    QCOMPARE(harness::control<QLabel>(w, QStringLiteral("Label9"))->text(), QStringLiteral("Cin"));
}

void TestAddSub4f::firstShowing()
{
    addSub.whileShown([] {
        QCOMPARE(addSub.leds(), QStringLiteral("0000 1000 1000 00"));
        harness::checkSwitchTops(addSub.window(), addSub.restTops, 0);
        QCOMPARE(mTop(), 636);
        QCOMPARE(operation(), QStringLiteral("4-bit binary addition:"));
        QCOMPARE(harness::gridRow(addSub.window(), addSub.grid, 0, 0, 6),
                 QStringLiteral("|||||| DEC |"));
        QCOMPARE(addSub.row(1), harness::binaryRow(0, 0, &empty));
        QCOMPARE(addSub.row(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(addSub.row(3), harness::binaryRow(1, 1, &empty));
        QCOMPARE(harness::cell(addSub.window(), addSub.grid, 0, 4),
                 QStringLiteral(u"2\u2019s complement"));
        QCOMPARE(addSub.row(4), complementRow(0, false));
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
    addSub.whileShown([a, m] {
        // M first for half the rows and last for the others, so both orders are clicked.
        int current = 0;
        if (m && a % 2 == 0) {
            clickM();
        }
        harness::setA(addSub.window(), current, a);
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
        QCOMPARE(addSub.leds(), harness::lowFirst(a) + QStringLiteral(" 1000 ") +
                                    harness::lowFirst(s) + u' ' + (cout ? u'1' : u'0') +
                                    (m ? u'1' : u'0'));
        harness::checkSwitchTops(addSub.window(), addSub.restTops, a);
        QCOMPARE(mTop(), m ? 646 : 636);
        QCOMPARE(operation(), m ? subtraction : addition);
        QCOMPARE(addSub.row(1), harness::binaryRow(a, a, &empty));
        QCOMPARE(addSub.row(2), harness::binaryRow(1, 1, &empty));
        QCOMPARE(addSub.row(3), harness::binaryRow(s, value, !m && cout ? &one : &empty));
        QCOMPARE(addSub.row(4), complementRow((16 - s) & 15, m));
    });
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
    QTest::newRow("0000 - 1") << QStringList{"imSwitchM"} << "0000 1000 1111 01"
                              << "| 1| 1| 1| 1|  -1|"
                              << "| 0| 0| 0| 1||";
    QTest::newRow("0001 - 1") << QStringList{"imSwitchA0", "imSwitchM"} << "1000 1000 0000 11"
                              << "| 0| 0| 0| 0|   0|"
                              << "| 0| 0| 0| 0||";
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
        QCOMPARE(harness::cell(addSub.window(), addSub.grid, 1, 1), QString());
        QCOMPARE(harness::cell(addSub.window(), addSub.grid, 1, 2), QString());
    });
}

void TestAddSub4f::openingMAgainBlanksTheComplement()
{
    addSub.whileShown([] {
        addSub.click(QStringLiteral("imSwitchA2"));
        clickM();
        QCOMPARE(addSub.row(4), complementRow(13, true));
        QCOMPARE(operation(), subtraction);
        auto *caption = harness::control<QLabel>(addSub.window(), QStringLiteral("laOperation"));
        QVERIFY(caption->width() >= caption->sizeHint().width());
        clickM();
        QCOMPARE(addSub.row(4), complementRow(0, false));
        QCOMPARE(operation(), addition);
        QCOMPARE(addSub.row(3), harness::binaryRow(5, 5, &empty));
    });
}

void TestAddSub4f::reopeningResetsSwitchesButKeepsGridAndCaption()
{
    addSub.whileShown([] {
        addSub.click(QStringLiteral("imSwitchA0"));
        addSub.click(QStringLiteral("imSwitchA2"));
        clickM();
    });
    addSub.whileShown([] {
        QCOMPARE(addSub.leds(), QStringLiteral("0000 1000 1000 00"));
        harness::checkSwitchTops(addSub.window(), addSub.restTops, 0);
        QCOMPARE(mTop(), 636);
        QCOMPARE(operation(), subtraction);
        QCOMPARE(addSub.row(1), harness::binaryRow(5, 5, &empty));
        QCOMPARE(addSub.row(3), harness::binaryRow(4, 4, &empty));
        QCOMPARE(addSub.row(4), complementRow(12, true));
        // The next click starts from the reset state: M open again.
        addSub.click(QStringLiteral("imSwitchA3"));
        QCOMPARE(operation(), addition);
        QCOMPARE(addSub.row(3), harness::binaryRow(9, 9, &empty));
        QCOMPARE(addSub.row(4), complementRow(0, false));
    });
}

QTEST_MAIN(TestAddSub4f)
#include "tst_addsub4f.moc"
