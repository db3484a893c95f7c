/*
 * Runs the exercise as a loop through the window's own clicks. nextTask sets the switches through
 * toggle_, the last of these clicks comes back through followClick, and cover hides the outputs
 * and asks. check compares the answers with the real LED status, marks them and uncovers the
 * window. active_ and checked_ together say whether the outputs are covered, and settingTask_
 * keeps the preparing clicks from counting as tasks. The panel and the covers are made on first
 * use and then kept.
 */
#include "exercise/exercise.h"

#include "exercise/exercisepanel.h"
#include "exercise/explanation.h"
#include "exercise/outputcover.h"

#include "levels/signalview.h"
#include "pictures/worksheet.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "windowing/design.h"
#include "windowing/dialog.h"
#include "windowing/keyaction.h"

#include <QAction>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <algorithm>

namespace exercise {

namespace {

using windowing::Design::designGeometry;

// The panel's text as high as the window's captions, and its distance from what
// stands below it.
constexpr int panelTextHeight = 17;
constexpr int panelGap = 12;

} // namespace

// The LEDs and both status arrays are kept as references, so they must outlive this object; later
// changes to them are seen here. deck_ is sized from the member switches_, which is declared
// before it, because the parameter has already been moved from.
Exercise::Exercise(windowing::Dialog *window, levels::SignalView *signalView,
                   const display::TLeds &leds, const common::TStatus &ledStatus,
                   const common::TStatus &switchStatus, QList<qsizetype> switches,
                   std::function<void(qint32)> toggle)
    : QObject(window), window_(window), signalView_(signalView), leds_(leds), ledStatus_(ledStatus),
      switchStatus_(switchStatus), switches_(std::move(switches)), toggle_(std::move(toggle)),
      deck_(int(switches_.size()), QRandomGenerator::global()->generate()),
      start_(windowing::keyAction(window, tr("Exercise: predict the outputs"),
                                  {QKeySequence(Qt::Key_E)})),
      next_(windowing::keyAction(window, tr("Next task"), {QKeySequence(Qt::Key_N)})),
      check_(windowing::keyAction(window, tr("Check the answers"),
                                  {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}))
{
    start_->setCheckable(true);
    next_->setEnabled(false);
    check_->setEnabled(false);
    // The checked state of start_ is the one way in and out: Escape and reset only uncheck it, and
    // setActive does the rest.
    connect(start_, &QAction::toggled, this, &Exercise::setActive);
    connect(next_, &QAction::triggered, this, &Exercise::nextTask);
    connect(check_, &QAction::triggered, this, &Exercise::check);
    connect(window, &windowing::Dialog::created, this, &Exercise::attach);
}

void Exercise::attach()
{
    window_->addAction(start_);
    window_->installEventFilter(this);
    // A worksheet is made of the window outside an exercise.
    if (auto *sheet =
            window_->findChild<pictures::Worksheet *>(QString(), Qt::FindDirectChildrenOnly)) {
        sheet->setWorksheetCover([this](bool covered) { coverForWorksheet(covered); },
                                 [this] { return !active_; });
    }
}

// Finds the panel's rectangle in design coordinates and, on the way, fills explanation_ with the
// widgets the panel replaces. It appends to that list, so it is called only once, when the panel
// is made. The grid must have been set before.
QRect Exercise::panelPlace()
{
    // The grid's notes follow it line by line; the explanation starts after a wider gap.
    const QRect grid = designGeometry(grid_);
    QList<QWidget *> column;
    for (QWidget *child : window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = designGeometry(child);
        // Only what starts at the grid's left edge and below it belongs to the column; buttons and
        // separate windows do not.
        if (child != grid_ && place.left() == grid.left() && place.top() > grid.bottom() &&
            !child->inherits("QAbstractButton") && !child->isWindow()) {
            column.append(child);
        }
    }
    std::sort(column.begin(), column.end(), [](const QWidget *a, const QWidget *b) {
        return designGeometry(a).top() < designGeometry(b).top();
    });
    constexpr int noteGap = 12;
    int notesBottom = grid.bottom();
    QRect place;
    for (QWidget *child : column) {
        const QRect at = designGeometry(child);
        // Sorted from the top, each widget within 12 of the last note is a note too and moves the
        // limit down. With the notes ending at 200, one at 210 to 225 is a note, and the next at
        // 245 starts the explanation, being below 237. From then on place is not null and
        // everything left is explanation.
        if (place.isNull() && at.top() <= notesBottom + noteGap) {
            notesBottom = at.bottom();
            continue;
        }
        place = place.united(at);
        explanation_.append(child);
    }
    // Down to what stands below it in the column, where the explanation leaves room.
    int bottom = place.bottom();
    // Starts at the window's height and shrinks to the top of the nearest widget below the
    // explanation that overlaps the grid's width.
    int limit = windowing::Design::designSize(window_).height();
    for (QWidget *child : window_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect at = designGeometry(child);
        if (!explanation_.contains(child) && at.top() > place.bottom() &&
            at.left() <= grid.right() && at.right() >= grid.left() &&
            !child->inherits("widgets::Wiring") && !child->isWindow()) {
            limit = std::min(limit, at.top());
        }
    }
    bottom = std::max(bottom, limit - panelGap);
    // And up to the grid's notes, the explanation's heading included.
    const int top = std::min(place.top(), notesBottom + panelGap);
    // QRect's bottom is inclusive, hence the 1: from 200 to 388 the height is 189.
    return QRect(grid.left(), top, grid.width(), bottom - top + 1);
}

// Fills outputs_ and covers_ side by side: covers_[i] stands on the LED at outputs_[i], which
// check relies on. A later call returns at once, so a worksheet and an exercise share the same
// covers.
void Exercise::makeCovers()
{
    if (!covers_.isEmpty()) {
        return;
    }
    // The outputs by the signals their LEDs show: the sums, then the carry out.
    for (qsizetype place = 0; place < leds_.size(); ++place) {
        const QString signal = leds_[place]->property("signal").toString();
        if (signal.startsWith(u'S') || signal == u"Cout") {
            outputs_.append(place);
        }
    }
    for (const qsizetype place : outputs_) {
        auto *cover = new OutputCover(window_, leds_[place]->property("signal").toString(),
                                      designGeometry(leds_[place]));
        cover->hide();
        covers_.append(cover);
    }
}

void Exercise::coverForWorksheet(bool covered)
{
    // The window as it stands, its outputs covered as for a task, for the class to fill in.
    if (covered) {
        makeCovers();
        signalView_->coverForPicture(true);
        coverOutputs();
        return;
    }
    for (OutputCover *cover : covers_) {
        cover->hide();
    }
    for (const qsizetype place : outputs_) {
        leds_[place]->show();
    }
    grid_->setHeld(false);
    signalView_->coverForPicture(false);
}

// Entering saves the inputs before nextTask changes them. Leaving puts them back by clicks, which
// followClick ignores because active_ is already false by then. The score is kept, so the exercise
// can be entered again within the same showing.
void Exercise::setActive(bool active)
{
    if (active == active_) {
        return;
    }
    active_ = active;
    next_->setEnabled(active);
    if (active) {
        if (panel_ == nullptr) {
            panel_ = new ExercisePanel(window_);
            // Their keys act while the panel shows, in the window.
            panel_->addActions({next_, check_});
            windowing::Design::placeAdded(panel_, panelPlace(), panelTextHeight);
            connect(panel_, &ExercisePanel::checkClicked, this, &Exercise::check);
            connect(panel_, &ExercisePanel::nextClicked, this, &Exercise::nextTask);
        }
        makeCovers();
        for (QWidget *explanation : explanation_) {
            explanation->hide();
        }
        inputsBefore_ = inputs();
        panel_->setScore(right_, tasks_);
        panel_->show();
        nextTask();
        return;
    }
    // This leaves the marked covers standing, so all covers are hidden separately afterwards.
    uncover();
    check_->setEnabled(false);
    for (OutputCover *cover : covers_) {
        cover->hide();
    }
    // The inputs as the exercise found them.
    setInputs(inputsBefore_);
    panel_->hide();
    for (QWidget *explanation : explanation_) {
        explanation->show();
    }
}

void Exercise::nextTask()
{
    if (!active_) {
        return;
    }
    TaskDeck::Task task = deck_.next();
    // A task that ends in the present state is exchanged for the next one from the deck.
    if (task.state == inputs()) {
        task = deck_.next();
    }
    // From the state before the change, quietly; then the change itself.
    checked_ = false;
    settingTask_ = true;
    // For state 6 with switch 0 to flip, the inputs are first set to 7; the click on switch 0 then
    // makes them 6. settingTask_ must be false again before that last click, or followClick would
    // ignore it and nothing would be covered.
    setInputs(task.state ^ (1 << task.flipped));
    settingTask_ = false;
    toggle_(qint32(switches_[task.flipped]));
}

int Exercise::inputs() const
{
    int state = 0;
    for (qsizetype i = 0; i < switches_.size(); ++i) {
        // The first switch is bit 0: with only switches 0 and 2 closed the state is 5.
        state |= switchStatus_.value(switches_[i]) ? 1 << i : 0;
    }
    return state;
}

void Exercise::setInputs(int state)
{
    // Taken once before the loop, as each toggle changes the status. From 5 to 6, bits 0 and 1
    // differ, so just those two switches are clicked.
    const int now = inputs();
    for (qsizetype i = 0; i < switches_.size(); ++i) {
        if (bool(now & (1 << i)) != bool(state & (1 << i))) {
            toggle_(qint32(switches_[i]));
        }
    }
}

// A student's own click during an exercise also starts a task here, with the outputs covered anew.
void Exercise::followClick(const QString &change)
{
    if (!active_ || settingTask_) {
        return;
    }
    cover(change);
}

void Exercise::cover(const QString &change)
{
    checked_ = false;
    signalView_->setCovered(true);
    coverOutputs();
    // tasks_ counts checked tasks only, so a task that was skipped passes its number on to the
    // next.
    panel_->setTask(tr("Task %1: %2").arg(tasks_ + 1).arg(change));
    // With the levels shown, how long the change takes is part of the task.
    panel_->askDelays(signalView_->levelsShown());
    panel_->ask(panel_->delaysAsked()
                    ? tr("Click each ? to answer lit (1) or dark (0), give the gate delays, "
                         "then check (Enter).")
                    : tr("Click each ? to answer lit (1) or dark (0), then check (Enter)."));
    check_->setEnabled(true);
}

// Shared by tasks and worksheets. The LEDs are hidden while their covers show, and each cover is
// asked anew, so that no earlier answer is carried over.
void Exercise::coverOutputs()
{
    for (const qsizetype place : outputs_) {
        leds_[place]->hide();
    }
    for (OutputCover *cover : covers_) {
        cover->ask();
        cover->show();
    }
    coverGrid();
}

void Exercise::coverGrid()
{
    // The rows from the result on, but for their headings, each cell a "?" aligned as the
    // operands' digits are.
    QStringList covered;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < grid_->columnCount(); ++column) {
            const QString operand = grid_->cell(column, 1);
            // The blanks around the operand in row 1 give the indent: " 1" has one, so the cell
            // becomes " ?"; a decimal "   6" has three and gives "   ?". An empty operand still
            // gets one blank.
            const qsizetype lead =
                std::max<qsizetype>(1, operand.size() - QStringView(operand).trimmed().size());
            // Appended row by row, with the headings in column 0 and the rows before the result
            // copied unchanged.
            covered.append(row >= firstResultRow_ && column > 0 ? QString(lead, u' ') + u'?'
                                                                : grid_->cell(column, row));
        }
    }
    grid_->holdShowing(covered);
}

// Does nothing unless a task is open. With an answer missing it only repeats the request, and the
// task stays open and uncounted.
void Exercise::check()
{
    if (!covering()) {
        return;
    }
    const bool answered = std::all_of(covers_.begin(), covers_.end(),
                                      [](const OutputCover *c) { return c->answer().has_value(); });
    if (!answered || (panel_->delaysAsked() && !panel_->delays())) {
        panel_->ask(panel_->delaysAsked()
                        ? tr("Say for every covered output whether it is lit or dark, and give "
                             "the gate delays, first.")
                        : tr("Say for every covered output whether it is lit or dark first."));
        return;
    }
    // From here covering() is false, so a second check cannot count the same task twice.
    checked_ = true;
    check_->setEnabled(false);
    QStringList explanations;
    int wrong = 0;
    for (qsizetype i = 0; i < covers_.size(); ++i) {
        const bool level = ledStatus_.value(outputs_[i]);
        const bool right = covers_[i]->answer() == level;
        covers_[i]->mark(right, level);
        // The increment stands behind the && so that every wrong output is counted, while only the
        // first one gets an explanation.
        if (!right && wrong++ == 0) {
            if (const auto table = signalView_->drivingTable(covers_[i]->signal())) {
                explanations.append(explainOutput(covers_[i]->signal(), *table));
            }
        }
    }
    if (panel_->delaysAsked()) {
        const levels::BoardCircuit::Path path = signalView_->lastPath();
        // A wrong delay count weighs as one more wrong answer: two wrong outputs and a wrong delay
        // make 3. The settling is explained even when the count was right.
        wrong += panel_->delays() == path.delays ? 0 : 1;
        explanations.append(explainSettling(path.delays, path.first, path.last));
    }
    ++tasks_;
    // A task scores only as a whole; one wrong answer leaves right_ as it was.
    right_ += wrong == 0 ? 1 : 0;
    // Must follow the marking, since uncover hides the covers that have no mark.
    uncover();
    panel_->tell(wrong == 0 ? tr("All right.") : tr("%n answer(s) wrong.", nullptr, wrong),
                 explanations.join(u' '));
    panel_->setScore(right_, tasks_);
}

// Shows the LEDs, the grid and the signals again. Covers with a mark stay, so the verdicts remain
// visible after a check until the next task or the end of the exercise.
void Exercise::uncover()
{
    for (const qsizetype place : outputs_) {
        leds_[place]->show();
    }
    for (OutputCover *cover : covers_) {
        if (!cover->marked().has_value()) {
            cover->hide();
        }
    }
    if (grid_ != nullptr) {
        grid_->setHeld(false);
    }
    signalView_->setCovered(false);
}

void Exercise::reset()
{
    // The showing's reset sets the inputs anew.
    inputsBefore_ = inputs();
    // Unchecking runs setActive(false) if an exercise is on. inputsBefore_ was just set to the
    // present inputs, so restoring them clicks no switch.
    start_->setChecked(false);
    tasks_ = 0;
    right_ = 0;
}

bool Exercise::eventFilter(QObject *watched, QEvent *event)
{
    // Escape ends the exercise before the window it is in, and before full screen.
    const auto leaves = [this](QEvent *e) {
        const auto *key = static_cast<QKeyEvent *>(e);
        return active_ && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
    };
    // Accepting the override makes Qt deliver Escape as an ordinary key press instead of matching
    // it to a shortcut; that press is then handled below.
    if (watched == window_ && event->type() == QEvent::ShortcutOverride && leaves(event)) {
        event->accept();
        return true;
    }
    if (watched == window_ && event->type() == QEvent::KeyPress && leaves(event)) {
        start_->setChecked(false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace exercise
