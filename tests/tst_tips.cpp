// What the circuit windows say when the pointer rests: the switches, the LEDs and the grid's
// cells, and the hand over the switches.
#include "harness/harness.h"

#include "widgets/stringgrid.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <memory>

using harness::Circuit;
using harness::Model;

// Brings up tool tips on demand by sending the help event directly instead of waiting for the
// pointer to rest, and compares the text with a table of expected tips. Qt Test runs each
// table-driven test once per row of its _data function. The circuit windows are built once before
// the first test and shared by all of them, so a test shows the circuit it needs only for the
// length of its body. Both tip tests go through restOn, which finds the receiving widget and reads
// the answer back; the last test moves the mouse without it.
class TestTips : public QObject {
    Q_OBJECT
    std::unique_ptr<harness::Windows> windows;

private slots:
    void initTestCase() { windows = std::make_unique<harness::Windows>(); }
    void cleanupTestCase() { windows.reset(); }
    void controlsSayWhatTheyAre_data();
    void controlsSayWhatTheyAre();
    void gridCellsSayWhatTheyShow_data();
    void gridCellsSayWhatTheyShow();
    void nothingBeforeThePointerRests();
};

namespace {

// What the platform sends once the pointer has rested on the widget, and the tip it brings:
// the event goes to what takes the pointer there (not an LED, which lets it through), and up.
QString restOn(QWidget *widget, QPoint at)
{
    QToolTip::hideText();
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    QWidget *under = window->childAt(inWindow);
    // childAt gives null where no child takes the pointer, and then the window itself receives the
    // event.
    under = under != nullptr ? under : window;
    // The event needs the position in the receiver's own coordinates, and the receiver may not be
    // the widget asked about, so the point goes by way of the window.
    QHelpEvent rest(QEvent::ToolTip, under->mapFrom(window, inWindow), widget->mapToGlobal(at));
    QApplication::sendEvent(under, &rest);
    // sendEvent returns only after the handlers have run, so a tip can be read at once. No visible
    // tip comes back as an empty string.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

void TestTips::controlsSayWhatTheyAre_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("a");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    QTest::newRow("switch A0") << &harness::adder4f << 0 << "imSwitchA0"
                               << "Switch A₀ — click, or press 0";
    QTest::newRow("switch A3") << &harness::subtractor4f << 0 << "imSwitchA3"
                               << "Switch A₃ — click, or press 3";
    QTest::newRow("switch M") << &harness::addsub4f << 0 << "imSwitchM"
                              << "Switch M — click, or press M";
    // The value 1 is 0001 in binary, so A₀ is lit here and A₁ is dark in the next row.
    QTest::newRow("LED lit") << &harness::adder4f << 1 << "shLedA0"
                             << "LED A₀ — lit: logic 1";
    QTest::newRow("LED dark") << &harness::adder4f << 1 << "shLedA1"
                              << "LED A₁ — dark: logic 0";
}

void TestTips::controlsSayWhatTheyAre()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(int, a);
    QFETCH(QString, control);
    QFETCH(QString, tip);
    Model model(*circuit);
    circuit->whileShown([&] {
        model.set(a, false);
        auto *widget = harness::control<QWidget>(circuit->window(), control);
        // A failed check inside the lambda returns from the lambda only; the test function itself
        // carries on after whileShown.
        QVERIFY(widget != nullptr);
        QCOMPARE(restOn(widget, widget->rect().center()), tip);
        if (control.startsWith(u"imSwitch")) {
            QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
        }
    });
}

void TestTips::gridCellsSayWhatTheyShow_data()
{
    QTest::addColumn<const Circuit *>("circuit");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("tip");
    QTest::newRow("result in decimal") << &harness::adder4f << 6 << 3 << "Result in decimal";
    // Columns run from the highest weight down: in the adder bit = 5 - column, so column 5 is bit
    // 0 and column 2 is bit 3, weight 8. Column 1 is the carry, weight 16.
    QTest::newRow("bit 0") << &harness::adder4f << 5 << 1 << "Number 1 in binary: bit 0, weight 1";
    QTest::newRow("bit 3") << &harness::adder4f << 2 << 2 << "Number 2 in binary: bit 3, weight 8";
    QTest::newRow("carry") << &harness::adder4f << 1 << 3
                           << "Result in binary: the carry, weight 16";
    // Without a carry column the bits move one place left, so column 1, the adder's carry, is bit
    // 3 here.
    QTest::newRow("decrementer, no carry column")
        << &harness::subtractor4f << 1 << 3 << "Result in binary: bit 3, weight 8";
    // Column 0 and row 0 are headers, where the empty text stands for no tip at all.
    QTest::newRow("row header") << &harness::adder4f << 0 << 3 << "";
    QTest::newRow("column header") << &harness::adder4f << 6 << 0 << "";
}

void TestTips::gridCellsSayWhatTheyShow()
{
    QFETCH(const Circuit *, circuit);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, tip);
    circuit->whileShown([&] {
        auto *grid = harness::control<widgets::StringGrid>(circuit->window(), circuit->grid);
        QVERIFY(grid != nullptr);
        QCOMPARE(restOn(grid, grid->cellRect(column, row).center()), tip);
    });
}

void TestTips::nothingBeforeThePointerRests()
{
    harness::adder4f.whileShown([&] {
        auto *widget = harness::control<QWidget>(harness::adder4f.window(), "imSwitchA0");
        QVERIFY(widget != nullptr);
        QToolTip::hideText();
        QTest::mouseMove(widget, widget->rect().center());
        // Checked straight after the move, with no wait, since a tip is due only once the pointer
        // has stayed still.
        QVERIFY(!QToolTip::isVisible());
    });
}

QTEST_MAIN(TestTips)
#include "tst_tips.moc"
