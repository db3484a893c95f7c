#pragma once

#include <span>

// The program's windows as they come out on an ordinary screen, control by control, written
// out as C++ by vexilon-floorgen when the floor is built: what a plain Qt program with the
// same windows would have in its code.
namespace floordata {

enum class Kind : unsigned char { Label, Button, Memo, Grid, Picture, Area, Shape, Wires };

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A font as the window definition asks for it: no narrowing, no stand-in.
struct Font {
    const char16_t *family = u"";
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int stretch = 0; // narrower than the face, in percent; 0: as it is
};

struct Control {
    Kind kind = Kind::Area;
    Rect geometry; // in the client area
    const char16_t *text = u"";
    int font = -1; // into fonts; -1 for the window's own
    // Colours as 0xAARRGGBB; 0 where the control keeps the palette's.
    unsigned textColor = 0;
    unsigned backColor = 0;
    bool autoFill = false;
    int alignment = 0;
    bool wordWrap = false;
    // Shapes: a filled rectangle or circle with an outline.
    bool circle = false;
    unsigned brush = 0;
    int brushStyle = 1;
    unsigned pen = 0;
    // Grids: column widths and row heights in pixels, the cells row by row.
    std::span<const int> widths{};
    std::span<const int> heights{};
    std::span<const char16_t *const> cells{};
    // Pictures: the SVG resource drawn.
    const char16_t *picture = u"";
    // Wires: rectangles of wires and of junction dots, in the control's pixels.
    std::span<const Rect> wires{};
    std::span<const Rect> dots{};
};

struct Action {
    const char16_t *text = u"";
    const char16_t *shortcut = u"";
};

struct Menu {
    const char16_t *title = u"";
    std::span<const Action> actions{};
};

struct Window {
    const char16_t *title = u"";
    int width = 0; // the client area
    int height = 0;
    int font = 0;
    std::span<const Menu> menus{};
    std::span<const Control> controls{};
    int opener = -1; // the main window's control whose click shows it
};

// Every font asked for, the main window first and then the circuit windows.
extern const std::span<const Font> fonts;
extern const std::span<const Window> windows;

} // namespace floordata
