// A gate's truth table as a value, without a window: its rows worked out by hand, the
// present row, and the rich and spoken forms.
#include "schematic/truthtable.h"

#include <QTest>

using schematic::Simulation;
using schematic::TruthTable;

// Builds truth tables from the simulation's gate kinds and compares what they report with
// literals. The rows test reads a table back cell by cell, presentRow checks which row matches the
// levels on the inputs, and forms checks the exact wording and markup for one gate. The present
// levels are optional, and the metatype declared here lets such a value travel through a test data
// column. No state is shared: each run makes its own table.
Q_DECLARE_METATYPE(std::optional<QList<bool>>)

class TestTruthTable : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void presentRow_data();
    void presentRow();
    void forms();
};

void TestTruthTable::rows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows"); // inputs → outputs, row by row
    // Rows count upwards in binary with the first input as the highest bit. The outputs are sum,
    // then carry: 011 adds up to 2, which is sum 0 and carry 1, written 01.
    QTest::newRow("full adder") << "fulladder"
                                << QStringList{"000 00", "001 10", "010 10", "011 01",
                                               "100 10", "101 01", "110 01", "111 11"};
    QTest::newRow("and") << "and" << QStringList{"00 0", "01 0", "10 0", "11 1"};
    QTest::newRow("xor, small") << "xorsmall" << QStringList{"00 0", "01 1", "10 1", "11 0"};
    QTest::newRow("not") << "notsmall" << QStringList{"0 1", "1 0"};
}

void TestTruthTable::rows()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    const Simulation::Kind *k = Simulation::kind(kind);
    QVERIFY(k != nullptr);
    // The kind's own input and output names serve as labels, and nullopt means that no row is the
    // present one.
    const TruthTable table(*k, {QStringLiteral("G"), k->inputs, k->outputs}, std::nullopt);
    QStringList seen;
    for (int row = 0; row < table.rowCount(); ++row) {
        QString line;
        for (const bool v : table.inputsOf(row)) {
            line += v ? u'1' : u'0';
        }
        line += u' ';
        for (const bool v : table.outputsOf(row)) {
            line += v ? u'1' : u'0';
        }
        seen.append(line);
    }
    // Comparing the whole list checks the number of rows and their order as well as the values.
    QCOMPARE(seen, rows);
}

void TestTruthTable::presentRow_data()
{
    QTest::addColumn<std::optional<QList<bool>>>("present");
    QTest::addColumn<int>("row");
    // 101 is 4 + 0 + 1, row 5.
    QTest::newRow("101") << std::optional(QList<bool>{true, false, true}) << 5;
    // 101 reads the same from either end, so this row settles the order: 100 is row 4, and would
    // be row 1 with the first input lowest.
    QTest::newRow("100, the first input highest")
        << std::optional(QList<bool>{true, false, false}) << 4;
    QTest::newRow("000") << std::optional(QList<bool>{false, false, false}) << 0;
    QTest::newRow("an input with no level") << std::optional<QList<bool>>() << -1;
    // One level for three inputs selects no row, rather than being filled up with zeros.
    QTest::newRow("too few inputs") << std::optional(QList<bool>{true}) << -1;
}

void TestTruthTable::presentRow()
{
    QFETCH(std::optional<QList<bool>>, present);
    QFETCH(int, row);
    const Simulation::Kind &adder = *Simulation::kind(QStringLiteral("fulladder"));
    const TruthTable table(adder, {QStringLiteral("FA₁"), {"A₁", "B₁", "C₁"}, {"S₁", "C₂"}},
                           present);
    QCOMPARE(table.presentRow(), row);
    // The marker stands once, at the present row, and is absent when there is none.
    QCOMPARE(table.rich().count(QStringLiteral("▶")), row >= 0 ? 1 : 0);
    // The capital and the spaces keep this from matching the "(now)" that follows the present
    // row's values.
    QCOMPARE(table.spoken().contains(QLatin1String(" Now ")), row >= 0);
}

void TestTruthTable::forms()
{
    const Simulation::Kind &xorGate = *Simulation::kind(QStringLiteral("xorsmall"));
    // Both inputs at 1 make the last row, 11, the present one, and its output is 0.
    const TruthTable table(xorGate, {QStringLiteral("XOR₀"), {"B₀", "M"}, {"B₀′"}},
                           QList<bool>{true, true});
    QCOMPARE(table.title(), QStringLiteral("XOR₀ gate"));
    QCOMPARE(table.spoken(),
             QStringLiteral("XOR₀ gate truth table, B₀ and M to B₀′: 00 gives 0; 01 gives 1; "
                            "10 gives 1; 11 gives 0 (now). Now B₀ 1, M 1."));
    QVERIFY(table.rich().startsWith(QStringLiteral("<b>XOR₀ gate</b>")));
    // The empty heading stands over the column of arrows between inputs and outputs.
    QVERIFY(table.rich().contains(QStringLiteral("<th>B₀</th><th>M</th><th></th><th>B₀′</th>")));
    // The present row carries the marker in its first cell and has its levels in bold.
    QVERIFY(table.rich().contains(
        QStringLiteral("<tr><td>▶</td><td><b>1</b></td><td><b>1</b></td><td>→</td>"
                       "<td><b>0</b></td></tr>")));
}

QTEST_MAIN(TestTruthTable)
#include "tst_truthtable.moc"
