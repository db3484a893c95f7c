/*
 * Checks the code that draws the boards: subscript digits, switches placed from a table, LEDs,
 * wiring notation, grids, a click on a one-switch dialog, and captions narrowed to fit. Qt Test
 * runs the private slots in declared order, and a slot ending in _data fills the rows that its
 * namesake fetches. The tests mostly build widgets in code, bring them to a known state, call one
 * function and read back properties or a painted image. The click test instead creates the dialog
 * from its definition, so that a mouse event has to reach the dialog's own slot. The default scale
 * factor is set to 1.0 before the first test, so positions can be written as design numbers.
 */
#include "common/subscripts.h"
#include "display/board.h"
#include "widgets/image.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"
#include "windowing/application.h"
#include "windowing/design.h"

#include "ui_testboard.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <memory>

using display::TSwitchData;

// A one-switch board built from its own definition, toggled the way the circuit windows do.
class TestBoard : public windowing::Dialog, public Ui::TestBoard {
    Q_OBJECT
public:
    explicit TestBoard(QWidget *parent = nullptr) : windowing::Dialog(parent) { setupUi(this); }
    // Starts open; the click slot flips it, and boardClickToggles reads it to learn whether the
    // slot ran.
    bool closed = false;

private slots:
    void imSwitchA0Click()
    {
        // Flipped before the controls are placed, so PositionSwitch gets the new state: the first
        // click passes true and the blade goes from 62 to 72.
        closed = !closed;
        // A row holds the name without its "im" and the open tops of image, blade and handle, in
        // that order.
        static constexpr std::array<TSwitchData, 1> table{{{u"SwitchA0", 40, 62, 42}}};
        display::PositionSwitch(table, imSwitchA0, shSwitchA0a, shSwitchA0b, closed);
    }
};

// A switch's three moving controls, built in code with the names a definition gives them.
struct SwitchParts {
    explicit SwitchParts(const QString &imageName)
    {
        // The object name is the key PositionSwitch looks up, so it must be set before the parts
        // are handed over.
        image.setObjectName(imageName);
        image.setDesignGeometry({110, 0, 56, 30});
        blade.setDesignGeometry({114, 0, 46, 5});
        handle.setDesignGeometry({134, 0, 5, 20});
    }
    // Same order as the numbers in a TSwitchData row, so an open switch's list equals its row.
    QList<int> tops() const { return {image.top(), blade.top(), handle.top()}; }
    widgets::Image image;
    widgets::Shape blade;
    widgets::Shape handle;
};

class TestDisplay : public QObject {
    Q_OBJECT
private slots:
    // At factor 1.0 a design unit is one pixel, which lets the tests below compare positions with
    // the table's numbers directly.
    void initTestCase() { widgets::Scale::setDefaultFactor(1.0); }
    void subscripts();
    void positionSwitch_data();
    void positionSwitch();
    void positionSwitchTwiceStaysPut();
    void displaySwitchesSkipsEmptyElements();
    void setLedChangesOnlyTheFill();
    void darkLedsHatchAtTheirOwnFactor();
    void wiringParses_data();
    void wiringParses();
    void wiringGroupNamesAreNotDrawn();
    void boardClickToggles_data();
    void boardClickToggles();
    void gridCells();
    void labelsNarrowToTheWidestStretchThatFits_data();
    void labelsNarrowToTheWidestStretchThatFits();
};

void TestDisplay::subscripts()
{
    for (int d = 0; d < 10; ++d) {
        // The index must be the digit itself: entry 4 is U+2084. Each of these characters takes
        // three bytes in UTF-8, so the size check also catches a stray extra character.
        const QByteArray utf8(common::Subscripts[d]);
        QCOMPARE(utf8.size(), 3);
        QCOMPARE(QString::fromUtf8(utf8), QString(QChar(0x2080 + d)));
    }
}

void TestDisplay::positionSwitch_data()
{
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QList<int>>("tops");
    // The tops that positionSwitch gives the parts beforehand. No table row yields 7, open or
    // shifted by 10, so a 7 afterwards proves that no row was applied.
    const QList<int> untouched{7, 7, 7};
    QTest::newRow("open") << "imSwitchA0" << false << QList<int>{512, 534, 514};
    // Closing adds 10 to all three tops: 512, 534 and 514 become 522, 544 and 524.
    QTest::newRow("closed") << "imSwitchA0" << true << QList<int>{522, 544, 524};
    QTest::newRow("case differs") << "imSWITCHA0" << true << untouched;
    QTest::newRow("prefix only") << "imSwitch" << true << untouched;
    QTest::newRow("longer name") << "imSwitchA01" << true << untouched;
    // The table does have an "undef" row, with tops of -1; a match would leave the parts at 9 when
    // closed.
    QTest::newRow("undef never matches") << "imundef" << true << untouched;
    // Two rows are named SwitchM, and the later one counts: 636, not 100.
    QTest::newRow("last match wins") << "imSwitchM" << false << QList<int>{636, 658, 638};
    // Shorter than the "im" prefix itself, so there is no name left to look up.
    QTest::newRow("short name") << "i" << true << untouched;
}

void TestDisplay::positionSwitch()
{
    QFETCH(QString, imageName);
    QFETCH(bool, closed);
    QFETCH(QList<int>, tops);
    // The rows after SwitchA0 are decoys. As the last match wins, a lookup that ignored case would
    // end on switchA0 and one that accepted prefixes on SwitchA, giving tops near 1 or 2 instead
    // of 512.
    static constexpr std::array<TSwitchData, 6> table{{
        {u"SwitchA0", 512, 534, 514},
        {u"switchA0", 1, 1, 1},
        {u"SwitchA", 2, 2, 2},
        {u"undef", -1, -1, -1},
        {u"SwitchM", 100, 100, 100},
        {u"SwitchM", 636, 658, 638},
    }};
    SwitchParts parts(imageName);
    // The casts give the list one element type; without them the compiler could not deduce it from
    // a mix of Image and Shape pointers.
    for (widgets::Control *c : {static_cast<widgets::Control *>(&parts.image),
                                static_cast<widgets::Control *>(&parts.blade),
                                static_cast<widgets::Control *>(&parts.handle)}) {
        c->setTop(7);
    }
    display::PositionSwitch(table, &parts.image, &parts.blade, &parts.handle, closed);
    QCOMPARE(parts.tops(), tops);
    // Only the top may change: size and x keep the values SwitchParts gave them.
    QCOMPARE(parts.image.designGeometry().size(), QSize(56, 30));
    QCOMPARE(parts.image.designGeometry().x(), 110);
}

void TestDisplay::positionSwitchTwiceStaysPut()
{
    static constexpr std::array<TSwitchData, 1> table{{{u"SwitchA0", 512, 534, 514}}};
    SwitchParts parts(QStringLiteral("imSwitchA0"));
    display::PositionSwitch(table, &parts.image, &parts.blade, &parts.handle, true);
    // The second call must start from the table's top, not from the current one; otherwise the
    // image would reach 532 instead of staying at 522.
    display::PositionSwitch(table, &parts.image, &parts.blade, &parts.handle, true);
    QCOMPARE(parts.tops(), (QList<int>{522, 544, 524}));
    display::PositionSwitch(table, &parts.image, &parts.blade, &parts.handle, false);
    QCOMPARE(parts.tops(), (QList<int>{512, 534, 514}));
}

void TestDisplay::displaySwitchesSkipsEmptyElements()
{
    static constexpr std::array<TSwitchData, 3> table{{
        {u"SwitchA0", 512, 534, 514},
        {u"undef", -1, -1, -1},
        {u"SwitchM", 636, 658, 638},
    }};
    SwitchParts a0(QStringLiteral("imSwitchA0"));
    SwitchParts m(QStringLiteral("imSwitchM"));
    // The empty element still takes up an index. Status entries go by position in this list, while
    // table rows go by name.
    const display::TSwitches switches{
        {&a0.image, &a0.blade, &a0.handle}, {}, {&m.image, &m.blade, &m.handle}};
    // The second true belongs to the empty element and SwitchM takes the third entry, false. Were
    // the gap closed up, SwitchM would take the second entry and land at 646.
    display::DisplaySwitches(table, switches, common::TStatus{true, true, false});
    QCOMPARE(a0.tops(), (QList<int>{522, 544, 524}));
    QCOMPARE(m.tops(), (QList<int>{636, 658, 638}));
    // Status entries of empty elements are not read: a status array that ends where the
    // empty elements begin is enough (QList asserts on a read past its end).
    const display::TSwitches trailingEmpty{{&a0.image, &a0.blade, &a0.handle}, {}, {}};
    display::DisplaySwitches(table, trailingEmpty, common::TStatus{false});
    QCOMPARE(a0.tops(), (QList<int>{512, 534, 514}));
    // An empty switch array moves nothing.
    a0.image.setTop(1);
    display::DisplaySwitches(table, display::TSwitches{}, common::TStatus{});
    // Still the 1 set just above, not 512 or 522.
    QCOMPARE(a0.image.top(), 1);
    QCOMPARE(m.tops(), (QList<int>{636, 658, 638}));
}

void TestDisplay::setLedChangesOnlyTheFill()
{
    widgets::Shape led;
    led.setShape(widgets::Shape::Circle);
    led.setBrushColor(QColor(166, 202, 240));
    led.setPenColor(Qt::black);
    display::SetLed(&led, false);
    QCOMPARE(led.brushStyle(), Qt::DiagCrossPattern);
    display::SetLed(&led, true);
    // Lighting twice must leave the LED lit, so the state is set from the argument and not
    // toggled.
    display::SetLed(&led, true);
    QCOMPARE(led.brushStyle(), Qt::SolidPattern);
    QCOMPARE(led.brushColor(), QColor(166, 202, 240));
    QCOMPARE(led.penColor(), QColor(Qt::black));
    QCOMPARE(led.shape(), widgets::Shape::Circle);

    widgets::Shape other;
    // States pair with LEDs by position: the first LED, lit until now, goes dark and the second
    // lights up.
    display::DisplayLeds({&led, &other}, {false, true});
    QCOMPARE(led.brushStyle(), Qt::DiagCrossPattern);
    QCOMPARE(other.brushStyle(), Qt::SolidPattern);
}

// A dark LED's hatch is spaced by its window's factor: two windows whose LEDs round to one
// size at two factors each show their own, whichever painted first.
void TestDisplay::darkLedsHatchAtTheirOwnFactor()
{
    // Paints one dark LED in a window of its own at the given factor. The window owns the LED and
    // both are gone on return; just the image is handed back.
    const auto hatched = [](double factor) {
        auto window = std::make_unique<QWidget>();
        widgets::Scale::set(window.get(), widgets::Scale(factor));
        auto *led = new widgets::Shape(window.get());
        led->setShape(widgets::Shape::Circle);
        led->setBrushColor(QColor(166, 202, 240));
        // The same pixel size at both factors, so a difference between the images can come only
        // from the hatch.
        led->setGeometry(0, 0, 40, 40);
        display::SetLed(led, false);
        return led->grab().toImage();
    };
    const QImage atOne = hatched(1.0);
    QVERIFY(hatched(0.8) != atOne);
    // Painted again after the 0.8 window, to show that its hatch has not replaced the one for 1.0.
    QCOMPARE(hatched(1.0), atOne);
}

void TestDisplay::wiringParses_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QRect>("rect");
    // H gives y, then the x range: width 116 - 16 = 100, with a line thickness of 3.
    QTest::newRow("horizontal") << "H 154 16 116" << true << QRect(16, 154, 100, 3);
    // V gives x, then the y range: height 203 - 154 = 49.
    QTest::newRow("vertical") << "V 492 154 203" << true << QRect(492, 154, 3, 49);
    // D gives the top left corner, not the centre, of a 12 by 12 dot.
    QTest::newRow("dot") << "D 11 283" << true << QRect(11, 283, 12, 12);
    QTest::newRow("extra spaces") << "  H  1 2  5 " << true << QRect(2, 1, 3, 3);
    // The range must run upwards; the ends are not swapped, the line is refused.
    QTest::newRow("backwards") << "H 154 116 16" << false << QRect();
    QTest::newRow("unknown kind") << "X 1 2 3" << false << QRect();
    QTest::newRow("missing number") << "V 1 2" << false << QRect();
    QTest::newRow("not a number") << "D a 2" << false << QRect();
}

void TestDisplay::wiringParses()
{
    QFETCH(QString, line);
    QFETCH(bool, valid);
    QFETCH(QRect, rect);
    const auto element = schematic::WiringElement::parse(line);
    QCOMPARE(element.has_value(), valid);
    // A refused line holds no element to look at. QCOMPARE has already left the function if
    // has_value() and valid disagree.
    if (valid) {
        QCOMPARE(element->rect, rect);
        QCOMPARE(element->dot, line.trimmed().startsWith(u'D'));
    }
}

void TestDisplay::wiringGroupNamesAreNotDrawn()
{
    // Group names are data, so that Designer keeps them; they draw nothing and warn of nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    widgets::Wiring named;
    widgets::Wiring plain;
    for (widgets::Wiring *wiring : {&named, &plain}) {
        // Equal sizes are needed, because images of different sizes compare unequal whatever they
        // show.
        wiring->resize(40, 40);
    }
    named.setSegments({QStringLiteral("# +Vs rail"), QStringLiteral("H 10 2 30"),
                       QStringLiteral("  # dots"), QStringLiteral("D 20 20")});
    plain.setSegments({QStringLiteral("H 10 2 30"), QStringLiteral("D 20 20")});
    QCOMPARE(named.grab().toImage(), plain.grab().toImage());
    QVERIFY(named.grab().toImage() != widgets::Wiring().grab().toImage());
    // The two name lines remain in the list, including the indented one.
    QCOMPARE(named.segments().size(), 4);
}

void TestDisplay::boardClickToggles_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("left, transparent corner")
        << Qt::LeftButton << QPoint(2, 2) << QPoint(2, 2) << true;
    // The blade's top is 62 and the image's 40, so 24 down from the image's top is level with the
    // blade. The events go straight to the image.
    QTest::newRow("left, on the blade")
        << Qt::LeftButton << QPoint(28, 24) << QPoint(28, 24) << true;
    QTest::newRow("right") << Qt::RightButton << QPoint(2, 2) << QPoint(2, 2) << false;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(2, 2) << QPoint(2, 2) << false;
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(2, 2) << QPoint(80, 2) << false;
}

void TestDisplay::boardClickToggles()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(bool, toggles);
    windowing::Application application;
    application.setRequireDefinitions(true);
    TestBoard *board = nullptr;
    application.createForm(board);
    board->show();
    // The mouse events are sent only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QTest::mousePress(board->imSwitchA0, button, {}, press);
    QTest::mouseRelease(board->imSwitchA0, button, {}, release);
    QCOMPARE(board->closed, toggles);
    // 62 is the blade's open top in TestBoard's table, and 72 is that plus the 10 for closed.
    QCOMPARE(board->shSwitchA0a->top(), toggles ? 72 : 62);
}

void TestDisplay::gridCells()
{
    widgets::StringGrid grid;
    grid.setColumnWidths(QStringLiteral("86, 34, 50"));
    grid.setRowHeights(QStringLiteral("30,30"));
    // Cells are split at the bars and keep their spaces: "|| Dec " is two empty cells and then "
    // Dec ".
    grid.setCellRows({QStringLiteral("|| Dec "), QStringLiteral("Number 1| 1|   1")});
    QCOMPARE(grid.columnCount(), 3);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.cell(2, 0), QStringLiteral(" Dec "));
    QCOMPARE(grid.cell(0, 1), QStringLiteral("Number 1"));
    QCOMPARE(grid.cell(1, 0), QString());
    grid.setCell(1, 1, QString());
    QCOMPARE(grid.cell(1, 1), QString());
    // Column 3 is past the last one; reading it gives an empty string.
    QCOMPARE(grid.cell(3, 0), QString());
    // Arguments are column, then row. The cell starts 2 pixels after the first column and row end:
    // 86 + 2 = 88 and 30 + 2 = 32.
    QCOMPARE(grid.cellRect(1, 1), QRect(88, 32, 34, 30));
    // The cell cleared by setCell is written back as nothing between two bars.
    QCOMPARE(grid.cellRows(), (QStringList{"|| Dec ", "Number 1||   1"}));
}

// Needs just the class declaration, so member functions may still be defined below it.
QTEST_MAIN(TestDisplay)
void TestDisplay::labelsNarrowToTheWidestStretchThatFits_data()
{
    QTest::addColumn<double>("room"); // of the caption's natural width
    // Room beyond the natural width must leave the font without a stretch.
    QTest::newRow("fits as it is") << 1.02;
    QTest::newRow("a step narrower") << 0.995;
    QTest::newRow("a few steps") << 0.96;
    QTest::newRow("a tenth") << 0.9;
    QTest::newRow("a sixth") << 0.83;
    QTest::newRow("near the narrowest") << 0.76;
    // The caption does not fit even at 75, and 75 is still the expected answer.
    QTest::newRow("past the narrowest") << 0.6;
}

// The label keeps the widest stretch of the steps from 99 down to 75 at which its caption
// fits, or 75, as trying every step in turn finds it.
void TestDisplay::labelsNarrowToTheWidestStretchThatFits()
{
    QFETCH(double, room);
    const QString caption =
        QStringLiteral("4-bit binary incrementer, based on a 4-bit full-adder.");
    QFont font;
    font.setPixelSize(20);
    font.setBold(true);
    QLabel probe(caption);
    probe.setFont(font);
    const int natural = probe.sizeHint().width();
    // The label stands at Left 10 in a window of its own; it keeps a 4-pixel margin.
    const int roomWidth = int(natural * room);
    QWidget form;
    // Left 10, then the room, then the margin: a room of 450 makes the form 464 wide.
    form.resize(10 + roomWidth + 4, 60);
    auto *label = new QLabel(caption, &form);
    // The 100 pixels are narrower than the caption, yet the expected stretch is worked out from
    // the form's room, not from this width.
    label->setGeometry(10, 10, 100, 30);
    label->setFont(font);
    // The same 20 as the pixel size the probe is measured at, so that both captions are of one
    // height.
    label->setProperty("fontHeight", 20);
    windowing::Design::apply(&form);
    windowing::Design::settleFonts(&form);

    int expected = QFont::AnyStretch;
    if (natural > roomWidth) {
        // Tries 99, 96 and so on down to 78 and stops at the first that fits; if none does, the
        // loop ends with 75, which is not measured. Were width exactly proportional to stretch, a
        // room of 0.83 would reject 84 and take 81.
        for (expected = 99; expected > 75; expected -= 3) {
            font.setStretch(expected);
            probe.setFont(font);
            if (probe.sizeHint().width() <= roomWidth) {
                break;
            }
        }
    }
    QCOMPARE(label->font().stretch(), expected);
}

#include "tst_display.moc"
