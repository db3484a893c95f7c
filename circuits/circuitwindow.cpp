/*
 * Carries a click on a circuit's switch through evaluation to the display. toggle runs the
 * circuit's own function on the shared status arrays, then tells the signal view and the exercise
 * what changed. While the carry ripples, or an exercise covers the result, the grid is held back,
 * and the view's settled and unsettled signals decide whether it and the heading show the state
 * after or before the click. setUp has to come before the first click, since toggle uses the
 * result grid without a null check.
 */
#include "circuits/circuitwindow.h"

#include "pictures/picturefiledialog.h"

#include "common/places.h"
#include "exercise/exercise.h"
#include "levels/circuitexport.h"
#include "levels/exportmenu.h"
#include "levels/signalview.h"
#include "widgets/stringgrid.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace circuits {

namespace {

// Overwrites every entry without changing the array's size, so the array must already be sized; an
// index in set beyond its end has no effect.
void resetStatus(common::TStatus &status, std::initializer_list<qsizetype> set)
{
    for (qsizetype i = 0; i < status.size(); ++i) {
        status[i] = std::find(set.begin(), set.end(), i) != set.end();
    }
}

// The grids' headings as the definitions write them, for the translations.
constexpr const char *headings[] = {
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "Number"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "Number 1"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "Number 2"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "Result"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "2’s complement"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "Dec"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "DEC"),
};

// What pictures of each circuit are called, for the translations.
constexpr const char *pictureNames[] = {
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "incrementer"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "incrementer-contraction"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "decrementer"),
    QT_TRANSLATE_NOOP("circuits::CircuitWindow", "incrementer-decrementer"),
};

// The switches an exercise's task may change: A₀…A₃, and M.
QList<qsizetype> taskSwitches(bool hasMode)
{
    QList<qsizetype> switches{common::place::a, common::place::a + 1, common::place::a + 2,
                              common::place::a + 3};
    if (hasMode) {
        switches.append(common::place::modeSwitch);
    }
    return switches;
}

// A heading translated, keeping the spaces the definition pads it with.
QString translatedHeading(const QString &cell)
{
    // The trimmed text must equal a whole heading, so "Number 1" is not taken for "Number". For a
    // cell of two spaces and "Dec", lead is 2 and both spaces stay in front of the translation.
    // Other cells come back unchanged.
    const QString text = cell.trimmed();
    for (const char *heading : headings) {
        if (text == QString::fromUtf8(heading)) {
            const qsizetype lead = cell.indexOf(text);
            return cell.left(lead) + CircuitWindow::tr(heading) + cell.mid(lead + text.size());
        }
    }
    return cell;
}

} // namespace

// Members are initialised in the order the class declares them: the four arrays, then signalView_,
// then exercise_, which is given all but the switch table. Keep that order when moving
// declarations. The arrays are still empty here; the derived window fills them later.
CircuitWindow::CircuitWindow(std::span<const display::TSwitchData> switchPositions, Toggle toggle,
                             QString circuit, bool hasMode, QWidget *parent)
    : windowing::Dialog(parent), switchPositions_(switchPositions), toggle_(toggle),
      circuit_(std::move(circuit)), hasMode_(hasMode),
      signalView_(new levels::SignalView(this, Switches, SwitchStatus, Leds, LedStatus)),
      exercise_(new exercise::Exercise(this, signalView_, Leds, LedStatus, SwitchStatus,
                                       taskSwitches(hasMode),
                                       [this](qint32 Index) { this->toggle(Index); }))
{
    new levels::ExportMenu(this, signalView_, [this] { return circuitExport(); });
    connect(signalView_, &levels::SignalView::settled, this, [this] {
        // Covered for an exercise, the grid shows its result when the answers are checked.
        if (!exercise_->covering()) {
            resultGrid_->setHeld(false);
        }
        // headingAfter_ has a value only after a click in a window with a heading, so this test
        // also guards against a null heading_.
        if (headingAfter_) {
            heading_->setText(*headingAfter_);
        }
    });
    connect(signalView_, &levels::SignalView::unsettled, this, [this] {
        if (exercise_->covering()) {
            return;
        }
        // Stepping back from the settled state brings back the cells and caption saved before the
        // click.
        resultGrid_->holdShowing(shownBefore_);
        if (headingAfter_) {
            heading_->setText(headingBefore_);
        }
    });
}

void CircuitWindow::setUp(widgets::StringGrid *grid, QLabel *heading)
{
    resultGrid_ = grid;
    heading_ = heading;
    // Searching upwards leaves the topmost matching row: with matches in rows 3 and 5 the answer
    // is 3, and with none it is the row count. This must precede the translation below, because it
    // compares with the English word.
    int firstResultRow = grid->rowCount();
    for (int row = grid->rowCount() - 1; row > 0; --row) {
        firstResultRow = grid->cell(0, row).trimmed() == u"Result" ? row : firstResultRow;
    }
    exercise_->setGrid(grid, firstResultRow);
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (row == 0 || column == 0) {
                grid->setCell(column, row, translatedHeading(grid->cell(column, row)));
            }
        }
    }
    // The definition names each switch and LED by its signal: "Switch A₀", "LED Cout".
    for (QWidget *control : findChildren<QWidget *>()) {
        // "Switch A₀" yields the signal "A₀". The property keeps that name apart from the spoken
        // one, whose prefix may no longer read "Switch" or "LED" once translated.
        const QString name = control->accessibleName();
        if (name.startsWith(u"Switch ")) {
            control->setProperty("signal", name.section(u' ', 1));
            control->setAccessibleName(tr("Switch %1").arg(name.section(u' ', 1)));
        } else if (name.startsWith(u"LED ")) {
            control->setProperty("signal", name.section(u' ', 1));
            control->setAccessibleName(tr("LED %1").arg(name.section(u' ', 1)));
        }
    }
}

levels::CircuitExport CircuitWindow::circuitExport() const
{
    return levels::CircuitExport(signalView_->circuit(), circuit_, taskSwitches(hasMode_),
                                 SwitchStatus);
}

QString CircuitWindow::inputBits() const
{
    QString bits;
    // Runs from bit 3 down so that the highest bit is written first: A₁ and A₃ closed give "1010".
    for (qsizetype bit = 3; bit >= 0; --bit) {
        bits += SwitchStatus.value(common::place::a + bit) ? u'1' : u'0';
    }
    return bits;
}

QString CircuitWindow::pictureName() const
{
    // The untranslated name remains if the table has no match. With inputs 0101 the suffix is
    // "-A0101", and "-M0" or "-M1" follows only where there is a mode switch.
    QString circuit = circuit_;
    for (const char *name : pictureNames) {
        if (circuit_ == QLatin1String(name)) {
            circuit = pictures::PictureFileDialog::fileWord(tr(name));
        }
    }
    QString name = circuit + QStringLiteral("-A") + inputBits();
    if (hasMode_) {
        name +=
            QStringLiteral("-M") + (SwitchStatus.value(common::place::modeSwitch) ? u'1' : u'0');
    }
    return name;
}

void CircuitWindow::toggle(qint32 Index)
{
    // With the carry rippling, the grid shows the click's result when the LEDs do; stepped
    // back, the one from before.
    shownBefore_ = resultGrid_->shownCells();
    // The hold must be in place before toggle_ writes the new numbers, or they would show ahead of
    // the LEDs or give away a covered answer.
    if (signalView_->rippleOn() || exercise_->covering()) {
        resultGrid_->setHeld(true);
    }
    if (heading_ != nullptr) {
        headingBefore_ = heading_->text();
    }
    const QString bits = inputBits();
    // A window without M has no entry at this index; value() then gives false, where a plain index
    // would run past the end.
    const bool mode = SwitchStatus.value(common::place::modeSwitch);
    toggle_(switchPositions_, Switches, SwitchStatus, Leds, LedStatus, Index);
    if (heading_ != nullptr) {
        headingAfter_ = heading_->text();
        // The new caption is already kept in headingAfter_, so the old one can return until the
        // view settles.
        if (signalView_->rippleOn()) {
            heading_->setText(headingBefore_);
        }
    }
    const bool modeNow = SwitchStatus.value(common::place::modeSwitch);
    const auto digit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // A click changes one switch, so when M changed, A is the same before and after. Closing A₂ at
    // 0011 gives "A 0011 → 0111".
    const QString change = hasMode_ && mode != modeNow
                               ? tr("M %1 → %2 at A %3").arg(digit(mode), digit(modeNow), bits)
                               : tr("A %1 → %2").arg(bits, inputBits());
    signalView_->followClick(change);
    exercise_->followClick(change);
}

void CircuitWindow::showReset(std::initializer_list<qsizetype> setSwitches,
                              std::initializer_list<qsizetype> litLeds)
{
    // Cleared first, so that a signal from the view during the reset cannot put back the last
    // click's caption.
    headingAfter_.reset();
    exercise_->reset();
    signalView_->reset();
    resetStatus(SwitchStatus, setSwitches);
    display::DisplaySwitches(switchPositions_, Switches, SwitchStatus);
    // The circuit is not evaluated here, so the caller must name exactly the LEDs that belong to
    // the switches it sets.
    resetStatus(LedStatus, litLeds);
    display::DisplayLeds(Leds, LedStatus);
    // Levels kept on show the reset switches.
    signalView_->followClick({});
}

void CircuitWindow::btCloseClick()
{
    close();
}

} // namespace circuits
