/*
 * Checks the gate-level arithmetic against ordinary integer arithmetic. The adders, the two's
 * complement and the four-bit ripple carry are compared with truth tables or computed totals,
 * mostly over their whole input range. The last test then holds the gate kinds looked up by name
 * to the same logic, using FullAdder itself as the reference for "fulladder", so it leans on the
 * full adder test before it. No state passes between the tests.
 */
#include "common/gatekind.h"
#include "common/gates.h"

#include <QTest>

using common::TWord;

class TestGates : public QObject {
    Q_OBJECT
private slots:
    void halfAdder_data();
    void halfAdder();
    void fullAdder_data();
    void fullAdder();
    void twosComplementNegatesModulo16();
    void twosComplementKnownWords_data();
    void twosComplementKnownWords();
    void rippleCarry_data();
    void rippleCarry();
    void kindsComputeAsTheLogic_data();
    void kindsComputeAsTheLogic();
};

void TestGates::halfAdder_data()
{
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("sum");
    QTest::addColumn<bool>("carry");
    QTest::newRow("0+0") << false << false << false << false;
    QTest::newRow("0+1") << false << true << true << false;
    QTest::newRow("1+0") << true << false << true << false;
    QTest::newRow("1+1") << true << true << false << true;
}

void TestGates::halfAdder()
{
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, sum);
    QFETCH(bool, carry);
    // The outputs start as the opposite of what is expected, so a routine that leaves one
    // unwritten fails instead of passing by luck.
    bool s = !sum;
    bool c = !carry;
    common::HalfAdder(a, b, s, c);
    QCOMPARE(s, sum);
    QCOMPARE(c, carry);
}

void TestGates::fullAdder_data()
{
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("cin");
    QTest::addColumn<bool>("sum");
    QTest::addColumn<bool>("carry");
    // The three bits of n are a, b and cin, which covers the whole table. For n = 5 the inputs are
    // 1, 0, 1 and the count of ones is 2, so sum is 0 and carry is 1.
    for (int n = 0; n < 8; ++n) {
        const bool a = n & 4;
        const bool b = n & 2;
        const bool cin = n & 1;
        const int sum = a + b + cin;
        QTest::addRow("%d%d%d", a, b, cin) << a << b << cin << bool(sum & 1) << (sum > 1);
    }
}

void TestGates::fullAdder()
{
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, cin);
    QFETCH(bool, sum);
    QFETCH(bool, carry);
    bool s = !sum;
    bool cout = !carry;
    common::FullAdder(a, b, cin, s, cout);
    QCOMPARE(s, sum);
    QCOMPARE(cout, carry);
}

// Builds a word with the most significant bit first: word(6) is {0, 1, 1, 0}. This is the reverse
// of the order used in the ripple carry status list.
static TWord word(int n)
{
    return {bool(n & 8), bool(n & 4), bool(n & 2), bool(n & 1)};
}

void TestGates::twosComplementNegatesModulo16()
{
    for (int n = 0; n < 16; ++n) {
        const TWord input = word(n);
        TWord copy = input;
        // The outer modulo matters for n = 0, where 16 - 0 would need a fifth bit; the expected
        // word is 0000.
        QCOMPARE(common::TwosComplement(copy), word((16 - n) % 16));
        // The argument must come back unchanged.
        QCOMPARE(copy, input);
    }
}

void TestGates::twosComplementKnownWords_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("0000 drops the carry") << 0b0000 << 0b0000;
    QTest::newRow("0001") << 0b0001 << 0b1111;
    QTest::newRow("0010") << 0b0010 << 0b1110;
    QTest::newRow("0111") << 0b0111 << 0b1001;
    QTest::newRow("1000") << 0b1000 << 0b1000;
    QTest::newRow("1111") << 0b1111 << 0b0001;
}

void TestGates::twosComplementKnownWords()
{
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(common::TwosComplement(word(in)), word(out));
}

void TestGates::rippleCarry_data()
{
    QTest::addColumn<bool>("invertB");
    QTest::addColumn<bool>("carryIn");
    QTest::newRow("A + B") << false << false;
    QTest::newRow("A + B + 1") << false << true;
    QTest::newRow("A + not B") << true << false;
    QTest::newRow("A - B") << true << true;
}

void TestGates::rippleCarry()
{
    QFETCH(bool, invertB);
    QFETCH(bool, carryIn);
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            // Layout of the list, least significant bit first: 0 to 3 hold A, 4 to 7 hold B, 8 to
            // 11 receive the sum and 12 the final carry.
            QList<bool> status(13, false);
            for (int i = 0; i < 4; ++i) {
                status[i] = (a >> i) & 1;
                status[4 + i] = (b >> i) & 1;
            }
            // Inverting four bits of b gives 15 - b, so with carry in the total is a - b + 16. For
            // 5 - 3 that is 5 + 12 + 1 = 18: the sum bits read 2 and the carry is set, meaning no
            // borrow.
            const int total = a + (invertB ? 15 - b : b) + (carryIn ? 1 : 0);
            QCOMPARE(common::RippleCarry(status, invertB, carryIn), total > 15);
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(status[8 + i], bool((total >> i) & 1));
                QCOMPARE(status[4 + i], bool((b >> i) & 1)); // B itself stays as wired
            }
            QCOMPARE(status[12], total > 15);
        }
    }
}

void TestGates::kindsComputeAsTheLogic_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fulladder", "and", "xor", "xorsmall", "not", "notsmall"}) {
        QTest::newRow(kind) << kind;
    }
}

// What the schematic runs gate by gate is what the logic routines compute, for every input.
void TestGates::kindsComputeAsTheLogic()
{
    QFETCH(QString, kind);
    const common::GateKind *k = common::GateKind::named(kind);
    QVERIFY(k != nullptr);
    const auto n = int(k->inputs.size());
    for (int row = 0; row < (1 << n); ++row) {
        QList<bool> in;
        for (int i = 0; i < n; ++i) {
            // The first input takes the highest bit of row, so the rows run in the usual truth
            // table order.
            in.append((row >> (n - 1 - i)) & 1);
        }
        QList<bool> expected;
        if (kind == u"fulladder") {
            // The result order is sum, then carry, and evaluate must return them in that order.
            bool s = false;
            bool c = false;
            common::FullAdder(in[0], in[1], in[2], s, c);
            expected = {s, c};
        } else if (kind.startsWith(u"and")) {
            expected = {in[0] && in[1]};
        } else if (kind.startsWith(u"xor")) {
            expected = {in[0] != in[1]};
        } else {
            // What remains is "not" and "notsmall"; a new kind added to the data needs its own
            // branch above, or it is held to this one.
            expected = {!in[0]};
        }
        QCOMPARE(k->evaluate(in), expected);
    }
}

QTEST_APPLESS_MAIN(TestGates)
#include "tst_gates.moc"
