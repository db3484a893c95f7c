#pragma once

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QString>

#include <functional>

class QAction;
class QImage;
class QPaintDevice;
class QWidget;

namespace pictures {

// Pictures of a circuit window for worksheets: the board and the side panel as they stand,
// switches and LEDs included. Ctrl+C copies one to the clipboard; Ctrl+S saves one, as a
// PNG at twice the design size or as an SVG drawing. A window without controls that draws
// itself is pictured whole, and so is a panel docked in a window, which has no keys of its own.
// Saved as PDF, the picture is a page to hand out, which Ctrl+P prints.
class Worksheet : public QObject {
    Q_OBJECT
public:
    // name: what a saved picture is proposed to be called, without its suffix; by default a
    // circuit window's picture name, else the window's title.
    explicit Worksheet(QWidget *window, std::function<QString()> name = {});

    // What the picture shows, in the window's coordinates: every control but its buttons.
    QRect area() const;
    // The picture with the given number of image pixels to a pixel of the window.
    QImage image(double pixelsPerPixel) const;
    void copy() const;
    // Asks for a file, then saves; a cancelled dialog does nothing.
    void saveAs();
    // PNG, SVG or PDF, written whole or not at all; a failure is told in a message box naming
    // the file and the reason.
    bool save(const QString &path, const QByteArray &format);
    // The handout's page: A4, or Letter where the locale measures in inches.
    static QPageSize handoutPage();
    // Around what the handout prints, in millimetres.
    static constexpr double handoutMargin = 15;
    // Asks for a printer, showing the handout as it will print; a cancelled dialog prints
    // nothing.
    void print();

private:
    // The handout's page, across it for a picture wider than tall, within its margins.
    QPageLayout handoutLayout() const;
    // A page to hand out: the window's title, and under it the picture as large as fits
    // within the margins, drawn as vectors with its texts as text.
    void paintHandout(QPaintDevice *page) const;
    QByteArray handout() const;

    // What the picture shows, in the window's pixels or in design pixels.
    QRect collect(bool design) const;

    QWidget *window_;
    std::function<QString()> name_;
    QAction *copy_;
    QAction *save_;
    QAction *print_;
};

} // namespace pictures
