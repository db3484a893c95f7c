#pragma once

#include <QAbstractButton>

#include <optional>

namespace exercise {

// An output LED covered while a student predicts it: a neutral disc with "?" that each
// click turns to the answer lit (1) or dark (0); once checked, a mark beside the LED,
// right (a tick on green) or wrong (a cross on red), the LED itself shown again.
class OutputCover : public QAbstractButton {
    Q_OBJECT
public:
    // signal: the output's name, "S₂"; led: the LED's design geometry.
    OutputCover(QWidget *window, const QString &signal, const QRect &led);

    const QString &signal() const { return signal_; }
    std::optional<bool> answer() const { return answer_; }
    void setAnswer(std::optional<bool> answer);
    // Covering its LED, asking; or marked beside it, right or wrong.
    void ask();
    void mark(bool right, bool level);
    std::optional<bool> marked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    QString signal_;
    QRect led_;
    std::optional<bool> answer_;
    std::optional<bool> marked_;
};

} // namespace exercise
