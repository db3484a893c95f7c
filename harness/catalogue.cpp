/*
 * Describes the circuit windows as data and predicts what each should show, so that tests can
 * compare a window with a model. The Circuit constants hold names, geometry and texts, and
 * Circuit's methods reach the real window through them. Model keeps the switches' present
 * positions apart from those last shown in the grid, and works out cells, LEDs and switch
 * positions from them. Model::set clicks window and model in step, after which mismatch() reports
 * the first difference.
 */
#include "harness/catalogue.h"

#include "harness/harness.h"

#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QHash>
#include <QLabel>
#include <QTest>

namespace harness {

// The button's name doesn't follow from the window's, so whileShown needs both. restTops is
// indexed by bit, from A₀ up: 512 belongs to the lowest switch in the window, A₀, and 112 to A₃.
const Circuit adder4f{
    .button = "btSubtractor1h",
    .name = "TfAdder4f",
    .caption = "4-bit incrementer",
    .size = {1308, 753},
    .position = {70, 20},
    .grid = "sgAdd",
    .decimalHeader = " Dec ",
    .restTops = {512, 378, 246, 112},
    .carryLed = "shLedC",
    .texts =
        {
            {"laA3", {65, 114, 26, 28}, "20b", "A₃"},
            {"laA2", {65, 248, 26, 28}, "20b", "A₂"},
            {"laA1", {65, 380, 26, 28}, "20b", "A₁"},
            {"laA0", {65, 514, 26, 28}, "20b", "A₀"},
            {"laB3", {293, 177, 25, 28}, "20b", "B₃"},
            {"laB2", {293, 310, 25, 28}, "20b", "B₂"},
            {"laB1", {293, 446, 25, 28}, "20b", "B₁"},
            {"laB0", {293, 579, 25, 28}, "20b", "B₀"},
            {"laS3", {901, 214, 23, 28}, "20b", "S₃"},
            {"laS2", {901, 347, 23, 28}, "20b", "S₂"},
            {"laS1", {901, 480, 23, 28}, "20b", "S₁"},
            {"laS0", {901, 613, 23, 28}, "20b", "S₀"},
            {"Label8", {901, 81, 44, 28}, "20b", "Cout"},
            {"Label10", {110, 668, 33, 28}, "20", "+Vs"},
            {"Label9", {255, 668, 23, 28}, "20", "0V"},
            {"Label11", {502, 650, 30, 28}, "20b", "Cin"},
            {"StaticText1",
             {287, 12, 734, 38},
             "20bu",
             "4-bit binary incrementer, based on a 4-bit full-adder."},
            {"Label1", {992, 63, 160, 23}, "17u", "4-bit binary addition:"},
            {"Label3", {992, 235, 273, 20}, "15i", "Input and result: Unsigned binary numbers."},
            {"Label2", {992, 338, 136, 23}, "17u", "4-bit full-adder IC"},
            {"Label18",
             {5, 722, 358, 23},
             "17",
             "Click the switches to give voltage to the inputs."},
        },
};

// Without B there are no B LEDs to expect, and the grid has a single "Number" row above the result
// instead of "Number 1" and "Number 2".
const Circuit adder4fct{
    .button = "btSubtractor1f",
    .name = "TfAdder4fCt",
    .caption = "4-bit incrementer",
    .size = {1257, 655},
    .position = {80, 80},
    .minimizeAndMaximize = true,
    .grid = "sgAdd",
    .decimalHeader = " Dec ",
    .restTops = {480, 346, 214, 80},
    .carryLed = "shLedC",
    .hasB = false,
    .texts =
        {
            {"laA3", {65, 82, 26, 28}, "20b", "A₃"},
            {"laA2", {65, 216, 26, 28}, "20b", "A₂"},
            {"laA1", {65, 348, 26, 28}, "20b", "A₁"},
            {"laA0", {65, 482, 26, 28}, "20b", "A₀"},
            {"Label8", {851, 121, 44, 28}, "20b", "Cout"},
            {"laS3", {851, 220, 23, 28}, "20b", "S₃"},
            {"laS2", {851, 313, 23, 28}, "20b", "S₂"},
            {"laS1", {851, 410, 23, 28}, "20b", "S₁"},
            {"laS0", {851, 507, 23, 28}, "20b", "S₀"},
            {"Label10", {110, 570, 33, 28}, "20", "+Vs"},
            {"StaticText1",
             {261, 10, 734, 38},
             "20bu",
             "4-bit binary incrementer, contraction of a 4-bit full-adder."},
            {"Label1", {942, 64, 174, 23}, "17u", "4-bit binary increment:"},
            {"Label3", {942, 206, 273, 20}, "15i", "Input and result: Unsigned binary numbers."},
            {"Label2", {942, 306, 181, 23}, "17u", "4-bit adder contraction:"},
            {"Label18",
             {5, 624, 358, 23},
             "17",
             "Click the switches to give voltage to the inputs."},
        },
};

// decrements adds the complement row to the expected grid. The names of the grid and carry LED and
// the decimal header differ from the adders', and the header is compared exactly, capitals and
// blanks included.
const Circuit subtractor4f{
    .button = "btSubtractor4f",
    .name = "TfSubtractor4f",
    .caption = "4-bit decrementer",
    .size = {1383, 768},
    .position = {50, 10},
    .grid = "sgSub",
    .decimalHeader = " DEC ",
    .restTops = {512, 378, 246, 112},
    .carryLed = "shLedCout",
    .decrements = true,
    .texts =
        {
            {"laA3", {65, 114, 26, 28}, "20b", "A₃"},
            {"laA2", {65, 248, 26, 28}, "20b", "A₂"},
            {"laA1", {65, 380, 26, 28}, "20b", "A₁"},
            {"laA0", {65, 514, 26, 28}, "20b", "A₀"},
            {"laB3", {293, 177, 25, 28}, "20b", "B₃"},
            {"laB2", {293, 310, 25, 28}, "20b", "B₂"},
            {"laB1", {293, 446, 25, 28}, "20b", "B₁"},
            {"laB0", {293, 579, 25, 28}, "20b", "B₀"},
            {"laS3", {953, 214, 23, 28}, "20b", "S₃"},
            {"laS2", {953, 347, 23, 28}, "20b", "S₂"},
            {"laS1", {953, 480, 23, 28}, "20b", "S₁"},
            {"laS0", {953, 613, 23, 28}, "20b", "S₀"},
            {"Label8", {953, 81, 44, 28}, "20b", "Cout"},
            {"Label9", {552, 650, 30, 28}, "20b", "Cin"},
            {"Label11", {245, 658, 23, 28}, "20", "0V"},
            {"Label12", {953, 698, 33, 28}, "20", "+Vs"},
            {"StaticText1",
             {319, 10, 745, 38},
             "20bu",
             "4-bit binary decrementer, based on a 4-bit full-subtractor."},
            {"Label1", {1048, 66, 183, 23}, "17u", "4-bit binary subtraction:"},
            {"Label3", {1048, 254, 206, 20}, "15i", "Input: Unsigned binary numbers."},
            {"Label4", {1048, 278, 264, 20}, "15i", "Result: Signed or unsigned (-> Cout LED)."},
            {"Label2", {1048, 338, 112, 23}, "17u", "Block diagram:"},
            {"Label18",
             {5, 741, 358, 23},
             "17",
             "Click the switches to give voltage to the inputs."},
        },
};

// hasM brings a fifth switch, its LED and the laOperation caption. That caption changes with the
// clicks, so it isn't among the fixed texts; mismatch() checks it against operationCaption().
const Circuit addsub4f{
    .button = "btAddSub4f",
    .name = "TfAddSub4f",
    .caption = "4-bit incrementer-decrementer",
    .size = {1472, 772},
    .position = {61, 10},
    .grid = "sgSub",
    .decimalHeader = " DEC ",
    .restTops = {512, 378, 246, 112},
    .carryLed = "shLedCout",
    .hasM = true,
    .mRestTop = 636,
    .texts =
        {
            {"laA0", {65, 514, 26, 28}, "20b", "A₀"},
            {"laA1", {65, 380, 26, 28}, "20b", "A₁"},
            {"laA2", {65, 248, 26, 28}, "20b", "A₂"},
            {"laA3", {65, 114, 26, 28}, "20b", "A₃"},
            {"laB0", {293, 579, 25, 28}, "20b", "B₀"},
            {"laB1", {293, 446, 25, 28}, "20b", "B₁"},
            {"laB2", {293, 310, 25, 28}, "20b", "B₂"},
            {"laB3", {293, 177, 25, 28}, "20b", "B₃"},
            {"laS0", {1019, 613, 23, 28}, "20b", "S₀"},
            {"laS1", {1019, 480, 23, 28}, "20b", "S₁"},
            {"laS2", {1019, 347, 23, 28}, "20b", "S₂"},
            {"laS3", {1019, 214, 23, 28}, "20b", "S₃"},
            {"Label8", {1019, 81, 44, 28}, "20b", "Cout"},
            {"Label9", {618, 650, 30, 28}, "20b", "Cin"},
            {"laM", {1215, 638, 19, 28}, "20b", "M"},
            {"Label10", {1273, 697, 33, 28}, "20", "+Vs"},
            {"Label11", {245, 661, 23, 28}, "20", "0V"},
            {"StaticText1",
             {304, 10, 864, 38},
             "20bu",
             "4-bit incrementer-decrementer, based on a 4-bit adder-subtractor."},
            {"Label3",
             {1104, 256, 330, 20},
             "15i",
             "Input and addition result: Unsigned binary numbers."},
            {"Label4",
             {1104, 280, 337, 20},
             "15i",
             "Subtraction result: Signed or unsigned (-> Cout LED)."},
            {"Label2", {1104, 338, 69, 23}, "17u", "Diagram:"},
            {"Label18",
             {5, 744, 358, 23},
             "17",
             "Click the switches to give voltage to the inputs."},
        },
};

// Test data for Qt Test: one row per circuit, named after its window, fetched by the test as
// "circuit".
void everyCircuit()
{
    QTest::addColumn<const Circuit *>("circuit");
    for (const Circuit *circuit : circuits) {
        QTest::newRow(qPrintable(circuit->name)) << circuit;
    }
}

void everyWindow()
{
    QTest::addColumn<const Circuit *>("circuit");
    // The main window has no Circuit, so its row carries null, and a test using this data must
    // check the pointer before following it.
    QTest::newRow("main window") << static_cast<const Circuit *>(nullptr);
    for (const Circuit *circuit : circuits) {
        QTest::newRow(qPrintable(circuit->name)) << circuit;
    }
}

QStringList Circuit::ledGroups() const
{
    // The order here is the order of the groups in the string that leds() builds.
    return hasB ? QStringList{"A", "B", "S"} : QStringList{"A", "S"};
}

QStringList Circuit::singleLeds() const
{
    QStringList leds{carryLed};
    if (hasM) {
        leds.append(QStringLiteral("shLedM"));
    }
    return leds;
}

QStringList Circuit::switches() const
{
    // The position is the bit number, which Model::set relies on when it clicks switches()[bit]. M
    // comes after the four, matching index 4 in Model::click.
    QStringList images{"imSwitchA0", "imSwitchA1", "imSwitchA2", "imSwitchA3"};
    if (hasM) {
        images.append(QStringLiteral("imSwitchM"));
    }
    return images;
}

QWidget *Circuit::window() const
{
    // Qualified, because inside the class the plain name would find this method itself.
    return harness::window(name);
}

QString Circuit::leds() const
{
    QString states;
    for (const QString &group : ledGroups()) {
        // A blank ends each group, then come the carry LED and, if present, M's.
        states += ledStates(window(), ledNames(group)) + u' ';
    }
    return states + ledStates(window(), singleLeds());
}

QString Circuit::row(int row) const
{
    // Starts at column 1, as column 0 holds the row's title.
    return gridRow(window(), grid, row, 1, lastColumn());
}

void Circuit::whileShown(const std::function<void()> &body) const
{
    harness::whileShown(button, name, body);
}

void Circuit::click(const QString &image) const
{
    clickSwitch(window(), image);
}

void Model::show()
{
    // The switches go back to rest, but shownA, shownM and clicked stay. After A = 5 and a
    // reopening, the model expects dark A LEDs while the grid still reads 5, until the next click.
    a = 0;
    m = false;
}

void Model::click(int index)
{
    // Index 4 is M, 0 to 3 are the bits of A: with a = 5, index 1 gives 7. This changes the model
    // alone; the window has to be clicked separately.
    if (index == 4) {
        m = !m;
    } else {
        a ^= 1 << index;
    }
    // A click is what refreshes the grid, so the shown values catch up with both switches here,
    // whichever of them was clicked.
    shownA = a;
    shownM = m;
    clicked = true;
}

void Model::set(int wantedA, bool wantedM)
{
    // Only switches that differ are clicked, lowest first. From 5 to 6 the bits 0 and 1 differ, so
    // a goes 5, 4, 6. If nothing differs there is no click, and the shown values stay old.
    for (int bit = 0; bit < 4; ++bit) {
        if (((a ^ wantedA) >> bit) & 1) {
            circuit->click(circuit->switches()[bit]);
            click(bit);
        }
    }
    // wantedM must be false for a circuit without M, which has no such switch to click.
    if (m != wantedM) {
        circuit->click(QStringLiteral("imSwitchM"));
        click(4);
    }
}

namespace {

QString bit(int value, int n)
{
    // The leading blank is part of the expected cell text, as cells are compared exactly.
    return (value >> n) & 1 ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

} // namespace

QList<QStringList> Model::cells() const
{
    // Built from the shown values, not from a and m, which may have been reset since. An r of 16
    // gives s = 0, carry " 1" and decimal "  16"; an r of -1 gives s = 15 and decimal "  -1".
    const int r = result(shownA, shownM);
    const int s = r & 15;
    const bool down = decrementing(shownM);
    const bool fifth = circuit->carryColumn();
    // Lays out one row: title, the carry cell if the grid has that column, the bits from 3 down to
    // 0, then the decimal number padded to four characters.
    auto binary = [&](const QString &title, const QString &carry, int value, int shown) {
        QStringList row{title};
        if (fifth) {
            row.append(carry);
        }
        for (int n = 3; n >= 0; --n) {
            row.append(bit(value, n));
        }
        row.append(QString::asprintf("%4d", shown));
        return row;
    };
    QList<QStringList> rows;
    // Title, four bits and decimal make 6 columns, the carry column a seventh. The header is blank
    // but for the last.
    QStringList header(fifth ? 7 : 6);
    header.last() = circuit->decimalHeader;
    rows.append(header);
    // Shown only when adding overflows four bits; otherwise the cell is expected empty, not " 0".
    const QString carry = !down && r > 15 ? QStringLiteral(" 1") : QString();
    if (circuit->hasB) {
        rows.append(binary(QStringLiteral("Number 1"), QString(), shownA, shownA));
        rows.append(binary(QStringLiteral("Number 2"), QString(), 1, 1));
        rows.append(binary(QStringLiteral("Result"), carry, s, r));
    } else {
        rows.append(binary(QStringLiteral("Number"), QString(), shownA, shownA));
        rows.append(binary(QStringLiteral("Result"), carry, s, r));
    }
    // The row belongs to each circuit that can decrement, so it is expected even while M selects
    // addition, then with its bits blank.
    if (circuit->decrements || circuit->hasM) {
        QStringList row{QStringLiteral(u"2\u2019s complement")};
        if (fifth) {
            row.append(QString());
        }
        // The mask matters for s = 0, where 16 - 0 would need a fifth bit. For s = 15 the
        // complement is 1.
        const int complement = (16 - s) & 15;
        for (int n = 3; n >= 0; --n) {
            row.append(down ? bit(complement, n) : QString());
        }
        row.append(QString());
        rows.append(row);
    }
    return rows;
}

QList<std::pair<QString, bool>> Model::leds() const
{
    // LEDs follow the switches at once, so a and m are used here, not the shown values.
    const int s = result(a, m) & 15;
    // Adding 1 carries out of four bits only from 15. When decrementing, the carry LED is lit
    // unless a is 0, the one input that needs a borrow.
    const bool carry = decrementing(m) ? a >= 1 : a == 15;
    QList<std::pair<QString, bool>> states;
    for (int n = 0; n < 4; ++n) {
        states.append({QStringLiteral("shLedA%1").arg(n), ((a >> n) & 1) != 0});
        if (circuit->hasB) {
            // B is the fixed number 1, so B₀ alone is lit, whatever the operation.
            states.append({QStringLiteral("shLedB%1").arg(n), n == 0});
        }
        states.append({QStringLiteral("shLedS%1").arg(n), ((s >> n) & 1) != 0});
    }
    states.append({circuit->carryLed, carry});
    if (circuit->hasM) {
        states.append({QStringLiteral("shLedM"), m});
    }
    return states;
}

QList<std::pair<QString, int>> Model::tops() const
{
    QList<std::pair<QString, int>> tops;
    // A switch is an image and two shapes that move together, 10 down when closed. For A₀ of
    // adder4f, resting at 512, closed means 522 for the image, 544 for shape a and 524 for shape
    // b.
    auto add = [&](const QString &name, int rest, bool closed) {
        const int top = rest + (closed ? 10 : 0);
        tops.append({QStringLiteral("im") + name, top});
        tops.append({QStringLiteral("sh") + name + u'a', top + 22});
        tops.append({QStringLiteral("sh") + name + u'b', top + 2});
    };
    for (int n = 0; n < 4; ++n) {
        add(QStringLiteral("SwitchA%1").arg(n), circuit->restTops[n], (a >> n) & 1);
    }
    if (circuit->hasM) {
        add(QStringLiteral("SwitchM"), circuit->mRestTop, m);
    }
    return tops;
}

QString Model::operationCaption() const
{
    // The window opens with a wording of its own, which the first click replaces for good: show()
    // doesn't reset clicked.
    if (!clicked) {
        return QStringLiteral("4-bit binary addition:");
    }
    return shownM ? QStringLiteral("4 bits binary SUBTRACTION:")
                  : QStringLiteral("4 bits binary ADDITION:");
}

namespace {

// The controls a check reads, looked up by name once per window: a long session reads
// them millions of times.
template <class T> T *cached(QWidget *window, const QString &name)
{
    static QHash<std::pair<QWidget *, QString>, QWidget *> controls;
    // A reference into the hash: a new key starts as null and is filled in below, and a failed
    // lookup is tried again next time. Entries are never dropped, so the windows and their
    // controls must outlive the checks.
    QWidget *&control = controls[{window, name}];
    if (control == nullptr) {
        control = harness::control<QWidget>(window, name);
    }
    // Null if the control isn't a T, so callers must name a class it really has.
    return qobject_cast<T *>(control);
}

} // namespace

// Compares the window with the model in the order grid, LEDs, switches, caption, and describes the
// first difference. An empty string means that everything compared agrees.
QString mismatch(const Model &model)
{
    QWidget *window = model.circuit->window();
    auto *grid = cached<widgets::StringGrid>(window, model.circuit->grid);
    const QList<QStringList> cells = model.cells();
    for (int row = 0; row < cells.size(); ++row) {
        for (int column = 0; column < cells[row].size(); ++column) {
            // The grid takes the column first, the model's lists the row first. Only cells the
            // model lists are compared.
            if (grid->cell(column, row) != cells[row][column]) {
                return QStringLiteral("cell (%1, %2) is \"%3\", expected \"%4\"")
                    .arg(column)
                    .arg(row)
                    .arg(grid->cell(column, row), cells[row][column]);
            }
        }
    }
    for (const auto &[led, expected] : model.leds()) {
        // Lit means a solid brush; any other style counts as dark.
        if ((cached<widgets::Shape>(window, led)->brushStyle() == Qt::SolidPattern) != expected) {
            return led + (expected ? QStringLiteral(" is dark") : QStringLiteral(" is lit"));
        }
    }
    for (const auto &[name, expected] : model.tops()) {
        const int top = cached<widgets::Control>(window, name)->top();
        if (top != expected) {
            return QStringLiteral("%1 at Top %2, expected %3").arg(name).arg(top).arg(expected);
        }
    }
    // Only the circuit with M has this label, so looking it up elsewhere would find nothing to
    // read.
    if (model.circuit->hasM) {
        const QString caption = cached<QLabel>(window, QStringLiteral("laOperation"))->text();
        if (caption != model.operationCaption()) {
            return QStringLiteral("laOperation reads \"%1\"").arg(caption);
        }
    }
    return {};
}

} // namespace harness
