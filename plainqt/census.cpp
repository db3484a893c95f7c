/*
 * Shows the program's windows one after another, reads their laid-out widgets and turns them into
 * C++ initialisers, gathered as strings and written out at the end. write() drives one Writer:
 * window() shows a window, collect() walks its widget tree and control() turns a widget into text.
 * Bulky data becomes named arrays in arrays_, while fonts and pictures go to lists shared by the
 * windows. The main window must be taken first, since the openers of later windows are looked up
 * among its recorded controls. Pictures are copied during the walk; floordata.cpp and the resource
 * list come from finish().
 */
#include "plainqt/census.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "widgets/wiring.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>

namespace census {

namespace {

// A C++ string literal of UTF-16 text: what is not printable ASCII as an escape.
QString literal(const QString &text)
{
    QString out = QStringLiteral("u\"");
    // Goes by code points, not UTF-16 units, so a character outside the basic plane becomes one
    // escape, which the compiler splits into a surrogate pair again.
    for (const char32_t c : text.toUcs4()) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += QChar(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += QChar(c);
        } else if (c < 0x20) {
            // Three octal digits, because an octal escape ends there: a newline followed by 7
            // becomes \0127 and still reads as two characters, where a hexadecimal escape would
            // swallow the 7.
            out += QStringLiteral("\\%1").arg(uint(c), 3, 8, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        }
    }
    return out + u'"';
}

QString rect(const QRect &r)
{
    return QStringLiteral("{%1, %2, %3, %4}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString color(const QColor &c)
{
    return QStringLiteral("0x%1u").arg(c.rgba(), 8, 16, QLatin1Char('0'));
}

// The font a plain program would set: the definition's family (not our stand-in for a
// missing one) at the size of this screen, narrowed only where a caption must be.
QString requested(const QFont &font)
{
    const QStringList families = font.families();
    const QString family =
        families.size() > 1 && families[1] == u"Consolas" ? families[1] : font.family();
    // A caption set narrower to fit its place: a plain program shows it whole too, in a
    // narrower face its designer chose.
    const bool narrowed =
        family != u"Consolas" && font.stretch() > 0 && font.stretch() < int(QFont::Unstretched);
    // The values stand in the order in which Font declares its members, as no names are written. A
    // stretch of 87 is kept as 87, while 100, an unset 0 or any stretch of Consolas gives 0.
    return QStringLiteral("{%1, %2, %3, %4, %5, %6}")
        .arg(literal(family))
        .arg(font.pixelSize())
        .arg(font.bold() ? "true" : "false", font.italic() ? "true" : "false",
             font.underline() ? "true" : "false")
        .arg(narrowed ? font.stretch() : 0);
}

// Writes the generated source, one window at a time.
class Writer {
public:
    explicit Writer(QString directory) : directory_(std::move(directory)) {}

    bool window(QWidget *window, int opener);
    bool finish();
    int openerIndex(QWidget *mainWindow, const QString &button) const;

private:
    int fontIndex(const QFont &font);
    QString control(QWidget *widget, QWidget *client, int w, int n, bool &known);
    void collect(QWidget *parent, QWidget *client, int w, QStringList &controls);
    // The floor's resource of a picture file.
    QString picture(const QString &resource);

    QString directory_;
    QStringList fonts_;
    QString arrays_; // the controls' own arrays, before the controls
    QStringList windows_;
    QStringList pictures_;
    // The main window's recorded widgets, at the same positions as in its generated control array,
    // so that a position here serves as an opener.
    QList<QWidget *> mainControls_;
    // Cleared by a failed picture copy and never set again; window() reports it only after its
    // walk is done.
    bool ok_ = true;
};

int Writer::fontIndex(const QFont &font)
{
    // Fonts are compared by their generated text, so two that differ only in something requested()
    // leaves out share an entry. Generated code refers to entries by position, so the list may
    // only grow at its end.
    const QString text = requested(font);
    qsizetype i = fonts_.indexOf(text);
    if (i < 0) {
        fonts_.append(text);
        i = fonts_.size() - 1;
    }
    return int(i);
}

QString Writer::picture(const QString &resource)
{
    // The drawing file itself, which a plain program ships and shows with Qt Svg.
    const QString file = QFileInfo(resource).fileName();
    // Copied once per file name, however many controls show it. The folder does not count, so
    // pictures from different folders need different names.
    if (!pictures_.contains(file)) {
        QFile source(resource);
        QFile copy(QDir(directory_).filePath(file));
        if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) ||
            copy.write(source.readAll()) < 0) {
            std::fprintf(stderr, "vexilon-floorgen: cannot write %s\n", qPrintable(file));
            ok_ = false;
        }
        // Listed even after a failure, so the same file is not tried and reported again.
        pictures_.append(file);
    }
    return QStringLiteral(":/floor/") + file;
}

// The control's initialiser; known is false for a container, whose children are looked at.
QString Writer::control(QWidget *widget, QWidget *client, int w, int n, bool &known)
{
    known = true;
    // Control 5 of window 0 gets the prefix w0c5, and one more letter names its arrays, such as
    // w0c5h, which keeps them apart across controls and windows.
    const QString prefix = QStringLiteral("w%1c%2").arg(w).arg(n);
    QHash<QString, QString> fields;
    QString kind;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        kind = QStringLiteral("Label");
        fields[QStringLiteral("text")] = literal(label->text());
        fields[QStringLiteral("alignment")] = QString::number(int(label->alignment()));
        fields[QStringLiteral("wordWrap")] = label->wordWrap() ? "true" : "false";
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        kind = QStringLiteral("Button");
        fields[QStringLiteral("text")] = literal(button->text());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        kind = QStringLiteral("Memo");
        fields[QStringLiteral("text")] = literal(memo->toPlainText());
    } else if (auto *grid = qobject_cast<widgets::StringGrid *>(widget)) {
        kind = QStringLiteral("Grid");
        QStringList widths;
        QStringList heights;
        QStringList cells;
        // Widths are read off row 0 and heights off column 0. The cells go row by row: with 3
        // columns, the cell in column 1 of row 2 lands at 2 * 3 + 1 = 7.
        for (int column = 0; column < grid->columnCount(); ++column) {
            widths << QString::number(grid->cellRect(column, 0).width());
        }
        for (int row = 0; row < grid->rowCount(); ++row) {
            heights << QString::number(grid->cellRect(0, row).height());
            for (int column = 0; column < grid->columnCount(); ++column) {
                cells << literal(grid->cell(column, row));
            }
        }
        arrays_ += QStringLiteral("const int %1w[] = {%2};\nconst int %1h[] = {%3};\n"
                                  "const char16_t *const %1c[] = {%4};\n")
                       .arg(prefix, widths.join(u", "), heights.join(u", "), cells.join(u", "));
        fields[QStringLiteral("widths")] = prefix + u'w';
        fields[QStringLiteral("heights")] = prefix + u'h';
        fields[QStringLiteral("cells")] = prefix + u'c';
    } else if (auto *image = qobject_cast<widgets::Image *>(widget)) {
        if (image->picture().isEmpty()) {
            kind = QStringLiteral("Area");
        } else {
            kind = QStringLiteral("Picture");
            fields[QStringLiteral("picture")] =
                QStringLiteral("u\"%1\"").arg(picture(image->picture()));
        }
    } else if (auto *shape = qobject_cast<widgets::Shape *>(widget)) {
        kind = QStringLiteral("Shape");
        fields[QStringLiteral("circle")] =
            shape->shape() == widgets::Shape::Circle ? "true" : "false";
        fields[QStringLiteral("brush")] = color(shape->brushColor());
        fields[QStringLiteral("brushStyle")] = QString::number(int(shape->brushStyle()));
        fields[QStringLiteral("pen")] = color(shape->penColor());
    } else if (auto *wiring = qobject_cast<widgets::Wiring *>(widget)) {
        kind = QStringLiteral("Wires");
        QStringList wires;
        QStringList dots;
        for (qsizetype i = 0; i < wiring->elements().size(); ++i) {
            (wiring->elements()[i].dot ? dots : wires) << rect(wiring->mapped(i));
        }
        arrays_ += QStringLiteral("const Rect %1w[] = {%2};\nconst Rect %1d[] = {%3};\n")
                       .arg(prefix, wires.join(u", "), dots.join(u", "));
        fields[QStringLiteral("wires")] = prefix + u'w';
        fields[QStringLiteral("dots")] = prefix + u'd';
    } else {
        known = false;
        return {};
    }
    fields[QStringLiteral("kind")] = QStringLiteral("Kind::") + kind;
    // Mapped through however many containers lie between: a label at (5, 6) in a panel at (100,
    // 20) of the client area is written at (105, 26).
    fields[QStringLiteral("geometry")] =
        rect(QRect(widget->mapTo(client, QPoint()), widget->size()));
    if (widget->font() != widget->window()->font()) {
        fields[QStringLiteral("font")] = QString::number(fontIndex(widget->font()));
    }
    // The attribute is set once a widget has been given a palette of its own; without it both
    // colours are left out and stay 0.
    if (widget->testAttribute(Qt::WA_SetPalette)) {
        const QPalette own = widget->palette();
        fields[QStringLiteral("textColor")] = color(own.color(QPalette::WindowText));
        fields[QStringLiteral("backColor")] = color(own.color(QPalette::Window));
    }
    if (widget->autoFillBackground()) {
        fields[QStringLiteral("autoFill")] = QStringLiteral("true");
    }
    // Designated initialisers, in the order floordata::Control declares its members.
    static const QStringList order{
        QStringLiteral("kind"),     QStringLiteral("geometry"),  QStringLiteral("text"),
        QStringLiteral("font"),     QStringLiteral("textColor"), QStringLiteral("backColor"),
        QStringLiteral("autoFill"), QStringLiteral("alignment"), QStringLiteral("wordWrap"),
        QStringLiteral("circle"),   QStringLiteral("brush"),     QStringLiteral("brushStyle"),
        QStringLiteral("pen"),      QStringLiteral("widths"),    QStringLiteral("heights"),
        QStringLiteral("cells"),    QStringLiteral("picture"),   QStringLiteral("wires"),
        QStringLiteral("dots")};
    QStringList initialisers;
    // The hash has no order of its own, so the list drives the output. A field whose name is
    // missing from the list is dropped silently, so a new field must be added there too.
    for (const QString &name : order) {
        if (fields.contains(name)) {
            initialisers << QStringLiteral(".%1 = %2").arg(name, fields[name]);
        }
    }
    return QStringLiteral("    {%1},\n").arg(initialisers.join(u", "));
}

void Writer::collect(QWidget *parent, QWidget *client, int w, QStringList &controls)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Widgets count as hidden until they are shown along with their parent, so the window must
        // be on show before this test means anything.
        if (child->isWindow() || child->isHidden()) {
            continue;
        }
        bool known = false;
        const QString text = control(child, client, w, int(controls.size()), known);
        // A known control is not searched further, so a memo's viewport and scroll bars are not
        // looked at. Anything else counts as a container: it takes no number, and its children
        // continue the same flat list.
        if (known) {
            controls << text;
            if (w == 0) {
                mainControls_ << child;
            }
        } else {
            collect(child, client, w, controls);
        }
    }
}

// Gives -1, Window's default for no opener, when the button is not found or was not recorded, say
// because it was hidden.
int Writer::openerIndex(QWidget *mainWindow, const QString &button) const
{
    return int(mainControls_.indexOf(mainWindow->findChild<QWidget *>(button)));
}

bool Writer::window(QWidget *window, int opener)
{
    const int w = int(windows_.size());
    // Layout and the visibility of children settle when the window is shown and its events are
    // handled, so nothing is read before that.
    window->show();
    QCoreApplication::processEvents();
    QWidget *client = window;
    QString menus;
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        // With the central widget as client area, positions and size leave out the menu bar; any
        // other window is its own client area.
        client = mainWindow->centralWidget();
        QStringList list;
        for (QAction *action : mainWindow->menuBar()->actions()) {
            if (action->menu() == nullptr) {
                continue;
            }
            QStringList items;
            for (QAction *item : action->menu()->actions()) {
                items << QStringLiteral("{%1, %2}")
                             .arg(literal(item->text()), literal(item->shortcut().toString()));
            }
            const QString name = QStringLiteral("w%1m%2").arg(w).arg(list.size());
            arrays_ += QStringLiteral("const Action %1[] = {%2};\n").arg(name, items.join(u", "));
            list << QStringLiteral("{%1, %2}").arg(literal(action->text()), name);
        }
        arrays_ += QStringLiteral("const Menu w%1m[] = {%2};\n").arg(w).arg(list.join(u", "));
        menus = QStringLiteral(", .menus = w%1m").arg(w);
    }
    QStringList controls;
    collect(client, client, w, controls);
    // Added only after collect() has put the controls' own arrays into arrays_, since C++ needs
    // those names declared before this array uses them.
    arrays_ +=
        QStringLiteral("const Control w%1c[] = {\n%2};\n").arg(w).arg(controls.join(QString()));
    // The window's own font may enter the list only here, after those of its controls, so window 0
    // does not necessarily use font 0.
    windows_ << QStringLiteral("    {.title = %1, .width = %2, .height = %3, .font = %4%5, "
                               ".controls = w%6c, .opener = %7},\n")
                    .arg(literal(window->windowTitle()))
                    .arg(client->width())
                    .arg(client->height())
                    .arg(fontIndex(window->font()))
                    .arg(menus)
                    .arg(w)
                    .arg(opener);
    window->hide();
    QCoreApplication::processEvents();
    return ok_;
}

bool Writer::finish()
{
    QString source;
    QTextStream out(&source);
    // The arrays come first because the windows name them. The generated include matters for the
    // two spans at the end: its extern declarations give them external linkage, which a const at
    // namespace scope lacks by default.
    out << "// Generated by vexilon-floorgen from the program's windows on this screen.\n"
           "#include \"plainqt/floordata.h\"\n\nnamespace floordata {\n\nnamespace {\n\n"
        << arrays_ << "const Font allFonts[] = {\n";
    for (const QString &font : fonts_) {
        out << "    " << font << ",\n";
    }
    out << "};\nconst Window allWindows[] = {\n"
        << windows_.join(QString()) << "};\n\n} // namespace\n\n"
        << "const std::span<const Font> fonts = allFonts;\n"
           "const std::span<const Window> windows = allWindows;\n\n} // namespace floordata\n";
    out.flush();
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/floor\">\n");
    for (const QString &file : pictures_) {
        qrc += QStringLiteral("    <file>%1</file>\n").arg(file);
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    for (const auto &[name, text] : {std::pair{QStringLiteral("floordata.cpp"), source},
                                     std::pair{QStringLiteral("floorpictures.qrc"), qrc}}) {
        QFile file(QDir(directory_).filePath(name));
        // The explicit flush() brings buffered write errors, such as a full disk, to light here;
        // left to the destructor they would go unnoticed.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush()) {
            std::fprintf(stderr, "vexilon-floorgen: cannot write %s\n", qPrintable(name));
            return false;
        }
    }
    return true;
}

} // namespace

bool write(const QList<Window> &windows, const QString &directory)
{
    Writer writer(directory);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const int opener = i == 0 ? -1 : writer.openerIndex(windows[0].widget, windows[i].opener);
        // Stops without finish(), so neither floordata.cpp nor the resource list is written,
        // though pictures copied so far remain.
        if (!writer.window(windows[i].widget, opener)) {
            return false;
        }
    }
    return writer.finish();
}

} // namespace census
