/*
 * Turns live windows into a record that can be saved, loaded and read back one window at a time.
 * take() shows each window, flattens its widget tree through collect() and described(), and
 * streams the result into a byte array of its own. save() and load() move the list of arrays
 * behind a magic number, while window() decodes a single one. The stream operators work in pairs
 * that must keep the same field order, because the data carries no field names, and each stream is
 * set to the same QDataStream version.
 */
#include "census.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr quint32 magic = 0x56584331; // "VXC1"

// The control as the floor rebuilds it; none for a container, whose children are looked at.
std::optional<Census::Control> described(QWidget *widget, QWidget *client)
{
    Census::Control c;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        c.kind = Census::Control::Label;
        c.text = label->text();
        c.alignment = label->alignment();
        c.wordWrap = label->wordWrap();
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        c.kind = Census::Control::Button;
        c.text = button->text();
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        c.kind = Census::Control::Memo;
        c.text = memo->toPlainText();
    } else if (auto *grid = qobject_cast<widgets::StringGrid *>(widget)) {
        c.kind = Census::Control::Grid;
        // Widths are measured along row 0 and heights along column 0. Cells go in row by row, so
        // with 3 columns the cell at column 1, row 2 has index 2 * 3 + 1 = 7.
        for (int column = 0; column < grid->columnCount(); ++column) {
            c.widths.append(grid->cellRect(column, 0).width());
        }
        for (int row = 0; row < grid->rowCount(); ++row) {
            c.heights.append(grid->cellRect(0, row).height());
            for (int column = 0; column < grid->columnCount(); ++column) {
                c.cells.append(grid->cell(column, row));
            }
        }
    } else if (auto *image = qobject_cast<widgets::Image *>(widget)) {
        // An image control with no picture is kept as a bare area, without pixels.
        c.kind = image->picture().isEmpty() ? Census::Control::Area : Census::Control::Picture;
        if (c.kind == Census::Control::Picture) {
            const qreal ratio = widget->devicePixelRatioF();
            // The buffer is sized in device pixels: a 100 x 40 control at ratio 2 gets 200 x 80.
            // Setting the ratio on the image lets render() keep working in logical coordinates.
            c.image = QImage(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
            c.image.setDevicePixelRatio(ratio);
            // A new QImage holds uninitialised memory, so it is cleared before drawing.
            c.image.fill(Qt::transparent);
            // The empty flags replace render()'s defaults, leaving out the window background and
            // child widgets.
            widget->render(&c.image, {}, {}, {});
        }
    } else if (auto *shape = qobject_cast<widgets::Shape *>(widget)) {
        c.kind = Census::Control::Shape;
        c.circle = shape->shape() == widgets::Shape::Circle;
        c.brush = shape->brushColor();
        c.brushStyle = shape->brushStyle();
        c.pen = shape->penColor();
    } else if (auto *wiring = qobject_cast<widgets::Wiring *>(widget)) {
        c.kind = Census::Control::Wires;
        for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
            (wiring->elements()[i].dot ? c.dots : c.wires).append(wiring->mapped(i));
        }
    } else {
        // Tells collect() to descend into this widget instead of recording it.
        return std::nullopt;
    }
    // Mapped to the client area rather than the parent, since containers are dropped and their
    // children end up in one flat list.
    c.geometry = QRect(widget->mapTo(client, QPoint()), widget->size());
    c.font = widget->font();
    // The attribute marks a palette set on the widget itself; a merely inherited one is left out.
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        c.palette = widget->palette();
    }
    c.autoFill = widget->autoFillBackground();
    return c;
}

// The visible controls under parent, in stacking order, containers looked into.
void collect(QWidget *parent, QWidget *client, QList<Census::Control> &controls)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || child->isHidden()) {
            continue;
        }
        if (std::optional<Census::Control> control = described(child, client)) {
            controls.append(*std::move(control));
        } else {
            collect(child, client, controls);
        }
    }
}

} // namespace

// Where QList's own stream operators find them, beside the types.
static QDataStream &operator<<(QDataStream &out, const Census::Control &c)
{
    // The palette is written even when absent, as a default one behind a false flag, so that the
    // fields are the same for every control. The image's pixel ratio goes separately because
    // QImage's own streaming does not keep it.
    out << quint8(c.kind) << c.geometry << c.text << c.font << c.palette.has_value()
        << c.palette.value_or(QPalette()) << c.autoFill << int(c.alignment) << c.wordWrap
        << c.circle << c.brush << int(c.brushStyle) << c.pen << c.widths << c.heights << c.cells
        << c.image << c.image.devicePixelRatio() << c.wires << c.dots;
    return out;
}

static QDataStream &operator>>(QDataStream &in, Census::Control &c)
{
    // Enums, flags and the optional palette are read into plain values first, then converted once
    // the whole record is in.
    quint8 kind = 0;
    bool hasPalette = false;
    QPalette palette;
    int alignment = 0;
    int brushStyle = 0;
    qreal ratio = 1;
    in >> kind >> c.geometry >> c.text >> c.font >> hasPalette >> palette >> c.autoFill >>
        alignment >> c.wordWrap >> c.circle >> c.brush >> brushStyle >> c.pen >> c.widths >>
        c.heights >> c.cells >> c.image >> ratio >> c.wires >> c.dots;
    c.kind = Census::Control::Kind(kind);
    if (hasPalette) {
        c.palette = palette;
    }
    c.alignment = Qt::Alignment(alignment);
    c.brushStyle = Qt::BrushStyle(brushStyle);
    c.image.setDevicePixelRatio(ratio);
    return in;
}

static QDataStream &operator<<(QDataStream &out, const Census::Menu &m)
{
    // The count goes ahead of the actions so that the reader can size its list before filling it.
    out << m.title << qsizetype(m.actions.size());
    for (const Census::Action &a : m.actions) {
        out << a.text << a.shortcut;
    }
    return out;
}

static QDataStream &operator>>(QDataStream &in, Census::Menu &m)
{
    qsizetype count = 0;
    in >> m.title >> count;
    m.actions.resize(count);
    for (Census::Action &a : m.actions) {
        in >> a.text >> a.shortcut;
    }
    return in;
}

static QDataStream &operator<<(QDataStream &out, const Census::Window &w)
{
    return out << w.title << w.size << w.font << w.menus << w.controls;
}

static QDataStream &operator>>(QDataStream &in, Census::Window &w)
{
    return in >> w.title >> w.size >> w.font >> w.menus >> w.controls;
}

Census Census::take(const QList<QWidget *> &windows)
{
    Census census;
    for (QWidget *window : windows) {
        window->show();
        // Lets the pending show and layout events run, so that geometry is read after they have
        // taken effect.
        QCoreApplication::processEvents();
        Window w;
        w.title = window->windowTitle();
        w.size = window->size();
        w.font = window->font();
        QWidget *client = window;
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            // Measuring from the central widget keeps the menu bar's height out of the control
            // positions; w.size is still that of the whole window.
            client = main->centralWidget();
            for (QAction *action : main->menuBar()->actions()) {
                if (action->menu() == nullptr) {
                    continue;
                }
                Menu menu{action->text(), {}};
                for (QAction *item : action->menu()->actions()) {
                    menu.actions.append({item->text(), item->shortcut()});
                }
                w.menus.append(menu);
            }
        }
        collect(client, client, w.controls);
        // One array per window, in the order given, is what lets window() decode one without the
        // others.
        QByteArray packed;
        QDataStream out(&packed, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << w;
        census.packed_.append(packed);
        window->hide();
        QCoreApplication::processEvents();
    }
    return census;
}

// The index must lie in 0 to windowCount() - 1. Every call decodes afresh, so a caller needing the
// window repeatedly should keep the result.
Census::Window Census::window(qsizetype i) const
{
    QDataStream in(packed_[i]);
    in.setVersion(QDataStream::Qt_6_4);
    Window w;
    in >> w;
    return w;
}

bool Census::save(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << magic << packed_;
    // QFile buffers its writes, so a full disk may only show up at the flush; both results count
    // towards success.
    return out.status() == QDataStream::Ok && file.flush();
}

std::optional<Census> Census::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 header = 0;
    Census census;
    in >> header >> census.packed_;
    // Refuses a foreign file, a truncated one and a census of no windows. The arrays inside are
    // not decoded here.
    if (header != magic || in.status() != QDataStream::Ok || census.packed_.isEmpty()) {
        return std::nullopt;
    }
    return census;
}
