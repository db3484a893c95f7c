#pragma once

#include <QDialog>
#include <QPointer>

namespace windowing {

// A circuit window: shown modally, hidden (not destroyed) when closed, with the two
// events its definition binds handlers to.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);

    // The window it is shown over: window managers keep it above that one and treat the two
    // as one application window.
    void setOwner(QWidget *owner) { owner_ = owner; }
    // What a picture of it is called, without a suffix: what it shows, as it stands.
    virtual QString pictureName() const;
    // A first showing settles the window's fonts once the window system has been asked to
    // map it: the two go on together, and nothing is painted before the event loop runs.
    void setVisible(bool visible) override;

signals:
    // Once, after the definition is loaded and laid out.
    void created();
    // On every showing by the program, before the window's first frame, so that the frame
    // already shows what the handler sets. The window becomes active on nothing else: the
    // program's own dialogs, menus and popups over it, a restore from the task bar and the
    // focus coming back from another program leave it as it was.
    void activated();

protected:
    bool event(QEvent *event) override;
    // The window's zoom and picture actions, with their keys.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace windowing
