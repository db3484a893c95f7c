/*
 * Creates the actions for levels, ripple, diagram and stepping, and switches those that depend on
 * the levels on and off together. What an action does is connected by its user, except for the
 * pace choices, which act on the ripple and the preferences directly. The stepping actions are
 * shared between the submenu and the window's own list, so enabling one counts in both places.
 */
#include "levels/signalactions.h"

#include "levels/ripple.h"
#include "windowing/keyaction.h"
#include "windowing/preferences.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace levels {

namespace {

// Enabled with the levels shown; the menu shows it all the same, with what it needs.
void enableWithLevels(QAction *action, bool shown)
{
    // The reason is built from the action's text, which itself stays unchanged, so that switching
    // back and forth never piles up hints.
    action->setEnabled(shown);
    const QString why =
        shown ? QString()
              : SignalActions::tr("%1 — turn the signal levels on first").arg(action->text());
    action->setStatusTip(why);
    action->setToolTip(shown ? action->text() : why);
}

} // namespace

// steps_ has to be initialised last, and so declared last in the class: newSteps() puts the
// stepping actions into its menu and reads their pointers.
SignalActions::SignalActions(QWidget *window, Ripple *ripple)
    : QObject(window),
      levels_(windowing::keyAction(window, tr("Signal levels"),
                                   {QKeySequence(Qt::Key_L), QKeySequence(Qt::SHIFT | Qt::Key_L)})),
      ripple_(windowing::keyAction(window, tr("Carry ripple"),
                                   {QKeySequence(Qt::Key_R), QKeySequence(Qt::SHIFT | Qt::Key_R)})),
      diagram_(windowing::keyAction(window, tr("Timing diagram"), {QKeySequence(Qt::Key_D)})),
      pause_(windowing::keyAction(window, tr("Pause or replay the ripple"),
                                  {QKeySequence(Qt::Key_P)})),
      stepBack_(
          windowing::keyAction(window, tr("One gate delay back"), {QKeySequence(Qt::Key_Left)})),
      stepForward_(windowing::keyAction(window, tr("One gate delay forward"),
                                        {QKeySequence(Qt::Key_Right)})),
      toChange_(windowing::keyAction(window, tr("To the change"), {QKeySequence(Qt::Key_Home)})),
      toSettled_(
          windowing::keyAction(window, tr("To the settled circuit"), {QKeySequence(Qt::Key_End)})),
      steps_(newSteps(window, ripple))
{
    levels_->setCheckable(true);
    ripple_->setCheckable(true);
    diagram_->setCheckable(true);
    // A held arrow key keeps stepping, but a held pause key would flip between paused and running.
    for (QAction *step : stepping()) {
        step->setAutoRepeat(step != pause_);
    }
    // The levels action starts unchecked, and setting it to the same state emits no toggle, so the
    // dependent actions are disabled here.
    enableWithLevels(false);
}

// Pausing, stepping and the pace, in a menu of their own.
QAction *SignalActions::newSteps(QWidget *window, Ripple *ripple)
{
    auto *steps = new QAction(tr("Step the ripple"), window);
    auto *menu = new QMenu(window);
    menu->addActions(stepping());
    menu->addSeparator();
    auto *group = new QActionGroup(menu);
    for (const std::chrono::milliseconds pace : Ripple::paces) {
        // The paces 150 and 500 are labelled in milliseconds, 1000 as "1 s".
        auto *choice =
            menu->addAction(pace < std::chrono::seconds(1)
                                ? tr("%1 ms per gate delay").arg(pace.count())
                                : tr("%1 s per gate delay").arg(double(pace.count()) / 1000.0));
        choice->setCheckable(true);
        choice->setData(qlonglong(pace.count()));
        group->addAction(choice);
        // Stored as well as applied, because each showing's reset takes the pace from the
        // preferences again.
        connect(choice, &QAction::triggered, this, [ripple, pace] {
            windowing::Preferences::instance().setRipplePace(pace);
            ripple->setPace(pace);
        });
    }
    // The tick is set at each opening, as the pace can also change without this menu.
    connect(menu, &QMenu::aboutToShow, this, [ripple, group] {
        for (QAction *choice : group->actions()) {
            choice->setChecked(choice->data().toLongLong() == ripple->currentPace().count());
        }
    });
    steps->setMenu(menu);
    return steps;
}

QList<QAction *> SignalActions::boardActions() const
{
    return {levels_, ripple_, steps_, pause_, stepBack_, stepForward_, toChange_, toSettled_};
}

QList<QAction *> SignalActions::stepping() const
{
    return {pause_, stepBack_, stepForward_, toChange_, toSettled_};
}

void SignalActions::enableWithLevels(bool shown)
{
    for (QAction *action :
         {ripple_, steps_, pause_, stepBack_, stepForward_, toChange_, toSettled_}) {
        // Qualified, because inside the class the plain name finds this member and not the helper
        // above.
        levels::enableWithLevels(action, shown);
    }
}

bool SignalActions::needsLevels(const QKeySequence &key) const
{
    // The submenu's action is left out, having no shortcut of its own. An enabled action is passed
    // over, as its shortcut does the work: R counts only while the levels are off.
    for (const QAction *action :
         {ripple_, pause_, stepBack_, stepForward_, toChange_, toSettled_}) {
        if (!action->isEnabled() && action->shortcuts().contains(key)) {
            return true;
        }
    }
    return false;
}

} // namespace levels
