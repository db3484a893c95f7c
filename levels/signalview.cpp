#include "levels/signalview.h"

#include "levels/handoutpages.h"

#include "levels/drawingof.h"
#include "levels/gatetables.h"
#include "levels/signalactions.h"
#include "levels/timingdiagram.h"
#include "pictures/worksheet.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "windowing/design.h"
#include "windowing/dialog.h"
#include "windowing/preferences.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>

namespace levels {

using schematic::Simulation;

SignalView::SignalView(windowing::Dialog *window, const display::TSwitches &switches,
                       const common::TStatus &switchStatus, const display::TLeds &leds,
                       const common::TStatus &ledStatus)
    : QObject(window), window_(window), ledStatus_(ledStatus),
      circuit_(window, switches, switchStatus, leds), stepper_(new Ripple(this)),
      actions_(new SignalActions(window, stepper_)), caption_(window, stepper_),
      tables_(new GateTables(window, [this](const widgets::Image *gate) {
          return circuit_.truthTable(gate, rowShown());
      }))
{
    connect(actions_->levels(), &QAction::toggled, this, &SignalView::setLevelsShown);
    connect(actions_->ripple(), &QAction::toggled, this, &SignalView::setRipple);
    connect(actions_->diagram(), &QAction::toggled, this, &SignalView::setDiagramShown);
    connect(actions_->pause(), &QAction::triggered, this, &SignalView::pauseOrReplay);
    connect(actions_->stepBack(), &QAction::triggered, this, [this] { stepBy(-1); });
    connect(actions_->stepForward(), &QAction::triggered, this, [this] { stepBy(1); });
    connect(actions_->toChange(), &QAction::triggered, this, [this] { stepper_->seek(0); });
    connect(actions_->toSettled(), &QAction::triggered, this,
            [this] { stepper_->seek(stepper_->length()); });
    connect(stepper_, &Ripple::settled, this, &SignalView::settled);
    connect(stepper_, &Ripple::unsettled, this, &SignalView::unsettled);
    connect(stepper_, &Ripple::stepped, this, &SignalView::showInstant);
    connect(window, &windowing::Dialog::created, this, &SignalView::attach);
}

bool SignalView::levelsShown() const
{
    return actions_->levels()->isChecked();
}

bool SignalView::rippling() const
{
    return stepper_->running();
}

bool SignalView::rippleOn() const
{
    return actions_->ripple()->isChecked();
}

void SignalView::attach()
{
    // After the window's own actions, in its menu too.
    window_->addActions(actions_->boardActions());
    window_->addActions(tables_->actions());
    window_->addAction(actions_->diagram());
    description_ = window_->accessibleDescription();
    circuit_.findGates();
    // The gates are described at each showing, once the window has its LEDs: the nets the
    // LEDs follow are read when the simulation is first made.
    tables_->attach(circuit_.gates());
    window_->installEventFilter(this);
    if (auto *sheet =
            window_->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly)) {
        offerHandoutPages(sheet, this);
    }
}

BoardCircuit::Row SignalView::rowShown() const
{
    return covered_        ? BoardCircuit::Row::None
           : levelsShown() ? BoardCircuit::Row::Shown
                           : BoardCircuit::Row::Settled;
}

void SignalView::setCovered(bool covered)
{
    if (covered == covered_) {
        return;
    }
    covered_ = covered;
    if (covered) {
        diagramBefore_ = actions_->diagram()->isChecked();
        actions_->diagram()->setChecked(false);
        settleNow();
        caption_.hide();
        tables_->reset();
    }
    for (QAction *action : actions_->boardActions() + tables_->actions()) {
        action->setEnabled(!covered);
    }
    actions_->diagram()->setEnabled(!covered);
    if (covered) {
        showInstant();
        return;
    }
    actions_->enableWithLevels(levelsShown());
    actions_->diagram()->setChecked(diagramBefore_);
    // The change the student predicted, played for them.
    if (levelsShown() && rippleOn() && recording_.drawn()) {
        stepper_->seek(0);
        stepper_->setPaused(false);
    }
    showInstant();
    tables_->refreshTip();
    if (QAccessible::isActive()) {
        describeGates();
    }
}

void SignalView::coverForPicture(bool covered)
{
    pictureCovered_ = covered;
    if (covered) {
        settleNow();
        caption_.hide();
    }
    showInstant();
}

void SignalView::setLevelsShown(bool shown)
{
    windowing::Preferences::instance().setLevelsShown(shown);
    actions_->enableWithLevels(shown);
    if (shown) {
        // The last change is at hand, to step through; before the showing's reset, the
        // switches as they stand.
        if (recording_.isEmpty()) {
            Simulation &simulation = circuit_.simulation();
            simulation.followSwitches(circuit_.closedSwitches());
            simulation.settle();
            recording_.startAt(simulation);
        }
        stepper_->load(recording_.length());
        showInstant();
    } else {
        actions_->ripple()->setChecked(false);
        settleNow();
        caption_.hide();
        if (LevelPainter *painter = circuit_.painter()) {
            painter->clear();
        }
    }
    describeWindow();
}

void SignalView::setRipple(bool on)
{
    if (!on) {
        settleNow();
        caption_.hide();
    }
    describeWindow();
}

void SignalView::settleNow()
{
    if (stepper_->running()) {
        stepper_->seek(stepper_->length());
    }
}

void SignalView::followClick(const QString &change)
{
    // Every change is kept, whatever is shown: the diagram opened later shows it.
    record(change);
    const int length = recording_.length();
    if (levelsShown() && rippleOn() && recording_.drawn() && !covered_) {
        stepper_->start(length);
    } else {
        // What the caption said was of the change before.
        caption_.hide();
        stepper_->load(length);
        // Nothing to ripple (a change undone before any gate followed): settled at once.
        emit settled();
    }
    showInstant();
    tables_->refreshTip();
    if (QAccessible::isActive()) {
        describeGates();
    }
}

void SignalView::record(const QString &change)
{
    // Made before the last change settled, it starts from the levels of the gate delay shown.
    const bool interrupted = !change.isEmpty() && recording_.drawn() && stepper_->running();
    closedBefore_ = change.isEmpty() ? circuit_.closedSwitches() : closedNow_;
    closedNow_ = circuit_.closedSwitches();
    recording_.record(circuit_.simulation(), closedNow_, change);
    if (recording_.drawn()) {
        recording_.keep(schematic::Trace(change, circuit_.traceSignals(), recording_.instants()));
    } else if (interrupted) {
        // Undone before any gate followed (a quick double click): neither change happened.
        recording_.dropNewest();
    }
}

void SignalView::showInstant()
{
    const int delay = stepper_->delays();
    Simulation &simulation = circuit_.simulation();
    if (delay < recording_.instants().size()) {
        simulation = recording_.instants()[delay];
    }
    if (levelsShown()) {
        circuit_.painter()->paint(simulation, circuit_.closedSwitches(), stepper_->running(),
                                  ledStatus_, covered_ || pictureCovered_);
        // Its count of gate delays would tell a covered change's answer.
        if (!covered_ && !pictureCovered_ &&
            (stepper_->running() || rippleOn() || caption_.isVisible())) {
            caption_.show();
        }
        tables_->refreshTip();
    } else if (LevelPainter *painter = circuit_.painter()) {
        painter->giveBackLeds(ledStatus_);
    }
    if (diagram_ != nullptr) {
        diagram_->setShown(levelsShown() && recording_.drawn() ? delay : -1);
    }
}

void SignalView::stepBy(int delays)
{
    // Forward from the settled circuit there is nothing more to show.
    if (stepper_->running() || delays < 0) {
        stepper_->seek(stepper_->delays() + delays);
    }
}

// A ripple on its way pauses or goes on; a settled one shows its change again from the start.
void SignalView::pauseOrReplay()
{
    if (stepper_->running()) {
        stepper_->setPaused(!stepper_->paused());
        caption_.show();
    } else if (stepper_->length() > 0) {
        stepper_->seek(0);
        stepper_->setPaused(false);
        caption_.show();
    }
}

TimingDiagram *SignalView::madeDiagram()
{
    if (diagram_ == nullptr) {
        diagram_ = new TimingDiagram(window_, int(circuit_.traceSignals().size()));
        recording_.showIn(diagram_);
        diagram_->addAction(actions_->diagram());
        diagram_->addActions(actions_->stepping());
        diagram_->installEventFilter(this);
        connect(diagram_, &TimingDiagram::delayClicked, this, [this](int delay) {
            if (levelsShown() && recording_.drawn()) {
                stepper_->seek(delay);
            }
        });
    }
    return diagram_;
}

void SignalView::setDiagramShown(bool shown)
{
    if (!shown) {
        if (diagram_ != nullptr) {
            diagram_->undock();
        }
        return;
    }
    madeDiagram()->setShown(levelsShown() && recording_.drawn() ? stepper_->delays() : -1);
    diagram_->dock();
}

void SignalView::reset()
{
    actions_->ripple()->setChecked(false);
    caption_.hide();
    actions_->diagram()->setChecked(false);
    if (diagram_ != nullptr) {
        diagram_->clear();
    }
    recording_.forgetUndrawn();
    const windowing::Preferences &chosen = windowing::Preferences::instance();
    stepper_->setPace(chosen.ripplePace().value_or(Ripple::pace));
    actions_->levels()->setChecked(chosen.levelsShown());
    tables_->reset();
    // A screen reader that came after the window's creation finds each gate by its place
    // from this showing on.
    if (QAccessible::isActive()) {
        describeGates();
    }
}

void SignalView::describeWindow()
{
    QString description = description_;
    if (levelsShown()) {
        description += tr(" Signal levels are shown: wires at logic 1 are vermilion.");
    }
    if (rippleOn()) {
        description += tr(" The carry ripples one gate delay at a time.");
    }
    window_->setAccessibleDescription(description);
}

void SignalView::describeGates()
{
    for (widgets::Image *gate : circuit_.gates()) {
        gate->setAccessibleDescription(circuit_.truthTable(gate, rowShown()).spoken());
    }
}

bool SignalView::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram closed by Escape. Closed with the window, it stays docked until the next
    // showing's reset takes it out, before the window is mapped: a fixed window resized while
    // it hides may be shown at the size its platform window last had.
    if (watched == diagram_ && event->type() == QEvent::Hide && diagram_->isHidden()) {
        actions_->diagram()->setChecked(false);
    }
    const auto closesDiagram = [this](const QKeyEvent *key) {
        return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
               diagram_ != nullptr && diagram_->isVisible();
    };
    // Escape closes the diagram before the window it belongs to, and before full screen ends
    // (whose key it is too, as a shortcut: the key is claimed for the press that follows).
    if (watched == window_ && event->type() == QEvent::ShortcutOverride &&
        closesDiagram(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (closesDiagram(key)) {
            diagram_->close();
            return true;
        }
        // A key of the levels pressed without them says what it needs, rather than nothing.
        if (!covered_ && actions_->needsLevels(QKeySequence(key->keyCombination()))) {
            caption_.showHint(tr("Press L to show the signal levels first"));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace levels
