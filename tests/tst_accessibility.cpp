// What a screen reader reads: names and states of switches and LEDs after each click, the
// grid's cells, the main window's memos and buttons. The change events are checked by
// tst_screenreader, which needs a platform with a screen-reader bridge.
#include "harness/harness.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// At namespace scope, so the lambdas below reach it with an empty capture list.
const harness::Circuit &adder = harness::adder4f;

// The interface belongs to Qt's accessibility cache, so callers must not delete it. They
// dereference the result at once, so the name has to be that of a widget in the adder window.
QAccessibleInterface *interfaceOf(const QString &name)
{
    return QAccessible::queryAccessibleInterface(harness::control<QWidget>(adder.window(), name));
}

// Queries afresh on each call, so a name read after a click gives the state at that moment.
QString nameOf(const QString &control)
{
    return interfaceOf(control)->text(QAccessible::Name);
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last. The slots in between share one set of windows.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchesAndLedsFollowTheCircuit();
    void switchCanBeToggled();
    void gridCellsReadTheirText();
    void mainWindowIsReadable();

private:
    std::unique_ptr<harness::Windows> windows;
};

void TestAccessibility::initTestCase()
{
    windows = std::make_unique<harness::Windows>();
}

void TestAccessibility::cleanupTestCase()
{
    windows.reset();
}

// With the switches open the adder works out 0 + 1 = 1, so S0 is lit. Closing A0 makes it 1 + 1 =
// 2, which moves the light to S1 and leaves the carry dark.
void TestAccessibility::switchesAndLedsFollowTheCircuit()
{
    adder.whileShown([] {
        QCOMPARE(nameOf(QStringLiteral("imSwitchA0")), QStringLiteral(u"Switch A\u2080, open"));
        QCOMPARE(nameOf(QStringLiteral("shLedS0")), QStringLiteral(u"LED S\u2080, lit"));
        QCOMPARE(nameOf(QStringLiteral("shLedS1")), QStringLiteral(u"LED S\u2081, dark"));
        QCOMPARE(interfaceOf(QStringLiteral("imSwitchA0"))->role(), QAccessible::CheckBox);
        QVERIFY(!interfaceOf(QStringLiteral("imSwitchA0"))->state().checked);
        adder.click(QStringLiteral("imSwitchA0"));
        QCOMPARE(nameOf(QStringLiteral("imSwitchA0")), QStringLiteral(u"Switch A\u2080, closed"));
        QVERIFY(interfaceOf(QStringLiteral("imSwitchA0"))->state().checked);
        QCOMPARE(nameOf(QStringLiteral("shLedA0")), QStringLiteral(u"LED A\u2080, lit"));
        QCOMPARE(nameOf(QStringLiteral("shLedS0")), QStringLiteral(u"LED S\u2080, dark"));
        QCOMPARE(nameOf(QStringLiteral("shLedS1")), QStringLiteral(u"LED S\u2081, lit"));
        QCOMPARE(nameOf(QStringLiteral("shLedC")), QStringLiteral("LED Cout, dark"));
        // Wires, boards and pictures are not read out.
        QVERIFY(interfaceOf(QStringLiteral("Shape1"))->text(QAccessible::Name).isEmpty());
    });
}

// Works the switch through its accessibility action instead of a mouse click and expects the
// circuit to follow. The test before this one closed A0, yet A3 alone is expected here, so the
// check relies on the switches being open again at each showing.
void TestAccessibility::switchCanBeToggled()
{
    adder.whileShown([] {
        QAccessibleInterface *toggle = interfaceOf(QStringLiteral("imSwitchA3"));
        QAccessibleActionInterface *actions = toggle->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        // The groups are A, B, sum and carry, lowest bit first: 8 reads 0001, 1 reads 1000, and
        // their sum 9 reads 1001 with no carry.
        QCOMPARE(adder.leds(), QStringLiteral("0001 1000 1001 0"));
        QCOMPARE(adder.row(3), harness::binaryRow(9, 9, &harness::noCarry));
    });
}

void TestAccessibility::gridCellsReadTheirText()
{
    adder.whileShown([] {
        adder.click(QStringLiteral("imSwitchA1"));
        QAccessibleTableInterface *table = interfaceOf(adder.grid)->tableInterface();
        QVERIFY(table != nullptr);
        // The headings count as cells: one row of them plus A, B and the result, and one column of
        // them plus the carry, four bits and the decimal value.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 7);
        // Closing A1 makes A = 2, binary 0010. The bits run from column 2, the highest, to column
        // 5, so bit 1 is in column 4. Column 6 of the result row holds 2 + 1 = 3.
        QCOMPARE(table->cellAt(1, 4)->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(table->cellAt(3, 6)->text(QAccessible::Name), QStringLiteral("3"));
        QCOMPARE(table->cellAt(3, 6)->role(), QAccessible::Cell);
        QCOMPARE(table->cellAt(1, 0)->role(), QAccessible::RowHeader);
        QAccessibleTableCellInterface *cell = table->cellAt(3, 6)->tableCellInterface();
        QCOMPARE(cell->rowHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral("Result"));
        QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral("Dec"));
    });
}

void TestAccessibility::mainWindowIsReadable()
{
    QWidget *main = harness::window(QStringLiteral("TfIncDec"));
    auto *button = main->findChild<QPushButton *>(QStringLiteral("btAddSub4f"));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("4-bit incrementer-decrementer"));
    auto *memo = main->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    QVERIFY(text != nullptr);
    // Pins the opening words alone, so the rest of the memo can change without touching this test.
    QVERIFY(text->text(0, text->characterCount()).startsWith(u"4-bit incrementer."));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
