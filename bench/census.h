#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// What each of the program's windows shows, control by control, as it is laid out on the
// screen it was taken on: enough for the floor to build the same windows from stock widgets.
struct Census {
    struct Action {
        QString text;
        QKeySequence shortcut;
    };
    struct Menu {
        QString title;
        QList<Action> actions;
    };
    struct Control {
        enum Kind : quint8 { Label, Button, Memo, Grid, Picture, Area, Shape, Wires };
        Kind kind = Area;
        QRect geometry; // in the client area
        QString text;
        QFont font;
        std::optional<QPalette> palette; // where the control has colours of its own
        bool autoFill = false;
        Qt::Alignment alignment;
        bool wordWrap = false;
        // Shapes: a filled rectangle or circle with an outline.
        bool circle = false;
        QColor brush;
        Qt::BrushStyle brushStyle = Qt::SolidPattern;
        QColor pen;
        // Grids: column widths and row heights in pixels, the cells row by row.
        QList<int> widths;
        QList<int> heights;
        QStringList cells;
        // Pictures: what the control draws, at the screen's pixel ratio.
        QImage image;
        // Wires: the rectangles of wires and of dots, in the control's pixels.
        QList<QRect> wires;
        QList<QRect> dots;
    };
    struct Window {
        QString title;
        QSize size;
        QFont font;
        QList<Menu> menus;
        QList<Control> controls;
    };

    // The main window first, then the circuit windows in their order; each is shown once
    // first, so that what is taken is what the screen shows.
    static Census take(const QList<QWidget *> &windows);
    bool save(const QString &path) const;
    static std::optional<Census> load(const QString &path);

    qsizetype windowCount() const { return packed_.size(); }
    // Window i, unpacked when asked for: the floor's start-up reads the main window only.
    Window window(qsizetype i) const;

private:
    QList<QByteArray> packed_;
};
