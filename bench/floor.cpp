/*
 * Rebuilds the census's windows from Qt widgets at fixed rectangles, without layouts. Window 0
 * becomes the main window in the constructor; createDialogs appends the others in census order, so
 * dialog i sits at index i + 1 of windows_. Both paths go through addControls, which has
 * stockWidget make a widget for each control and then sets its place, look and text. Controls
 * belong to their Qt parents, and the top-level windows to windows_.
 */
#include "floor.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// A filled rectangle or circle with an outline, painted as any Qt program would.
class ShapeWidget : public QWidget {
public:
    // Keeps its own copies of the values, because the census window that c belongs to is a local
    // of the caller and is gone by the time of painting.
    ShapeWidget(const Census::Control &c, QWidget *parent)
        : QWidget(parent), circle_(c.circle), brush_(c.brush, c.brushStyle), pen_(c.pen)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(pen_);
        painter.setBrush(brush_);
        // A one-pixel outline reaches one pixel past a QRect's width and height. In a 20 by 10
        // widget the 19 by 9 rectangle covers pixels 0 to 19 and 0 to 9, so the right and bottom
        // edges are not clipped.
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

// Wires as filled rectangles and junctions as dots.
class WiresWidget : public QWidget {
public:
    WiresWidget(const Census::Control &c, QWidget *parent)
        : QWidget(parent), wires_(c.wires), dots_(c.dots)
    {
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &wire : wires_) {
            // Only what touches the area to be repainted is drawn, so a small update does not cost
            // a full set of wires.
            if (wire.intersects(event->rect())) {
                painter.fillRect(wire, Qt::black);
            }
        }
        // Set after the wires, which are axis-aligned and need no smoothing. NoPen keeps each dot
        // from growing by an outline.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QRect &dot : dots_) {
            if (dot.intersects(event->rect())) {
                painter.drawEllipse(dot);
            }
        }
    }

private:
    QList<QRect> wires_;
    QList<QRect> dots_;
};

// Makes the widget and sets only what is particular to its kind; the caller does the rest. The
// concrete type returned for Label, Button and Memo is relied on by the casts in addControls.
QWidget *stockWidget(const Census::Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Census::Control::Label: {
        auto *label = new QLabel(parent);
        label->setAlignment(c.alignment);
        label->setWordWrap(c.wordWrap);
        return label;
    }
    case Census::Control::Button:
        return new QPushButton(parent);
    case Census::Control::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        return memo;
    }
    case Census::Control::Grid: {
        // The table's size comes from the two lists: one column per width, one row per height.
        const auto columns = int(c.widths.size());
        auto *table = new QTableWidget(int(c.heights.size()), columns, parent);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int column = 0; column < columns; ++column) {
            table->setColumnWidth(column, c.widths[column]);
        }
        for (int row = 0; row < c.heights.size(); ++row) {
            table->setRowHeight(row, c.heights[row]);
            for (int column = 0; column < columns; ++column) {
                // Cells are stored row by row: with 3 columns, row 2, column 1 is cell 7. The list
                // must therefore hold rows times columns entries, empty ones included.
                const QString &text = c.cells[row * columns + column];
                // An empty cell gets no item at all; the table owns those it is given.
                if (!text.isEmpty()) {
                    table->setItem(row, column, new QTableWidgetItem(text));
                }
            }
        }
        return table;
    }
    case Census::Control::Picture: {
        auto *picture = new QLabel(parent);
        picture->setPixmap(QPixmap::fromImage(c.image));
        return picture;
    }
    case Census::Control::Shape:
        return new ShapeWidget(c, parent);
    case Census::Control::Wires:
        return new WiresWidget(c, parent);
    // An area is just a plain widget, made by the return below the switch.
    case Census::Control::Area:
        break;
    }
    return new QWidget(parent);
}

void addControls(const Census::Window &window, QWidget *client)
{
    for (const Census::Control &c : window.controls) {
        // Siblings stack in creation order, so a later control in the census lies over an earlier
        // one.
        QWidget *widget = stockWidget(c, client);
        widget->setGeometry(c.geometry);
        widget->setFont(c.font);
        // Without a palette of its own the widget goes on inheriting its parent's.
        if (c.palette) {
            widget->setPalette(*c.palette);
        }
        widget->setAutoFillBackground(c.autoFill);
        // Text last, laid out once in its final font and width.
        switch (c.kind) {
        case Census::Control::Label:
            static_cast<QLabel *>(widget)->setText(c.text);
            break;
        case Census::Control::Button:
            static_cast<QPushButton *>(widget)->setText(c.text);
            break;
        case Census::Control::Memo:
            static_cast<QPlainTextEdit *>(widget)->setPlainText(c.text);
            break;
        // A Picture is a QLabel too, but must stay out of the Label case: setText would replace
        // its pixmap.
        default:
            break;
        }
    }
}

} // namespace

Floor::Floor(Census census) : census_(std::move(census))
{
    // Read from the member, since the parameter has been moved from.
    const Census::Window w = census_.window(0);
    auto main = std::make_unique<QMainWindow>();
    main->setWindowTitle(w.title);
    main->setFont(w.font);
    for (const Census::Menu &m : w.menus) {
        QMenu *menu = main->menuBar()->addMenu(m.title);
        for (const Census::Action &a : m.actions) {
            menu->addAction(a.text)->setShortcut(a.shortcut);
        }
    }
    auto *client = new QWidget;
    main->setCentralWidget(client);
    addControls(w, client);
    // This size includes the menu bar, while the controls' rectangles count from the client
    // widget's corner below it.
    main->resize(w.size);
    windows_.push_back(std::move(main));
}

void Floor::createDialogs()
{
    // Starts after the windows already built: with five in the census the first call makes 1 to 4,
    // and a second call adds nothing.
    for (qsizetype i = qsizetype(windows_.size()); i < census_.windowCount(); ++i) {
        const Census::Window w = census_.window(i);
        auto dialog = std::make_unique<QDialog>();
        dialog->setWindowTitle(w.title);
        dialog->setFont(w.font);
        addControls(w, dialog.get());
        dialog->resize(w.size);
        windows_.push_back(std::move(dialog));
    }
}
