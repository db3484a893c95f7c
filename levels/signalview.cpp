#include "levels/signalview.h"

#include "levels/drawingof.h"
#include "levels/gatetables.h"
#include "levels/timingdiagram.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"
#include "windowing/design.h"
#include "windowing/dialog.h"
#include "windowing/preferences.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace levels {

namespace {

using schematic::Simulation;

constexpr int captionFontHeight = 15;
constexpr std::chrono::seconds hintShown{4};

const Simulation::Kind *kindOf(const widgets::Image *image)
{
    return Simulation::kind(QFileInfo(image->picture()).baseName());
}

QAction *newAction(QWidget *window, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setAutoRepeat(false);
    return action;
}

} // namespace

SignalView::SignalView(windowing::Dialog *window, const display::TLeds &leds,
                       const common::TStatus &ledStatus)
    : QObject(window), window_(window), leds_(leds), ledStatus_(ledStatus),
      levels_(newAction(window, tr("Signal levels"),
                        {QKeySequence(Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::Key_L)})),
      ripple_(newAction(window, tr("Carry ripple"),
                        {QKeySequence(Qt::Key_R), QKeySequence(Qt::SHIFT | Qt::Key_R)})),
      diagramShown_(newAction(window, tr("Timing diagram"), {QKeySequence(Qt::Key_D)})),
      pause_(newAction(window, tr("Pause or replay the ripple"), {QKeySequence(Qt::Key_P)})),
      stepBack_(newAction(window, tr("One gate delay back"), {QKeySequence(Qt::Key_Left)})),
      stepForward_(newAction(window, tr("One gate delay forward"), {QKeySequence(Qt::Key_Right)})),
      toChange_(newAction(window, tr("To the change"), {QKeySequence(Qt::Key_Home)})),
      toSettled_(newAction(window, tr("To the settled circuit"), {QKeySequence(Qt::Key_End)})),
      steps_(newSteps()), stepper_(new Ripple(this)),
      tables_(
          new GateTables(window, [this](const widgets::Image *gate) { return truthTable(gate); }))
{
    levels_->setCheckable(true);
    ripple_->setCheckable(true);
    diagramShown_->setCheckable(true);
    enableWithLevels(ripple_, false);
    enableWithLevels(steps_, false);
    for (QAction *step : {pause_, stepBack_, stepForward_, toChange_, toSettled_}) {
        step->setAutoRepeat(step != pause_);
        enableWithLevels(step, false);
    }
    connect(levels_, &QAction::toggled, this, &SignalView::setLevelsShown);
    connect(ripple_, &QAction::toggled, this, &SignalView::setRipple);
    connect(diagramShown_, &QAction::toggled, this, &SignalView::setDiagramShown);
    connect(pause_, &QAction::triggered, this, &SignalView::pauseOrReplay);
    connect(stepBack_, &QAction::triggered, this, [this] { stepBy(-1); });
    connect(stepForward_, &QAction::triggered, this, [this] { stepBy(1); });
    connect(toChange_, &QAction::triggered, this, [this] { stepper_->seek(0); });
    connect(toSettled_, &QAction::triggered, this, [this] { stepper_->seek(stepper_->length()); });
    connect(stepper_, &Ripple::settled, this, &SignalView::settled);
    connect(stepper_, &Ripple::unsettled, this, &SignalView::unsettled);
    connect(stepper_, &Ripple::stepped, this, &SignalView::showInstant);
    connect(window, &windowing::Dialog::created, this, &SignalView::attach);
}

// Pausing, stepping and the pace, in a menu of their own.
QAction *SignalView::newSteps()
{
    auto *steps = new QAction(tr("Step the ripple"), window_);
    auto *menu = new QMenu(window_);
    menu->addActions({pause_, stepBack_, stepForward_, toChange_, toSettled_});
    menu->addSeparator();
    auto *group = new QActionGroup(menu);
    for (const std::chrono::milliseconds pace : Ripple::paces) {
        auto *choice =
            menu->addAction(pace < std::chrono::seconds(1)
                                ? tr("%1 ms per gate delay").arg(pace.count())
                                : tr("%1 s per gate delay").arg(double(pace.count()) / 1000.0));
        choice->setCheckable(true);
        choice->setData(qlonglong(pace.count()));
        group->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, pace] {
            windowing::Preferences::instance().setRipplePace(pace);
            stepper_->setPace(pace);
        });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, group] {
        for (QAction *choice : group->actions()) {
            choice->setChecked(choice->data().toLongLong() == stepper_->currentPace().count());
        }
    });
    steps->setMenu(menu);
    return steps;
}

bool SignalView::levelsShown() const
{
    return levels_->isChecked();
}

bool SignalView::rippling() const
{
    return stepper_->running();
}

bool SignalView::rippleOn() const
{
    return ripple_->isChecked();
}

void SignalView::attach()
{
    // After the window's own actions, in its menu too.
    window_->addActions(
        {levels_, ripple_, steps_, pause_, stepBack_, stepForward_, toChange_, toSettled_});
    window_->addActions(tables_->actions());
    window_->addAction(diagramShown_);
    description_ = window_->accessibleDescription();
    for (widgets::Image *image : window_->findChildren<widgets::Image *>()) {
        if (const Simulation::Kind *kind = kindOf(image); kind != nullptr && !image->center()) {
            image->setAccessibleName(kind->title);
            gates_.append(image);
        }
    }
    // Along the carry: from bit 0 at the bottom up, and left to right within a row.
    std::sort(gates_.begin(), gates_.end(), [](const widgets::Image *a, const widgets::Image *b) {
        const QRect ra = a->designGeometry();
        const QRect rb = b->designGeometry();
        return ra.center().y() != rb.center().y() ? ra.center().y() > rb.center().y()
                                                  : ra.x() < rb.x();
    });
    // The gates are described at each showing, once the window has its LEDs: the nets the
    // LEDs follow are read when the simulation is first made.
    tables_->attach(gates_);
    window_->installEventFilter(this);
}

Simulation &SignalView::simulation()
{
    if (!simulation_) {
        drawing_ = drawingOf(window_);
        netlist_ = schematic::Netlist::of(drawing_);
        simulation_.emplace(drawing_, netlist_);
        const auto index = [](const auto &items, const QString &name) {
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items[i].name == name) {
                    return int(i);
                }
            }
            return -1;
        };
        for (const widgets::Shape *led : leds_) {
            const int drawn = index(drawing_.leds, led->objectName());
            int net = -1;
            for (const schematic::Netlist::Led &l : netlist_.leds()) {
                net = l.led == drawn ? l.net : net;
            }
            ledNets_.append(net);
        }
        for (const widgets::Image *gate : gates_) {
            gateParts_.append(index(drawing_.parts, gate->objectName()));
        }
        // The blades, to colour and to read; the netlist knows them as what it reads.
        for (const schematic::Netlist::Switch &s : netlist_.switches()) {
            auto *blade = window_->findChild<widgets::Shape *>(drawing_.blades[s.blade].name);
            blades_.append({blade, blade->brushColor(), blade->penColor()});
        }
    }
    return *simulation_;
}

// Each switch as its blade now stands, in the netlist's order.
QList<bool> SignalView::closedSwitches() const
{
    QList<bool> closed;
    for (qsizetype i = 0; i < blades_.size(); ++i) {
        closed.append(netlist_.switches()[i].closedAt(blades_[i].shape->designGeometry()));
    }
    return closed;
}

int SignalView::partOf(const widgets::Image *gate) const
{
    return gateParts_.value(gates_.indexOf(gate), -1);
}

void SignalView::enableWithLevels(QAction *action, bool shown)
{
    action->setEnabled(shown);
    const QString why =
        shown ? QString() : tr("%1 — turn the signal levels on first").arg(action->text());
    action->setStatusTip(why);
    action->setToolTip(shown ? action->text() : why);
}

void SignalView::setLevelsShown(bool shown)
{
    windowing::Preferences::instance().setLevelsShown(shown);
    for (QAction *action :
         {ripple_, steps_, pause_, stepBack_, stepForward_, toChange_, toSettled_}) {
        enableWithLevels(action, shown);
    }
    if (shown) {
        // The last change is at hand, to step through; before the showing's reset, the
        // switches as they stand.
        if (instants_.isEmpty()) {
            simulation().followSwitches(closedSwitches());
            simulation_->settle();
            instants_ = {*simulation_};
        }
        stepper_->load(int(instants_.size()) - 1);
        showInstant();
    } else {
        ripple_->setChecked(false);
        settleNow();
        if (caption_ != nullptr) {
            caption_->hide();
        }
        if (auto *wiring = window_->findChild<widgets::Wiring *>()) {
            wiring->setLevels({});
        }
        for (widgets::Image *gate : gates_) {
            gate->setLeadLevels({});
        }
        for (const Blade &blade : blades_) {
            blade.shape->setBrushColor(blade.brush);
            blade.shape->setPenColor(blade.pen);
        }
    }
    describeWindow();
}

void SignalView::setRipple(bool on)
{
    if (!on) {
        settleNow();
        if (caption_ != nullptr) {
            caption_->hide();
        }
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
    const int length = int(instants_.size()) - 1;
    if (levelsShown() && rippleOn() && instantsDrawn_) {
        stepper_->start(length);
    } else {
        // What the caption said was of the change before.
        if (caption_ != nullptr) {
            caption_->hide();
        }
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
    const bool interrupted = !change.isEmpty() && instantsDrawn_ && stepper_->running();
    Simulation next = simulation();
    next.followSwitches(closedSwitches());
    // A showing starts settled, with nothing before it to step back to.
    if (change.isEmpty()) {
        next.settle();
    }
    instants_ = {next};
    while (instants_.size() <= Simulation::mostSteps && next.step()) {
        instants_.append(next);
    }
    instantsDrawn_ = !change.isEmpty() && instants_.size() > 1;
    if (!instantsDrawn_) {
        // Undone before any gate followed (a quick double click): neither change happened.
        if (interrupted) {
            dropNewestChange();
        }
        return;
    }
    schematic::Trace trace(change, traceSignals(), instants_);
    if (diagram_ != nullptr) {
        diagram_->add(std::move(trace));
    } else {
        undrawn_.prepend(std::move(trace));
        if (undrawn_.size() > TimingDiagram::kept) {
            undrawn_.removeLast();
        }
    }
}

void SignalView::dropNewestChange()
{
    if (diagram_ != nullptr) {
        diagram_->dropNewest();
    } else if (!undrawn_.isEmpty()) {
        undrawn_.removeFirst();
    }
}

void SignalView::showInstant()
{
    const int delay = stepper_->delays();
    if (delay < instants_.size()) {
        *simulation_ = instants_[delay];
    }
    if (levelsShown()) {
        show();
        if (stepper_->running() || rippleOn() || (caption_ != nullptr && caption_->isVisible())) {
            showCaption();
        }
        tables_->refreshTip();
    } else if (ledsRippled_) {
        display::DisplayLeds(leds_, ledStatus_);
        ledsRippled_ = false;
    }
    if (diagram_ != nullptr) {
        diagram_->setShown(levelsShown() && instantsDrawn_ ? delay : -1);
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
        showCaption();
    } else if (stepper_->length() > 0) {
        stepper_->seek(0);
        stepper_->setPaused(false);
        showCaption();
    }
}

void SignalView::setDiagramShown(bool shown)
{
    if (!shown) {
        if (diagram_ != nullptr) {
            diagram_->undock();
        }
        return;
    }
    if (diagram_ == nullptr) {
        diagram_ = new TimingDiagram(window_, int(traceSignals().size()));
        // The changes of the showing so far, the oldest first.
        for (auto trace = undrawn_.crbegin(); trace != undrawn_.crend(); ++trace) {
            diagram_->add(*trace);
        }
        undrawn_.clear();
        diagram_->addActions(
            {diagramShown_, pause_, stepBack_, stepForward_, toChange_, toSettled_});
        diagram_->installEventFilter(this);
        connect(diagram_, &TimingDiagram::delayClicked, this, [this](int delay) {
            if (levelsShown() && instantsDrawn_) {
                stepper_->seek(delay);
            }
        });
    }
    diagram_->setShown(levelsShown() && instantsDrawn_ ? stepper_->delays() : -1);
    diagram_->dock();
}

const QList<schematic::Trace::Signal> &SignalView::traceSignals()
{
    if (!traceSignals_) {
        traceSignals_ = schematic::Trace::signalsOf(drawing_, netlist_, names(), gateParts_);
    }
    return *traceSignals_;
}

void SignalView::reset()
{
    ripple_->setChecked(false);
    if (caption_ != nullptr) {
        caption_->hide();
    }
    diagramShown_->setChecked(false);
    if (diagram_ != nullptr) {
        diagram_->clear();
    }
    undrawn_.clear();
    const windowing::Preferences &chosen = windowing::Preferences::instance();
    stepper_->setPace(chosen.ripplePace().value_or(Ripple::pace));
    levels_->setChecked(chosen.levelsShown());
    tables_->reset();
    // A screen reader that came after the window's creation finds each gate by its place
    // from this showing on.
    if (QAccessible::isActive()) {
        describeGates();
    }
}

void SignalView::show()
{
    const Simulation &sim = *simulation_;
    const schematic::Netlist &netlist = sim.netlist();
    if (auto *wiring = window_->findChild<widgets::Wiring *>()) {
        QList<bool> high;
        high.reserve(netlist.wireNets().size());
        for (const int net : netlist.wireNets()) {
            high.append(sim.level(net).value_or(false));
        }
        wiring->setLevels(high);
    }
    for (widgets::Image *gate : gates_) {
        QList<bool> high;
        for (const schematic::Netlist::Pin &pin : netlist.pins()) {
            if (pin.part == partOf(gate)) {
                high.append(sim.level(pin.net).value_or(false));
            }
        }
        gate->setLeadLevels(high);
    }
    // A closed switch's blade carries its contacts' level.
    for (qsizetype i = 0; i < blades_.size(); ++i) {
        const schematic::Netlist::Switch &s = netlist.switches()[i];
        const bool high =
            s.closedAt(blades_[i].shape->designGeometry()) && sim.level(s.left).value_or(false);
        const Blade &blade = blades_[i];
        blade.shape->setBrushColor(high ? widgets::Wiring::highColor() : blade.brush);
        blade.shape->setPenColor(high ? widgets::Wiring::highColor() : blade.pen);
    }
    // The window writes the LEDs; while the carry ripples they follow their nets instead,
    // and once it settles or stops they are the window's again.
    if (stepper_->running()) {
        common::TStatus status = ledStatus_;
        for (qsizetype i = 0; i < status.size() && i < ledNets_.size(); ++i) {
            status[i] = sim.level(ledNets_[i]).value_or(status[i]);
        }
        display::DisplayLeds(leds_, status);
        ledsRippled_ = true;
    } else if (ledsRippled_) {
        display::DisplayLeds(leds_, ledStatus_);
        ledsRippled_ = false;
    }
}

void SignalView::showHint(const QString &hint)
{
    showCaption();
    caption_->setText(hint);
    // Gone after a while, unless a ripple has taken the caption since.
    QTimer::singleShot(hintShown, caption_, [this, hint] {
        if (caption_->text() == hint) {
            caption_->hide();
        }
    });
}

void SignalView::showCaption()
{
    if (caption_ == nullptr) {
        caption_ = new QLabel(window_);
        caption_->setObjectName(QStringLiteral("laRipple"));
        QPalette palette = caption_->palette();
        palette.setColor(QPalette::WindowText, Qt::black); // on the white board
        caption_->setPalette(palette);
        // Where the window's definition has room for it, on the board above the top row.
        windowing::Design::placeAdded(caption_, window_->property("rippleCaption").toRect(),
                                      captionFontHeight);
    }
    const int delays = stepper_->delays();
    caption_->setText(stepper_->paused()    ? tr("gate delay %1, paused").arg(delays)
                      : stepper_->running() ? tr("gate delay %1").arg(delays)
                                            : Ripple::settledAfter(delays));
    caption_->show();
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
    for (widgets::Image *gate : gates_) {
        gate->setAccessibleDescription(truthTable(gate).spoken());
    }
}

const schematic::SignalNames &SignalView::names()
{
    if (!names_) {
        simulation();
        names_.emplace(drawing_, netlist_, gateParts_);
        for (widgets::Image *gate : gates_) {
            gate->setAccessibleName(kindOf(gate)->placed.arg(names_->of(partOf(gate)).place));
        }
    }
    return *names_;
}

schematic::TruthTable SignalView::truthTable(const widgets::Image *gate)
{
    const Simulation::Kind &kind = *kindOf(gate);
    const schematic::SignalNames::Gate named = names().of(partOf(gate));
    Simulation &sim = simulation();
    if (!levelsShown()) {
        sim.followSwitches(closedSwitches());
        sim.settle();
    }
    // The present inputs, as the simulation has them now.
    std::optional<QList<bool>> present = QList<bool>();
    for (const QString &input : kind.inputs) {
        std::optional<bool> level;
        for (const schematic::Netlist::Pin &pin : sim.netlist().pins()) {
            if (pin.part == partOf(gate) && pin.name == input) {
                level = sim.level(pin.net);
            }
        }
        if (!level) {
            present.reset();
            break;
        }
        present->append(*level);
    }
    return schematic::TruthTable(kind, named, present);
}

bool SignalView::eventFilter(QObject *watched, QEvent *event)
{
    // The diagram closed by Escape. Closed with the window, it stays docked until the next
    // showing's reset takes it out, before the window is mapped: a fixed window resized while
    // it hides may be shown at the size its platform window last had.
    if (watched == diagram_ && event->type() == QEvent::Hide && diagram_->isHidden()) {
        diagramShown_->setChecked(false);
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
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action :
             {ripple_, pause_, stepBack_, stepForward_, toChange_, toSettled_}) {
            if (!action->isEnabled() && action->shortcuts().contains(pressed)) {
                showHint(tr("Press L to show the signal levels first"));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace levels
