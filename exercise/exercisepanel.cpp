#include "exercise/exercisepanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace exercise {

namespace {

QLabel *wrapped(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ExercisePanel::ExercisePanel(QWidget *window)
    : QFrame(window), task_(wrapped(this, QStringLiteral("exerciseTask"))),
      message_(wrapped(this, QStringLiteral("exerciseMessage"))),
      check_(new QPushButton(tr("Check"), this)), next_(new QPushButton(tr("Next task"), this)),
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
    check_->setAutoDefault(false);
    next_->setAutoDefault(false);
    QFont bold = task_->font();
    bold.setBold(true);
    task_->setFont(bold);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(task_);
    layout->addWidget(message_, 1);
    layout->addLayout(buttons);
    layout->addWidget(score_);
    connect(check_, &QPushButton::clicked, this, &ExercisePanel::checkClicked);
    connect(next_, &QPushButton::clicked, this, &ExercisePanel::nextClicked);
}

void ExercisePanel::setTask(const QString &task)
{
    task_->setText(task);
}

void ExercisePanel::ask(const QString &hint)
{
    message_->setText(hint);
    check_->setEnabled(true);
}

void ExercisePanel::tell(const QString &verdict, const QString &explanation)
{
    message_->setText(explanation.isEmpty() ? verdict : verdict + u' ' + explanation);
    check_->setEnabled(false);
}

void ExercisePanel::setScore(int right, int tasks)
{
    score_->setText(tr("%1 of %2 right").arg(right).arg(tasks));
}

} // namespace exercise
