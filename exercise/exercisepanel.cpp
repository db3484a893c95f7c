/*
 * Lays out the exercise's task, message, delay count, buttons and score, and passes button clicks
 * on as signals without judging anything itself. For each task the caller sets the text, calls
 * askDelays and then ask; tell closes the task with the verdict.
 */
#include "exercise/exercisepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace exercise {

namespace {

QLabel *wrapped(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Plain text, so that characters such as < in a task or explanation are shown and not read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ExercisePanel::ExercisePanel(QWidget *window)
    : QFrame(window), task_(wrapped(this, QStringLiteral("exerciseTask"))),
      message_(wrapped(this, QStringLiteral("exerciseMessage"))), delaysRow_(new QWidget(this)),
      delays_(new QSpinBox(delaysRow_)), check_(new QPushButton(tr("Check"), this)),
      next_(new QPushButton(tr("Next task"), this)),
      score_(wrapped(this, QStringLiteral("exerciseScore")))
{
    setObjectName(QStringLiteral("ExercisePanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    check_->setObjectName(QStringLiteral("exerciseCheck"));
    next_->setObjectName(QStringLiteral("exerciseNext"));
    // Their keys are the window's (Enter, N): a click must not take the focus from it.
    check_->setFocusPolicy(Qt::NoFocus);
    next_->setFocusPolicy(Qt::NoFocus);
    // In a dialog an auto-default button can be pressed by Enter, which here belongs to the check
    // action.
    check_->setAutoDefault(false);
    next_->setAutoDefault(false);
    QFont bold = task_->font();
    bold.setBold(true);
    task_->setFont(bold);
    // Blank ("?") until the student gives a count.
    delays_->setObjectName(QStringLiteral("exerciseDelays"));
    // A spin box shows its special text at its minimum, so -1 appears as "?" and stands for no
    // answer, while 0 remains a count the student can give.
    delays_->setRange(-1, 99);
    delays_->setSpecialValueText(QStringLiteral("?"));
    auto *delaysLabel = new QLabel(tr("Gate delays until it settles:"), delaysRow_);
    delaysLabel->setWordWrap(true);
    delaysLabel->setBuddy(delays_);
    delays_->setAccessibleName(delaysLabel->text());
    auto *delaysLayout = new QHBoxLayout(delaysRow_);
    delaysLayout->setContentsMargins(0, 0, 0, 0);
    delaysLayout->addWidget(delaysLabel, 1);
    delaysLayout->addWidget(delays_);
    delaysRow_->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(task_);
    // The message takes the spare height, which keeps the buttons and the score at the bottom.
    layout->addWidget(message_, 1);
    layout->addWidget(delaysRow_);
    layout->addLayout(buttons);
    layout->addWidget(score_);
    connect(check_, &QPushButton::clicked, this, &ExercisePanel::checkClicked);
    connect(next_, &QPushButton::clicked, this, &ExercisePanel::nextClicked);
}

void ExercisePanel::setTask(const QString &task)
{
    task_->setText(task);
}

// Also used to repeat the request when an answer is missing, so Check must stay enabled; after
// tell it is this call that enables it again.
void ExercisePanel::ask(const QString &hint)
{
    message_->setText(hint);
    check_->setEnabled(true);
}

// Sets the count back to "?" each time, so that no answer is carried over from the task before.
void ExercisePanel::askDelays(bool asked)
{
    delaysAsked_ = asked;
    delaysRow_->setVisible(asked);
    delays_->setValue(-1);
}

bool ExercisePanel::delaysAsked() const
{
    return delaysAsked_;
}

std::optional<int> ExercisePanel::delays() const
{
    // -1 becomes an empty optional, which the caller can tell from an answer of 0.
    return delays_->value() >= 0 ? std::optional<int>(delays_->value()) : std::nullopt;
}

// Ends the task: Check stays disabled until the next ask. Only the delay row is hidden;
// delaysAsked_ and the count keep their values until askDelays sets them anew.
void ExercisePanel::tell(const QString &verdict, const QString &explanation)
{
    message_->setText(explanation.isEmpty() ? verdict : verdict + u' ' + explanation);
    check_->setEnabled(false);
    // The verdict says the count; the room is the explanation's.
    delaysRow_->hide();
}

void ExercisePanel::setScore(int right, int tasks)
{
    score_->setText(tr("%1 of %2 right").arg(right).arg(tasks));
}

} // namespace exercise
