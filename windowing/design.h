#pragma once

#include "widgets/scale.h"

#include <QList>
#include <QRect>

#include <functional>

class QWidget;

namespace windowing {

// Turns a freshly loaded window definition, written in design pixels, into a window on
// this screen. A definition carries what Designer's format cannot as dynamic properties:
//   fontHeight (int)      character height in design pixels, on the window or a control
//   textColor, backColor  text colour, and an opaque background for labels and memos
//   position (QPoint)     the window's screen position
//   borderIcons (string)  "systemMenu", "minimize", "maximize", separated by spaces
//   shortcut (string)     on a click image: a key of the window that clicks it
//   inPictures (bool)     false on a control that pictures of the window leave out
// The window's size in the definition is its client area, below a menu bar if it has one.
namespace Design {

// Geometry, font sizes, colours and the frame, straight after the definition is loaded, at
// the scale given (start-up's factor unless said).
void apply(QWidget *form, const widgets::Scale &scale = widgets::Scale());
// Where a control of a window given to apply() stands in the definition, in design pixels.
QRect designGeometry(const QWidget *widget);
// The window's client area in the definition, and the window's size at a scale (a menu bar
// included).
QSize designSize(const QWidget *form);
// A panel docked in the window or taken out again: the client area it now lays out.
void setDesignSize(QWidget *form, QSize design);
QSize windowSize(const QWidget *form, const widgets::Scale &scale);
// Lays a window given to apply() out again at another scale, from the design units its
// controls keep: geometry, fonts and label fitting; whatever the controls show stays. The
// window's own size is the caller's to set.
void relayout(QWidget *form, const widgets::Scale &scale);
// Places a control added to a window after apply() at the window's scale, its text the
// given character height; relayout() moves it with the rest.
void placeAdded(QWidget *widget, const QRect &geometry, int fontHeight);
// What needs the fonts themselves: narrower stand-ins for Consolas and labels fitted to
// their captions. A hidden window does this when it is first shown, so start-up loads
// no fonts that the first paint does not need.
void settleFonts(QWidget *form);
bool fontsSettled(const QWidget *form);
// The same, as steps of a few controls each (all in one for 0), for work done while the
// program waits (IdleSteps); the last marks the window settled. A window shown before they
// have all run settles the rest then.
QList<std::function<void()>> settlingSteps(QWidget *form, int controlsPerStep);

} // namespace Design

} // namespace windowing
