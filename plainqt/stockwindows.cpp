/*
 * Builds ordinary Qt windows from the tables in floordata: the first entry becomes the main
 * window, and entry i + 1 becomes dialog i. Each control becomes one direct child of its client
 * area, in table order, and that position alone ties a widget to its entry when fitControls
 * rescales it or a dialog's opener is looked up. Dialogs are made on demand or by createDialogs,
 * and rescale their drawing when resized. Widgets keep references into the tables, which must
 * therefore outlive the windows.
 */
#include "plainqt/stockwindows.h"

#include "plainqt/floordata.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

using floordata::Control;
using floordata::Kind;

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QRect toQRect(const floordata::Rect &r)
{
    return {r.x, r.y, r.width, r.height};
}

// The index must be a valid entry of floordata::fonts; a control's negative index has to be caught
// before the call.
QFont font(int index)
{
    const floordata::Font &f = floordata::fonts[size_t(index)];
    QFont font(text(f.family));
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    if (f.stretch > 0) {
        font.setStretch(f.stretch);
    }
    return font;
}

// A filled rectangle or circle with an outline, painted as any Qt program would.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(const Control &c, QWidget *parent)
        : QWidget(parent), circle_(c.circle),
          brush_(QColor::fromRgba(c.brush), Qt::BrushStyle(c.brushStyle)),
          pen_(QColor::fromRgba(c.pen))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(pen_);
        painter.setBrush(brush_);
        // A thin outline on the full rectangle would fall one pixel past the widget's right and
        // bottom edges and be clipped there, so the shape is one pixel smaller each way.
        const QRect inside = rect().adjusted(0, 0, -1, -1);
        if (circle_) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(inside);
        } else {
            painter.drawRect(inside);
        }
    }

private:
    bool circle_;
    QBrush brush_;
    QColor pen_;
};

// Wires as filled rectangles and junctions as dots, scaled with the widget.
class WiresWidget : public QWidget {
public:
    WiresWidget(const Control &c, QWidget *parent) : QWidget(parent), control_(c) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const double scale = double(width()) / control_.geometry.width;
        painter.scale(scale, scale);
        // The repaint area is mapped back to design pixels, to compare it with unscaled wires: at
        // a scale of 1.5, x 150 in the widget is x 100 here.
        const QRect dirty = painter.transform().inverted().mapRect(event->rect());
        for (const floordata::Rect &wire : control_.wires) {
            if (toQRect(wire).intersects(dirty)) {
                painter.fillRect(toQRect(wire), Qt::black);
            }
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const floordata::Rect &dot : control_.dots) {
            if (toQRect(dot).intersects(dirty)) {
                painter.drawEllipse(toQRect(dot));
            }
        }
    }

private:
    const Control &control_;
};

// Each control of a window's client area placed, its font sized and a grid's columns and rows
// set at a factor of the census, offset within the area.
void fitControls(QWidget *client, const floordata::Window &window, double factor, QPointF offset)
{
    // The offset is in window pixels and is not scaled: with factor 0.5 and offset (10, 0), a 60
    // by 20 control at (100, 40) lands at (60, 20), 30 by 10.
    const auto scaled = [&](const floordata::Rect &r) {
        return QRectF(offset + QPointF(r.x, r.y) * factor, QSizeF(r.width, r.height) * factor)
            .toRect();
    };
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Child i is taken to be control i, so any other widget put directly in the client area before
    // or among the controls would shift every later pairing.
    for (qsizetype i = 0; i < controls.size() && i < qsizetype(window.controls.size()); ++i) {
        const Control &c = window.controls[size_t(i)];
        QWidget *widget = controls[i];
        widget->setGeometry(scaled(c.geometry));
        QFont font = widget->font();
        // Sizes come from the census, not from the widget's present font, so repeated resizing
        // does not pile up rounding errors. The floor of 1 is there because Qt rejects a pixel
        // size of 0.
        font.setPixelSize(
            std::max(1, int(std::lround((c.font >= 0 ? floordata::fonts[size_t(c.font)]
                                                     : floordata::fonts[size_t(window.font)])
                                            .pixelSize *
                                        factor))));
        widget->setFont(font);
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                table->setColumnWidth(column, int(std::lround(c.widths[size_t(column)] * factor)));
            }
            for (int row = 0; row < table->rowCount(); ++row) {
                table->setRowHeight(row, int(std::lround(c.heights[size_t(row)] * factor)));
            }
        }
    }
}

// The factor of the census at which a window fits the screen with room for a frame and,
// over its client area, the height given: no more than the census, taken on a large screen.
double screenFit(const floordata::Window &window, int above)
{
    // For a 1600 by 900 window on a screen with 1366 by 768 available and 22 above, the width
    // allows 1318 / 1600 = 0.82 and the height 698 / 900 = 0.78, so 0.78 is used.
    constexpr int frame = 48;
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    return std::min({1.0, double(room.width() - frame) / window.width,
                     double(room.height() - frame - above) / window.height});
}

// A circuit window's dialog. Full screen, as a plain program would make a drawing as large
// as fits: each control's place and font scaled to the window, centred.
class FittingDialog : public QDialog {
public:
    FittingDialog(const floordata::Window &window, QWidget *parent)
        : QDialog(parent), window_(window)
    {
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QDialog::resizeEvent(event);
        const double factor =
            std::min(double(width()) / window_.width, double(height()) / window_.height);
        // The factor starts at 1, the size at which addControls has already placed everything, so
        // a dialog first shown at census size is not laid out again.
        if (factor == factor_) {
            return;
        }
        factor_ = factor;
        // The smaller ratio leaves spare room in one direction, split evenly: an 800 by 600 window
        // on 1920 by 1080 gets min(2.4, 1.8) = 1.8, is drawn 1440 wide, and starts at x 240.
        fitControls(this, window_, factor,
                    QPointF((width() - window_.width * factor) / 2,
                            (height() - window_.height * factor) / 2));
    }

private:
    const floordata::Window &window_;
    double factor_ = 1.0;
};

// Makes the widget and sets what belongs to its kind alone; place, font, colours and most text
// follow in addControls. It has to return a widget for every kind, since a skipped control would
// break the pairing by position.
QWidget *stockWidget(const Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Label: {
        auto *label = new QLabel(parent);
        label->setAlignment(Qt::Alignment(c.alignment));
        label->setWordWrap(c.wordWrap);
        return label;
    }
    case Kind::Button:
        return new QPushButton(parent);
    case Kind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        return memo;
    }
    case Kind::Grid: {
        const auto columns = int(c.widths.size());
        auto *table = new QTableWidget(int(c.heights.size()), columns, parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int column = 0; column < columns; ++column) {
            table->setColumnWidth(column, c.widths[size_t(column)]);
        }
        for (int row = 0; row < int(c.heights.size()); ++row) {
            table->setRowHeight(row, c.heights[size_t(row)]);
            for (int column = 0; column < columns; ++column) {
                // Cells are stored row by row: with 5 columns, row 2 and column 3 is cell 13.
                // Empty ones get no item.
                const QString cell = text(c.cells[size_t(row * columns + column)]);
                if (!cell.isEmpty()) {
                    table->setItem(row, column, new QTableWidgetItem(cell));
                }
            }
        }
        return table;
    }
    case Kind::Picture: {
        // Drawn from its file on every paint, as Qt's SVG widget does.
        auto *picture = new QSvgWidget(text(c.picture), parent);
        picture->renderer()->setAspectRatioMode(Qt::KeepAspectRatio);
        return picture;
    }
    case Kind::Shape:
        return new ShapeWidget(c, parent);
    case Kind::Wires:
        return new WiresWidget(c, parent);
    case Kind::Area:
        break;
    }
    return new QWidget(parent);
}

// Places the controls at census size, unscaled; callers shrink them afterwards if need be. The
// client must have no child widgets yet, or positions would no longer match the table.
void addControls(const floordata::Window &window, QWidget *client)
{
    for (const Control &c : window.controls) {
        QWidget *widget = stockWidget(c, client);
        widget->setGeometry(toQRect(c.geometry));
        if (c.font >= 0) {
            widget->setFont(font(c.font));
        }
        // Two zeros mean that the inherited palette stays. If either colour is set, both are
        // applied, so a zero beside a set colour is used as fully transparent.
        if (c.textColor != 0 || c.backColor != 0) {
            QPalette palette = widget->palette();
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
                palette.setColor(role, QColor::fromRgba(c.textColor));
            }
            for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
                palette.setColor(role, QColor::fromRgba(c.backColor));
            }
            widget->setPalette(palette);
        }
        widget->setAutoFillBackground(c.autoFill);
        // The casts hold because stockWidget chose the class by this same kind; the two switches
        // must change together.
        switch (c.kind) {
        case Kind::Label:
            static_cast<QLabel *>(widget)->setText(text(c.text));
            break;
        case Kind::Button:
            static_cast<QPushButton *>(widget)->setText(text(c.text));
            break;
        case Kind::Memo:
            static_cast<QPlainTextEdit *>(widget)->setPlainText(text(c.text));
            break;
        default:
            break;
        }
    }
}

} // namespace

StockWindows::StockWindows()
{
    const floordata::Window &w = floordata::windows.front();
    auto main = std::make_unique<QMainWindow>();
    main->setWindowTitle(text(w.title));
    main->setFont(font(w.font));
    for (const floordata::Menu &m : w.menus) {
        QMenu *menu = main->menuBar()->addMenu(text(m.title));
        for (const floordata::Action &a : m.actions) {
            menu->addAction(text(a.text))->setShortcut(QKeySequence(text(a.shortcut)));
        }
    }
    auto *client = new QWidget;
    main->setCentralWidget(client);
    addControls(w, client);
    // On a screen smaller than the census's, as large as fits.
    const double fit = screenFit(w, main->menuBar()->sizeHint().height());
    client->setFixedSize(QSizeF(QSizeF(w.width, w.height) * fit).toSize());
    if (fit < 1) {
        fitControls(client, w, fit, QPointF());
    }
    windows_.push_back(std::move(main));
    // The slots for the dialogs exist from here on, empty, so that createDialog can fill them in
    // any order.
    windows_.resize(floordata::windows.size());
    // A dialog not created yet when its button is clicked is created then.
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // The opener is a position among the client's children. One out of range gives null from
    // value(), and one that is not a button fails the cast; either way nothing is connected.
    for (int i = 0; i + 1 < int(floordata::windows.size()); ++i) {
        if (auto *button = qobject_cast<QAbstractButton *>(
                controls.value(floordata::windows[size_t(i) + 1].opener))) {
            // The lambda keeps this, so the object must stay where it is while the main window
            // lives. The dialog runs modally and is kept for the next click.
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [this, i] { createDialog(i)->exec(); });
        }
    }
}

StockWindows::~StockWindows()
{
    // A dialog is owned twice, by its slot and by its Qt parent. Deleted first, it takes itself
    // off the parent's list; were the main window to go first, it would delete the dialogs and
    // leave their slots to delete them again.
    while (windows_.size() > 1) {
        windows_.pop_back();
    }
}

void StockWindows::createDialogs()
{
    for (int i = 0; i + 1 < int(windows_.size()); ++i) {
        createDialog(i);
    }
}

QDialog *StockWindows::createDialog(int i)
{
    // Slot 0 is the main window, so dialog i sits at i + 1. A filled slot is returned as it is,
    // which makes repeated calls harmless and the cast to QDialog valid.
    std::unique_ptr<QWidget> &slot = windows_[size_t(i) + 1];
    if (slot) {
        return static_cast<QDialog *>(slot.get());
    }
    const floordata::Window &w = floordata::windows[size_t(i) + 1];
    auto *d = new FittingDialog(w, mainWindow());
    slot.reset(d);
    d->setWindowTitle(text(w.title));
    d->setFont(font(w.font));
    addControls(w, d);
    // A hidden widget gets its resize event when it is shown, so on a small screen the controls
    // keep census places until then, and resizeEvent shrinks them.
    d->resize(QSizeF(QSizeF(w.width, w.height) * screenFit(w, 0)).toSize());
    // Full screen as a plain program gives it; the dialog fits its drawing to it.
    QObject::connect(new QShortcut(Qt::Key_F11, d), &QShortcut::activated, d,
                     [d] { d->setWindowState(d->windowState() ^ Qt::WindowFullScreen); });
    return d;
}

QWidget *StockWindows::dialog(int i) const
{
    const auto at = size_t(i) + 1;
    return at < windows_.size() ? windows_[at].get() : nullptr;
}
