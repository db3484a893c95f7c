#pragma once

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSet>
#include <QString>

#include <functional>

class QAction;
class QImage;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace pictures {

// Pictures of a circuit window for worksheets: the board and the side panel as they stand,
// switches and LEDs included. Ctrl+C copies one to the clipboard; Ctrl+S saves one, as a
// PNG at twice the design size or as an SVG drawing. A window without controls that draws
// itself is pictured whole, and so is a panel docked in a window, which has no keys of its own.
// Saved as PDF, the picture is a page to hand out, which Ctrl+P prints; further pages and a
// worksheet variant are chosen in the print dialog.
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
    // Shows the handout as it will print, with the choice of its pages; from there it is
    // printed or saved as PDF.
    void print();

    // A further page a handout may carry, offered as a choice: the part of the program that
    // has what it shows paints it, within the room under the page's heading.
    struct Page {
        QString choice; // its heading too
        std::function<bool()> available;
        std::function<void(QPainter &painter, const QRectF &room)> paint;
    };
    void addPage(Page page) { pages_.append(std::move(page)); }
    // The worksheet variant: the outputs covered for the class to fill in while the window's
    // page is painted (cover(true)), as they were after (cover(false)); available() says when.
    void setWorksheetCover(std::function<void(bool)> cover, std::function<bool()> available)
    {
        cover_ = std::move(cover);
        coverAvailable_ = std::move(available);
    }
    // What a handout may hold besides the window's page: each further page's choice, and the
    // worksheet's.
    QStringList choices() const;
    // As last chosen; a choice that is not available now is not taken.
    bool chosen(const QString &choice) const
    {
        return chosen_.contains(choice) && available(choice);
    }
    void choose(const QString &choice, bool chosen);
    bool available(const QString &choice) const;
    static QString worksheetChoice();

    // The handout's page, across it for a picture wider than tall, within its margins.
    QPageLayout handoutLayout() const;
    // The pages to hand out: the window's title, and under it the picture as large as fits
    // within the margins, drawn as vectors with its texts as text; then the further pages
    // chosen.
    void paintHandout(QPagedPaintDevice *device) const;
    // What a saved handout is proposed to be called, without its suffix.
    QString handoutName() const;

private:
    QString pictureName() const;
    QByteArray handout() const;

    // What the picture shows, in the window's pixels or in design pixels.
    QRect collect(bool design) const;

    QWidget *window_;
    std::function<QString()> name_;
    QAction *copy_;
    QAction *save_;
    QAction *print_;
    QList<Page> pages_;
    std::function<void(bool)> cover_;
    std::function<bool()> coverAvailable_;
    QSet<QString> chosen_;
};

} // namespace pictures
