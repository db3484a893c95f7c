#pragma once

#include "widgets/scale.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <array>
#include <chrono>
#include <optional>

class QAction;
class QLabel;
class QScreen;
class QWidget;

namespace windowing {

// Zoom, full screen and following the screen, for one window laid out by Design:
// Ctrl+Plus, Ctrl+Minus and Ctrl+0 (or Ctrl and the mouse wheel) step its factor, the
// window growing or shrinking about its centre and staying on its screen; F11 shows a
// dialog full screen, its drawing as large as fits; a screen that changes size or DPI, or a
// move to another screen, lays the window out again at the factor start-up would choose.
class Zoom : public QObject {
    Q_OBJECT
public:
    // Of the design size: fine below 100 %, where a projector's 4:3 screen falls between
    // coarser steps.
    static constexpr std::array steps{0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85,
                                      0.9, 0.95, 1.0, 1.25, 1.5, 2.0,  2.5, 3.0};

    explicit Zoom(QWidget *window);

    // One presentation size for the whole program (Preferences): windows not shown yet take
    // it at their showing. Chosen at or above the own fit of the window it was chosen in,
    // every window shows at it or at the largest step below it that fits its screen, and
    // says so, but never below its own fit: a step up from one window's fit shrinks no
    // other. Chosen below it (shrinks), every window shows at it, or at its own fit where
    // that is less.
    // The window's own fit without a presentation size: the ordinary factor, or the largest
    // below it at which the window fits its screen.
    double ownFactor() const;
    // The scale a window of this definition (not laid out yet) takes at its creation: the
    // size its showing will give it, its own fit or a presentation size that shrinks it, so
    // that it is laid out once; a presentation size above its fit is left to prepare().
    static widgets::Scale atCreation(const QWidget *form);

    // Each refuses (and returns false) a factor at which the window would not fit its
    // screen's available area.
    // How long a refused step says so on the window.
    static constexpr std::chrono::milliseconds refusalShown{2500};

    bool zoomIn();
    bool zoomOut();
    bool actualSize();
    bool setFactor(double factor);
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_; }
    // The window's design grew or shrank (a panel docked in it): laid out again at the
    // factor it fits now, its corner kept, or full screen as large as fits.
    void designChanged();
    // A hidden window laid out now at the size its showing would give it, so that the
    // showing finds nothing to lay out again.
    void prepare();
    // Zoom in, zoom out and actual size, for a window that goes with this one.
    QList<QAction *> sizeActions() const { return {zoomIn_, zoomOut_, actualSize_}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScreen *screen() const;
    // The presentation size changed: a shown window takes it now (after the window it was
    // chosen in, once that one's frame is out), a hidden one at its showing.
    void presentationChanged();
    // A step taken in this window: the presentation size set, this window laid out at it
    // first and the other shown windows after its frame.
    void choosePresentation(std::optional<double> factor, bool shrinks = false);
    void presentFollowers();
    // The factor the presentation size gives this window on its screen now.
    double presentationFactor() const;
    // Shows the window at it (at its first showing, where its definition puts it); says so
    // where it is below the presentation size.
    void present(bool showing);
    // The window at the factor the presentation size gives it, as present() lays it out;
    // returns the factor.
    double layOut(bool showing);
    // Says so where the factor is below the presentation size.
    void tellIfBelowPresentation(double factor);
    // The step above (1) or below (-1) the window's factor, if there is one.
    std::optional<double> nextStep(int direction) const;
    void updateActions();
    void refuse(const QAction *action);
    // Says it across the top of the window, for a moment.
    void tell(const QString &why);
    QLabel *newRefusalCaption() const;
    bool fits(double factor) const;
    void resize(const widgets::Scale &scale);
    // The frame moved as little as needed to lie within the screen's available area.
    QRect keptOn(const QRect &frame) const;
    // The window's size at the scale: fixed, or resizable as its definition has it.
    void setSize(const widgets::Scale &scale);
    void setPlainWindow(bool plain);
    void coverScreen();
    // Lays the content out as large as fits the window's present size, centred.
    void fitContent();
    void refit();
    void followScreen();
    void watchScreens();

    QWidget *window_;
    bool resizable_;
    widgets::Scale given_; // the scale whose size the window was given last
    QAction *zoomIn_;
    QAction *zoomOut_;
    QAction *actualSize_;
    QAction *enter_ = nullptr;
    QAction *leave_ = nullptr;
    bool fullScreen_ = false;
    bool framePending_ = false; // shown, the window manager's frame not yet seen
    widgets::Scale windowed_;
    QRect windowedGeometry_;
    QMargins frameMargins_;
    QPointer<QScreen> watched_;
    QLabel *refusal_ = nullptr;
    // A menu bar's height in design pixels, with room to spare for the platform's style.
    static constexpr int menuBarAllowance = 40;
    // A window's own fit on a screen, from its size in design pixels.
    static double fitOf(const QWidget *window, QSize design, const QScreen *screen);
    bool stale_ = true; // the presentation size changed since the window took it
    QTimer refusalTimer_;
    // The shown windows waiting for this one's frame, and the window a step is being taken in.
    QList<QPointer<Zoom>> followers_;
    static inline Zoom *leading_ = nullptr;
};

} // namespace windowing
