/*
 * Weighs the ways of setting a timing diagram right of or below its window's board, takes one by
 * how large the whole can be drawn on the screen, and gives the window that design size. dock()
 * does the weighing and keeps the result for the accessors; undock() returns to the board size
 * that the first dock() saved. Both finish in refit(), which turns the design size into pixels.
 * Screen signals lead through followScreen() back to dock() while the diagram is docked.
 */
#include "levels/diagramdock.h"

#include "levels/timingdiagram.h"

#include "widgets/scale.h"
#include "windowing/design.h"
#include "windowing/dialog.h"
#include "windowing/zoom.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace levels {

DiagramDock::DiagramDock(TimingDiagram *diagram, windowing::Dialog *window)
    : QObject(diagram), diagram_(diagram), window_(window), changes_(TimingDiagram::kept)
{
}

void DiagramDock::dock()
{
    // Read only while undocked: once docked, the window's design size includes the diagram, and
    // each further dock() would take that for the board.
    if (!docked_) {
        board_ = windowing::Design::designSize(window_);
    }
    // The room the window has on its screen: all of it full screen, else all but a frame.
    const QScreen *screen = window_->screen();
    const QSize room = window_->isFullScreen() ? screen->geometry().size()
                                               : screen->availableGeometry().size() -
                                                     QSize(widgets::Scale::frameAllowance,
                                                           widgets::Scale::frameAllowance);
    // The largest factor at which a design fits the room both ways: 800 x 600 in 1600 x 900 gives
    // min(2.0, 1.5) = 1.5.
    const auto fit = [room](QSize design) {
        return std::min(double(room.width()) / design.width(),
                        double(room.height()) / design.height());
    };
    // Below the board, as many changes side by side as it is wide.
    const int below =
        std::max(1, (board_.width() - TimingDiagram::margin) / diagram_->keptBlockWidth());
    struct Layout {
        bool right;
        int changes;
        QSize design;
    };
    QList<Layout> layouts;
    // The order is the preference: more changes first, and right before below for the same number,
    // since the search takes the first layout that passes.
    for (int changes = TimingDiagram::kept; changes >= 1; --changes) {
        const QSize beside = diagram_->fullDesignSize(changes, 1);
        const QSize under = diagram_->fullDesignSize(changes, below);
        layouts.append(
            {true, changes,
             QSize(board_.width() + beside.width(), std::max(board_.height(), beside.height()))});
        layouts.append(
            {false, changes,
             QSize(std::max(board_.width(), under.width()), board_.height() + under.height())});
    }
    const double board = std::min(fit(board_), widgets::Scale::ordinaryFactor);
    auto chosen = std::find_if(layouts.cbegin(), layouts.cend(), [&](const Layout &layout) {
        return fit(layout.design) >= board - 1e-3;
    });
    // No layout keeps the board's factor, so the largest one wins. A later layout must gain more
    // than 0.001 to win, which leaves near ties to the earlier one with more changes.
    if (chosen == layouts.cend()) {
        chosen = std::max_element(
            layouts.cbegin(), layouts.cend(),
            [&](const Layout &a, const Layout &b) { return fit(a.design) < fit(b.design) - 1e-3; });
    }
    right_ = chosen->right;
    changes_ = chosen->changes;
    columns_ = right_ ? 1 : below;
    docked_ = true;
    const QSize design = chosen->design;
    const QSize diagram = diagram_->fullDesignSize(changes_, columns_);
    windowing::Design::setDesignSize(window_, design);
    diagram_->placeIn(right_ ? QRect(board_.width(), 0, diagram.width(), design.height())
                             : QRect(0, board_.height(), design.width(), diagram.height()));
    refit();
    watchScreen();
}

// Docked again for a screen that changes size, or another screen.
void DiagramDock::watchScreen()
{
    // There is no handle until the native window exists; a later call connects it then. The unique
    // connection keeps repeated docking from adding a second one.
    if (QWindow *handle = window_->windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &DiagramDock::followScreen,
                Qt::UniqueConnection);
    }
    QScreen *now = window_->screen();
    if (now != watched_) {
        if (watched_ != nullptr) {
            disconnect(watched_, nullptr, this, nullptr);
        }
        watched_ = now;
        connect(now, &QScreen::availableGeometryChanged, this, &DiagramDock::followScreen);
    }
}

void DiagramDock::followScreen()
{
    // Comes before the test so that the right screen is watched even while undocked.
    watchScreen();
    if (docked_) {
        dock();
    }
}

void DiagramDock::undock()
{
    // Without a docking before it, board_ holds no size to go back to.
    if (!docked_) {
        return;
    }
    docked_ = false;
    diagram_->hide();
    windowing::Design::setDesignSize(window_, board_);
    refit();
}

void DiagramDock::refit()
{
    if (auto *zoom = window_->findChild<windowing::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        zoom->designChanged();
    } else {
        const widgets::Scale scale = widgets::Scale::of(window_);
        windowing::Design::relayout(window_, scale);
        window_->setFixedSize(windowing::Design::windowSize(window_, scale));
    }
}

} // namespace levels
