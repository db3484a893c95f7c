#include "windowing/zoom.h"

#include "windowing/design.h"
#include "windowing/preferences.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windowing {

namespace {

constexpr double sameFactor = 1e-3;

bool sameScale(const widgets::Scale &a, const widgets::Scale &b)
{
    return std::abs(a.factor() - b.factor()) < sameFactor && a.origin() == b.origin();
}

QAction *action(QWidget *window, const QString &text, const QList<QKeySequence> &keys)
{
    auto *a = new QAction(text, window);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    window->addAction(a);
    return a;
}

} // namespace

Zoom::Zoom(QWidget *window)
    : QObject(window), window_(window), resizable_(window->minimumSize() != window->maximumSize()),
      given_(widgets::Scale::of(window)),
      // However the key is typed: Ctrl with "+" (Shift and "=" on many layouts, which the
      // platform also offers as Ctrl++: a second sequence for it would be ambiguous), "=", or
      // the keypad's.
      zoomIn_(action(window, tr("Zoom in"),
                     {QKeySequence::ZoomIn, QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
                      QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)})),
      zoomOut_(action(window, tr("Zoom out"),
                      {QKeySequence::ZoomOut,
                       QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)})),
      actualSize_(action(window, tr("Actual size"),
                         {QKeySequence(Qt::ControlModifier | Qt::Key_0),
                          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)}))
{
    connect(zoomIn_, &QAction::triggered, this, &Zoom::zoomIn);
    connect(zoomOut_, &QAction::triggered, this, &Zoom::zoomOut);
    connect(actualSize_, &QAction::triggered, this, &Zoom::actualSize);
    if (qobject_cast<QDialog *>(window) != nullptr) {
        enter_ = action(window, tr("Full screen"), {QKeySequence(Qt::Key_F11)});
        leave_ = action(window, tr("Leave full screen"),
                        {QKeySequence(Qt::Key_F11), QKeySequence(Qt::Key_Escape)});
        leave_->setEnabled(false);
        connect(enter_, &QAction::triggered, this, [this] { setFullScreen(true); });
        connect(leave_, &QAction::triggered, this, [this] { setFullScreen(false); });
    }
    // A memo takes the wheel for itself (and Ctrl and the wheel for its own font size).
    window->installEventFilter(this);
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        area->viewport()->installEventFilter(this);
    }
    // At its first showing a window takes its own fit or the presentation size.
    connect(&Preferences::instance(), &Preferences::presentationChanged, this,
            &Zoom::presentationChanged);
    connect(qApp, &QGuiApplication::screenAdded, this, &Zoom::followScreen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &Zoom::followScreen);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &Zoom::followScreen);
    watchScreens();
}

void Zoom::presentationChanged()
{
    stale_ = true;
    if (!window_->isVisible()) {
        return;
    }
    // A step taken in another window shows there first: this one follows once that
    // window's frame is out, rather than hold it up by laying this one out and painting it.
    if (leading_ != nullptr && leading_ != this) {
        leading_->followers_.append(this);
        return;
    }
    present(false);
}

double Zoom::fitOf(const QWidget *window, QSize design, const QScreen *screen)
{
    // Up to the ordinary factor (or the one the program was started at, where larger), with
    // room for a frame and, in design pixels, a menu bar: a figure of the design's, not one
    // measured, so that the fit is the same whatever the window now shows.
    const double most = std::max(widgets::Scale::ordinaryFactor, widgets::Scale::defaultFactor());
    const QSize room = screen->availableGeometry().size() -
                       QSize(widgets::Scale::frameAllowance, widgets::Scale::frameAllowance);
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(window);
        mainWindow != nullptr && mainWindow->menuWidget() != nullptr) {
        design.rheight() += menuBarAllowance;
    }
    return std::min(
        {most, double(room.width()) / design.width(), double(room.height()) / design.height()});
}

double Zoom::ownFactor() const
{
    return fitOf(window_, Design::designSize(window_), screen());
}

widgets::Scale Zoom::atCreation(const QWidget *form)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return widgets::Scale();
    }
    // Not laid out yet, the window is its definition's size. A presentation size that
    // shrinks windows takes it below its fit; any other is at least its fit.
    const double own = fitOf(form, form->size(), screen);
    const Preferences &chosen = Preferences::instance();
    return widgets::Scale(chosen.presentation() && chosen.presentationShrinks()
                              ? std::min(own, *chosen.presentation())
                              : own);
}

double Zoom::presentationFactor() const
{
    const double own = ownFactor();
    const Preferences &chosen = Preferences::instance();
    if (!chosen.presentation()) {
        return own;
    }
    const double presentation = *chosen.presentation();
    // Smaller than the window's own fit, it fits.
    if (chosen.presentationShrinks()) {
        return std::min(own, presentation);
    }
    const auto largest = std::find_if(steps.rbegin(), steps.rend(), [&](double step) {
        return step <= presentation + sameFactor && fits(step);
    });
    return std::max(own, largest != steps.rend() ? *largest : steps.front());
}

void Zoom::present(bool showing)
{
    stale_ = false;
    if (fullScreen_) {
        // Back in a window at it.
        windowed_ = widgets::Scale(presentationFactor());
        return;
    }
    tellIfBelowPresentation(layOut(showing));
}

double Zoom::layOut(bool showing)
{
    const double factor = presentationFactor();
    if (std::abs(factor - widgets::Scale::of(window_).factor()) >= sameFactor) {
        if (showing && !Preferences::instance().presentation()) {
            // Its own fit: where its definition puts it, kept on the screen.
            resize(widgets::Scale(factor));
            window_->move(keptOn(window_->frameGeometry()).topLeft());
        } else {
            setFactor(factor);
        }
    }
    return factor;
}

void Zoom::prepare()
{
    // Still to be presented: its showing says what it must (a size below the presentation
    // size), where the user sees it.
    if (!window_->isVisible() && stale_ && !fullScreen_) {
        layOut(true);
    }
}

void Zoom::tellIfBelowPresentation(double factor)
{
    const std::optional<double> presentation = Preferences::instance().presentation();
    if (presentation && factor < *presentation - sameFactor) {
        tell(tr("%1 % would not fit this screen: shown at %2 %")
                 .arg(qRound(*presentation * 100))
                 .arg(qRound(factor * 100)));
    }
}

QScreen *Zoom::screen() const
{
    QScreen *screen = window_->screen();
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

std::optional<double> Zoom::nextStep(int direction) const
{
    const double now = widgets::Scale::of(window_).factor();
    if (direction > 0) {
        const auto next = std::find_if(steps.begin(), steps.end(),
                                       [now](double step) { return step > now + sameFactor; });
        return next != steps.end() ? std::optional(*next) : std::nullopt;
    }
    const auto next = std::find_if(steps.rbegin(), steps.rend(),
                                   [now](double step) { return step < now - sameFactor; });
    return next != steps.rend() ? std::optional(*next) : std::nullopt;
}

bool Zoom::zoomIn()
{
    if (const std::optional<double> next = nextStep(1); next && !fullScreen_ && fits(*next)) {
        choosePresentation(*next, *next < ownFactor() - sameFactor);
        return true;
    }
    // Below its own fit, with no room for the next step: back to the screen's own size.
    if (!fullScreen_ && ownFactor() > widgets::Scale::of(window_).factor() + sameFactor) {
        choosePresentation(std::nullopt);
        return true;
    }
    refuse(zoomIn_);
    return false;
}

bool Zoom::zoomOut()
{
    if (const std::optional<double> next = nextStep(-1); next && !fullScreen_) {
        choosePresentation(*next, *next < ownFactor() - sameFactor);
        return true;
    }
    refuse(zoomOut_);
    return false;
}

bool Zoom::actualSize()
{
    if (fullScreen_) {
        return false;
    }
    choosePresentation(std::nullopt);
    return true;
}

void Zoom::choosePresentation(std::optional<double> factor, bool shrinks)
{
    const widgets::Scale before = widgets::Scale::of(window_);
    leading_ = this;
    Preferences::instance().setPresentation(factor, shrinks);
    leading_ = nullptr;
    // Nothing of this window to wait for.
    if (sameScale(before, widgets::Scale::of(window_))) {
        presentFollowers();
    }
}

void Zoom::presentFollowers()
{
    for (const QPointer<Zoom> &follower : std::exchange(followers_, {})) {
        if (follower && follower->stale_ && follower->window_->isVisible()) {
            follower->present(false);
        }
    }
}

// Each acts only where it would change something.
void Zoom::updateActions()
{
    const std::optional<double> up = nextStep(1);
    const double now = widgets::Scale::of(window_).factor();
    zoomIn_->setEnabled(!fullScreen_ && ((up && fits(*up)) || ownFactor() > now + sameFactor));
    zoomOut_->setEnabled(!fullScreen_ && nextStep(-1).has_value());
    actualSize_->setEnabled(!fullScreen_ && (Preferences::instance().presentation().has_value() ||
                                             std::abs(ownFactor() - now) >= sameFactor));
}

// Says on the window why a zoom key did nothing, for a moment.
void Zoom::refuse(const QAction *action)
{
    QString why;
    if (fullScreen_) {
        why = tr("Zoom acts on the window: F11 leaves full screen");
    } else if (action == zoomIn_) {
        const std::optional<double> up = nextStep(1);
        why = up ? tr("%1 % would not fit this screen").arg(qRound(*up * 100))
                 : tr("%1 % is the largest size").arg(qRound(steps.back() * 100));
    } else if (action == zoomOut_) {
        why = tr("%1 % is the smallest size").arg(qRound(steps.front() * 100));
    } else {
        why = tr("The window is at the screen's own size");
    }
    tell(why);
}

void Zoom::tell(const QString &why)
{
    if (refusal_ == nullptr) {
        refusal_ = newRefusalCaption();
        refusalTimer_.setSingleShot(true);
        refusalTimer_.setInterval(refusalShown);
        connect(&refusalTimer_, &QTimer::timeout, refusal_, &QWidget::hide);
    }
    refusal_->setText(why);
    refusal_->show();
    refusal_->raise();
    refusalTimer_.start();
}

// Across the top of the window, over its title, in the tooltips' colours; in no picture.
QLabel *Zoom::newRefusalCaption() const
{
    auto *mainWindow = qobject_cast<QMainWindow *>(window_);
    auto *caption = new QLabel(mainWindow != nullptr ? mainWindow->centralWidget() : window_);
    caption->setObjectName(QStringLiteral("laZoomRefused"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setAutoFillBackground(true);
    caption->setPalette(QToolTip::palette());
    caption->setBackgroundRole(QPalette::ToolTipBase);
    caption->setForegroundRole(QPalette::ToolTipText);
    caption->setFrameStyle(QFrame::Box | QFrame::Plain);
    caption->setProperty("inPictures", false);
    // Centred across the top, in design pixels.
    constexpr QSize captionSize(600, 30);
    constexpr int captionTop = 8;
    constexpr int captionFontHeight = 17;
    const QSize design = Design::designSize(window_);
    Design::placeAdded(
        caption, QRect(QPoint((design.width() - captionSize.width()) / 2, captionTop), captionSize),
        captionFontHeight);
    return caption;
}

bool Zoom::fits(double factor) const
{
    // The frame as the window manager drew it, or the room start-up allows for one.
    const QSize frame = window_->isVisible() && window_->frameGeometry() != window_->geometry()
                            ? window_->frameGeometry().size() - window_->size()
                            : QSize(widgets::Scale::frameAllowance, widgets::Scale::frameAllowance);
    const QSize size = Design::windowSize(window_, widgets::Scale(factor)) + frame;
    const QSize room = screen()->availableGeometry().size();
    return size.width() <= room.width() && size.height() <= room.height();
}

bool Zoom::setFactor(double factor)
{
    if (fullScreen_ || !fits(factor)) {
        return false;
    }
    const QPoint centre = window_->frameGeometry().center();
    resize(widgets::Scale(factor));
    // About the old centre, within the screen's available area.
    QRect frame = window_->frameGeometry();
    frame.moveCenter(centre);
    window_->move(keptOn(frame).topLeft());
    return true;
}

void Zoom::designChanged()
{
    const double factor = presentationFactor();
    if (fullScreen_) {
        windowed_ = widgets::Scale(factor);
        Design::relayout(window_, widgets::Scale::of(window_));
        fitContent();
        return;
    }
    const QPoint corner = window_->frameGeometry().topLeft();
    resize(widgets::Scale(factor));
    QRect frame = window_->frameGeometry();
    frame.moveTopLeft(corner);
    window_->move(keptOn(frame).topLeft());
    tellIfBelowPresentation(factor);
}

void Zoom::resize(const widgets::Scale &scale)
{
    // No refusal left standing once a step acted.
    if (refusal_ != nullptr) {
        refusal_->hide();
    }
    Design::relayout(window_, scale);
    setSize(scale);
    updateActions();
}

QRect Zoom::keptOn(const QRect &frame) const
{
    return widgets::Scale::keptOn(frame, screen()->availableGeometry());
}

void Zoom::setFullScreen(bool on)
{
    if (enter_ == nullptr || on == fullScreen_) {
        return;
    }
    fullScreen_ = on;
    enter_->setEnabled(!on);
    leave_->setEnabled(on);
    updateActions();
    if (on) {
        windowed_ = widgets::Scale::of(window_);
        windowedGeometry_ = window_->geometry();
        const QRect frame = window_->frameGeometry();
        frameMargins_ = QMargins(
            windowedGeometry_.left() - frame.left(), windowedGeometry_.top() - frame.top(),
            frame.right() - windowedGeometry_.right(), frame.bottom() - windowedGeometry_.bottom());
        // Most window managers refuse full screen to a window of fixed size.
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setPlainWindow(true);
        window_->showFullScreen();
        coverScreen();
        fitContent();
    } else {
        // A window closed full screen is left windowed for its next showing, still hidden.
        if (window_->isVisible()) {
            window_->showNormal();
        } else {
            window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        }
        setPlainWindow(false);
        Design::relayout(window_, windowed_);
        setSize(windowed_);
        const QSize size = Design::windowSize(window_, windowed_);
        // Where it was, unless the screen changed under it.
        const QRect frame = keptOn(QRect(windowedGeometry_.topLeft(), size) + frameMargins_);
        window_->setGeometry(frame - frameMargins_);
    }
}

// GNOME's and Xfce's window managers refuse full screen to a dialog: while full screen it is a
// plain window to them. Through the platform window, since new flags on the widget would hide
// it and end its modal showing.
void Zoom::setPlainWindow(bool plain)
{
    if (QWindow *handle = window_->windowHandle()) {
        const Qt::WindowFlags flags = window_->windowFlags();
        handle->setFlags(plain ? (flags & ~Qt::WindowType_Mask) | Qt::Window : flags);
    }
}

// A window without a frame has no window manager to make it full screen: it covers the screen
// itself. (A window manager takes a client's own geometry as leaving full screen.) Through the
// platform window: a widget's own geometry would end its full-screen state.
void Zoom::coverScreen()
{
    QWindow *handle = window_->windowHandle();
    if (handle != nullptr && frameMargins_.isNull()) {
        handle->setGeometry(screen()->geometry());
    }
}

void Zoom::setSize(const widgets::Scale &scale)
{
    given_ = scale;
    const QSize size = Design::windowSize(window_, scale);
    if (resizable_) {
        window_->resize(size);
    } else {
        window_->setFixedSize(size);
    }
}

void Zoom::fitContent()
{
    const QSize design = Design::designSize(window_);
    // Below the menu bar, if there is one.
    const QSize area =
        window_->size() - (Design::windowSize(window_, widgets::Scale(1.0)) - design);
    const double factor =
        std::min(double(area.width()) / design.width(), double(area.height()) / design.height());
    const QSize content = widgets::Scale(factor).map(design);
    // Centred on the window's own background.
    const widgets::Scale fitted(factor, QPoint((area.width() - content.width()) / 2,
                                               (area.height() - content.height()) / 2));
    if (!sameScale(widgets::Scale::of(window_), fitted)) {
        Design::relayout(window_, fitted);
    }
}

void Zoom::refit()
{
    // The presentation size where the new screen has room for it, else the largest step
    // that fits; it comes back when a screen allows it again.
    const double factor = presentationFactor();
    if (fullScreen_) {
        // Full screen on the new screen; back in a window at that factor.
        windowed_ = widgets::Scale(factor);
        coverScreen();
        fitContent();
        return;
    }
    if (std::abs(factor - widgets::Scale::of(window_).factor()) >= sameFactor || !fits(factor)) {
        resize(widgets::Scale(factor));
        tellIfBelowPresentation(factor);
    }
    // The default factor always fits: the window is moved onto the screen if need be.
    window_->move(keptOn(window_->frameGeometry()).topLeft());
}

void Zoom::followScreen()
{
    watchScreens();
    refit();
}

void Zoom::watchScreens()
{
    QScreen *now = screen();
    if (now == watched_) {
        return;
    }
    if (watched_ != nullptr) {
        disconnect(watched_, nullptr, this, nullptr);
    }
    watched_ = now;
    connect(now, &QScreen::availableGeometryChanged, this, &Zoom::refit);
    connect(now, &QScreen::logicalDotsPerInchChanged, this, &Zoom::refit);
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    // This window's frame at the size chosen in it is on its way: the other windows now.
    if (watched == window_ && !followers_.isEmpty() &&
        (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
        QTimer::singleShot(0, this, &Zoom::presentFollowers);
    }
    // A zoom key whose action would not act comes as a plain key press: say why.
    if (watched == window_ && event->type() == QEvent::KeyPress) {
        // Shift as it was needed to type the symbol: "+" above "=".
        const QKeyCombination typed = static_cast<QKeyEvent *>(event)->keyCombination();
        const QKeySequence pressed(typed);
        const QKeySequence unshifted(
            QKeyCombination(typed.keyboardModifiers() & ~Qt::ShiftModifier, typed.key()));
        for (const QAction *action : {zoomIn_, zoomOut_, actualSize_}) {
            if (!action->isEnabled() && (action->shortcuts().contains(pressed) ||
                                         action->shortcuts().contains(unshifted))) {
                refuse(action);
                return true;
            }
        }
    }
    if (event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int delta = wheel->angleDelta().y();
            if (delta > 0) {
                zoomIn();
            } else if (delta < 0) {
                zoomOut();
            }
            return true;
        }
    } else if (watched == window_ && event->type() == QEvent::Resize) {
        // The size the window manager gave, whenever it comes; a window the user resized or
        // maximised shows its content as large as fits, centred, and at the size it was given
        // last, that size's own factor again.
        if (fullScreen_) {
            fitContent();
        } else if (resizable_) {
            if (window_->size() != Design::windowSize(window_, given_)) {
                fitContent();
            } else if (!sameScale(widgets::Scale::of(window_), given_)) {
                Design::relayout(window_, given_);
            }
        }
    } else if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
        // Closed, not minimised: full screen ends with its showing.
        setFullScreen(false);
    } else if (watched == window_ && event->type() == QEvent::Show &&
               window_->windowHandle() != nullptr) {
        // A window hidden when the presentation size changed takes it now.
        if (stale_) {
            present(true);
        }
        updateActions();
        connect(window_->windowHandle(), &QWindow::screenChanged, this, &Zoom::followScreen,
                Qt::UniqueConnection);
        window_->windowHandle()->installEventFilter(this);
        framePending_ = true;
    } else if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
               framePending_ && window_->windowHandle()->isExposed()) {
        // The window manager's frame is known once it has framed and shown the window: a
        // title bar that the placement before it put above the screen comes onto it.
        framePending_ = false;
        if (!fullScreen_) {
            const QRect frame = window_->frameGeometry();
            if (const QRect kept = keptOn(frame); kept != frame) {
                window_->move(kept.topLeft());
            }
        }
    }
    if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        QGuiApplication::platformName() == QLatin1String("wayland")) {
        // Qt Wayland 6.4 leaves the opaque controls (board, grid, memo, labels on a fill)
        // unpainted in the buffer it takes after full screen, however the window is marked
        // dirty; painting each once more, once this expose is handled, mends it.
        QTimer::singleShot(0, window_, [this] {
            for (QWidget *control : window_->findChildren<QWidget *>()) {
                if (control->testAttribute(Qt::WA_OpaquePaintEvent) ||
                    control->autoFillBackground()) {
                    control->repaint();
                }
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windowing
