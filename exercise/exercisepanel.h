#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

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

signals:
    void checkClicked();
    void nextClicked();

private:
    QLabel *task_;
    QLabel *message_; // what to do, then the verdict
    QPushButton *check_;
    QPushButton *next_;
    QLabel *score_;
};

} // namespace exercise
