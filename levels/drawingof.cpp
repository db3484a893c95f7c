/*
 * Collects a window's drawing in one pass over its child widgets, sorted by widget type and
 * dynamic properties into wires, parts, LEDs, blades and labels. Positions are design geometry,
 * not the pixels of the present zoom.
 */
#include "levels/drawingof.h"

#include "widgets/image.h"
#include "widgets/picture.h"
#include "widgets/shape.h"
#include "widgets/wiring.h"
#include "windowing/design.h"

#include <QFileInfo>
#include <QLabel>

namespace levels {

schematic::Drawing drawingOf(const QWidget *window)
{
    schematic::Drawing drawing;
    if (const auto *wiring = window->findChild<const widgets::Wiring *>()) {
        drawing.wires = wiring->elements();
    }
    for (const auto *image : window->findChildren<const widgets::Image *>()) {
        // Images without a picture, or with center() set, are no parts of the circuit.
        if (image->picture().isEmpty() || image->center()) {
            continue;
        }
        schematic::Drawing::Part part{image->objectName(),
                                      QFileInfo(image->picture()).baseName(),
                                      image->designGeometry(),
                                      {}};
        // Pin leads are relative to their picture, so they move by its corner: a lead at (0, 10)
        // in an image at (200, 100) lands at (200, 110).
        for (const widgets::Picture::Pin &pin : widgets::Picture::shared(image->picture()).pins()) {
            part.pins.append(
                {pin.name, pin.output, pin.lead.translated(image->designGeometry().topLeft())});
        }
        drawing.parts.append(part);
    }
    for (const auto *shape : window->findChildren<const widgets::Shape *>()) {
        if (shape->shape() == widgets::Shape::Circle) {
            drawing.leds.append({shape->objectName(), shape->property("signal").toString(),
                                 shape->designGeometry()});
        } else if (shape->property("blade").toBool()) {
            drawing.blades.append({shape->objectName(), shape->designGeometry()});
        }
    }
    // The definition marks a supply terminal's label with its level.
    for (const auto *label : window->findChildren<const QLabel *>()) {
        // Level 0 is a real supply level, so a label without the property gets -1 instead.
        const QVariant supply = label->property("supply");
        drawing.labels.append({label->objectName(), label->text(),
                               windowing::Design::designGeometry(label),
                               supply.isValid() ? supply.toInt() : -1});
    }
    return drawing;
}

} // namespace levels
