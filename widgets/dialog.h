#pragma once

#include <QDialog>
#include <QPointer>

namespace widgets {

// A circuit window: shown modally, hidden (not destroyed) when closed, with the two
// events its definition binds handlers to.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);

    // The window it is shown over: window managers keep it above that one and treat the two
    // as one application window.
    void setOwner(QWidget *owner) { owner_ = owner; }

signals:
    // Once, after the definition is loaded and laid out.
    void created();
    // On every showing, and when the window becomes this program's active window again;
    // not when the desktop merely hands the focus back from another program.
    void activated();

protected:
    bool event(QEvent *event) override;
    // The window's zoom and picture actions, with their keys.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<QWidget> owner_;
    bool shownSinceActivation_ = false;
    bool leftToNoWindowOfOurs_ = false;
    int inactiveEpochAtDeactivation_ = 0;
};

} // namespace widgets
