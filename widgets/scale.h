#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace widgets {

// Layouts are drawn at 120 pixels per inch. A factor maps them to the screen, so every
// control keeps its proportions; Qt's device pixel ratio takes care of high-DPI screens.
// Each window has its own factor, which zoom and full screen change while it runs, and an
// origin where its layout begins (the corner, but for a window shown full screen).
class Scale {
public:
    static constexpr double designDpi = 120.0;
    // The factor of a screen at the desktop's reference 96 dpi: the ordinary size.
    static constexpr double referenceDpi = 96;
    static constexpr double ordinaryFactor = referenceDpi / designDpi;
    // The room a window manager's title bar and borders take, in screen pixels, where the
    // frame is not known yet.
    static constexpr int frameAllowance = 48;
    // A window's frame moved the least that puts it within the room (a screen's available
    // area), its top-left corner first where it is larger.
    static QRect keptOn(QRect frame, const QRect &room);

    // The factor windows are laid out at unless zoomed: chosen at start-up for the screen.
    static double defaultFactor() { return default_; }
    static void setDefaultFactor(double factor) { default_ = factor; }
    // The factor windows on a screen get: the ordinary 96/120, or less where the program's
    // largest window (with room for a frame) would not fit.
    static double fitting(const QScreen *screen);
    static void setLargestWindow(QSize design) { largest_ = design; }

    explicit Scale(double factor = default_, QPoint origin = {}) : factor_(factor), origin_(origin)
    {
    }
    // The scale of the window the widget is in.
    static Scale of(const QWidget *widget);
    static void set(QWidget *window, const Scale &scale);

    double factor() const { return factor_; }
    QPoint origin() const { return origin_; }

    int map(int design) const;
    // A platform font (a tooltip's, a menu's) grown with the window above the ordinary
    // factor; never smaller than the platform has it.
    QFont zoomed(QFont font) const;
    // Character heights round down: a fallback face a pixel too large would clip cells. Below
    // the ordinary factor, the ordinary height is scaled and rounded.
    int mapFont(int designHeight) const;
    QSize map(QSize design) const;
    // Edges are mapped, not sizes, so that controls that touch in the layout still touch.
    QRect map(const QRect &design) const;
    // Where a control of the window goes: mapped, then moved to the origin.
    QRect place(const QRect &design) const { return map(design).translated(origin_); }

private:
    static inline double default_ = ordinaryFactor;
    static inline QSize largest_;
    double factor_;
    QPoint origin_;
};

} // namespace widgets
