#pragma once

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace exercise {

// What the exercise says beside the board, where the circuit's explanation stands: the
// task, what to do and then the verdict, the Check and Next buttons, the session's score.
class ExercisePanel : public QFrame {
    Q_OBJECT
public:
    explicit ExercisePanel(QWidget *window);

    void setTask(const QString &task);
    // Asking, with what to do; checked, with the verdict and its explanation.
    void ask(const QString &hint);
    void tell(const QString &verdict, const QString &explanation);
    void setScore(int right, int tasks);
    // With the levels shown, the gate delays until the change settles are asked too.
    void askDelays(bool asked);
    bool delaysAsked() const;
    // The student's count, if given.
    std::optional<int> delays() const;

signals:
    void checkClicked();
    void nextClicked();

private:
    QLabel *task_;
    QLabel *message_; // what to do, then the verdict
    QWidget *delaysRow_;
    QSpinBox *delays_;
    bool delaysAsked_ = false;
    QPushButton *check_;
    QPushButton *next_;
    QLabel *score_;
};

} // namespace exercise
