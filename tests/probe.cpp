// Starts like the program, at the factor it picks for this screen, and checks one thing
// about every window: "probe texts" that each text is drawn, "probe fits" that each window
// and its Close button lie on the screen and each label shows its whole caption inside the
// window and inside the board it sits on. Prints what fails; the status is the count.
// "probe hatch" that every dark LED shows its hatch: inside its circle, both its colour and
// the lighter ground between the lines.
// "probe state" prints every window and control as the program shows them after start-up,
// for comparing two starts.
#include "app/startup.h"
#include "widgets/control.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"
#include "windowing/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Raised by fail() over all windows checked; main prints it and returns it, so 0 means that
// nothing failed.
int failures = 0;

// The window is named through widget->window(), so a caller passes only the control at fault. For
// a window itself both names come out the same.
void fail(const QWidget *widget, const char *what)
{
    std::printf("probe: %s %s %s\n", qPrintable(widget->window()->objectName()),
                qPrintable(widget->objectName()), what);
    ++failures;
}

// Drawn means the control looks different with its text than without it.
void checkDrawn(QWidget *widget, QWidget *surface, const std::function<void(bool)> &setText)
{
    // A control that is hidden, itself or through its parent, is not judged, as the user sees no
    // text there.
    if (!widget->isVisible()) {
        return;
    }
    // Both pictures come from the live control: one as it stands, one after its text has been
    // taken away. A visible control whose text is empty to begin with gives two equal pictures and
    // is reported as well.
    const QImage with = surface->grab().toImage();
    setText(false);
    const QImage without = surface->grab().toImage();
    // The text goes back before the verdict, so a failure leaves the window as it was for the
    // checks that follow.
    setText(true);
    if (with == without) {
        fail(widget, "draws no text");
    }
}

void checkTexts(QWidget *window)
{
    // The lambdas capture the text by value, so the original is still there to restore after the
    // control has been emptied.
    for (auto *label : window->findChildren<QLabel *>()) {
        const QString text = label->text();
        checkDrawn(label, label, [=](bool on) { label->setText(on ? text : QString()); });
    }
    for (auto *button : window->findChildren<QAbstractButton *>()) {
        const QString text = button->text();
        checkDrawn(button, button, [=](bool on) { button->setText(on ? text : QString()); });
    }
    // A memo paints its text on its viewport, so that is the surface compared, while a failure
    // still names the memo.
    for (auto *memo : window->findChildren<QPlainTextEdit *>()) {
        const QString text = memo->toPlainText();
        checkDrawn(memo, memo->viewport(),
                   [=](bool on) { memo->setPlainText(on ? text : QString()); });
    }
    for (auto *grid : window->findChildren<widgets::StringGrid *>()) {
        const QStringList cells = grid->cellRows();
        checkDrawn(grid, grid, [=](bool on) { grid->setCellRows(on ? cells : QStringList()); });
    }
}

// The innermost rectangle drawn under the label's top left corner: its board, if any.
const widgets::Shape *boardUnder(const QLabel *label)
{
    // Only siblings of the label are searched, so their geometries share the label's coordinates.
    // A rectangle replaces the current choice only when it lies inside it: with a 400x300 board
    // and a 100x100 one nested in it, the small one wins whichever is found first. Null means that
    // the label sits on no board.
    const widgets::Shape *board = nullptr;
    for (auto *shape :
         label->parentWidget()->findChildren<widgets::Shape *>(Qt::FindDirectChildrenOnly)) {
        if (shape->shape() == widgets::Shape::Rectangle &&
            shape->geometry().contains(label->geometry().topLeft()) &&
            (board == nullptr || board->geometry().contains(shape->geometry()))) {
            board = shape;
        }
    }
    return board;
}

void checkLabels(QWidget *window)
{
    for (auto *label : window->findChildren<QLabel *>()) {
        // The width a wrapping label asks for says little about the width it needs, so wrapping
        // labels are left out, as are hidden ones.
        if (!label->isVisible() || label->wordWrap()) {
            continue;
        }
        if (label->width() < label->sizeHint().width()) {
            fail(label, "clips its caption");
        }
        // A label's geometry is in its parent's coordinates, which is why it is held against the
        // parent's rect() and not its geometry().
        if (!label->parentWidget()->rect().contains(label->geometry())) {
            fail(label, "runs out of the window");
        }
        // Clear of the board's edge, not on it or touching it.
        const widgets::Shape *board = boardUnder(label);
        // The board was chosen by the label's top left corner alone, so a caption too long for it
        // is caught here. A board covering x 10 to 109 accepts labels from 12 to 107.
        if (board != nullptr &&
            !board->geometry().adjusted(2, 2, -2, -2).contains(label->geometry())) {
            fail(label, "runs over the edge of its board");
        }
    }
}

// The window must be showing by now: its frame and the global position of its button mean little
// before that. main shows it and processes events first.
void checkFits(QWidget *window)
{
    checkLabels(window);
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(window->frameGeometry())) {
        fail(window, "does not fit the screen");
    }
    // A window without a button of this name passes. The button's own position is relative to its
    // parent, so it is mapped to global coordinates before being compared with the screen.
    if (auto *close = window->findChild<QWidget *>(QStringLiteral("btClose"))) {
        if (!room.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size()))) {
            fail(close, "is off the screen");
        }
    }
}

void printState(const QWidget *window)
{
    auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    std::printf("%s \"%s\" %s %s %s\n", qPrintable(window->objectName()),
                qPrintable(window->windowTitle()), qPrintable(rect(window->geometry())),
                window->isVisible() ? "shown" : "hidden",
                window->layoutDirection() == Qt::LeftToRight ? "ltr" : "rtl");
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Nameless widgets and the ones Qt names itself, such as a scroll area's viewport, are
        // left out of the listing.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")) {
            continue;
        }
        // Stays empty for a control that is none of the four kinds below, which is then printed
        // with "" as its text.
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = label->text();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
        } else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(widget)) {
            text = memo->toPlainText();
        } else if (const auto *grid = qobject_cast<const widgets::StringGrid *>(widget)) {
            text = grid->cellRows().join(u'|');
        }
        // Null for plain Qt widgets, which therefore never get the "on" mark.
        const auto *control = qobject_cast<const widgets::Control *>(widget);
        // Line breaks in a memo are written as \n, so each control keeps to one line and two
        // listings can be compared line by line.
        std::printf("  %s %s%s \"%s\"\n", qPrintable(widget->objectName()),
                    qPrintable(rect(widget->geometry())),
                    control != nullptr && control->isOn() ? " on" : "",
                    qPrintable(text.replace(u'\n', QStringLiteral("\\n"))));
    }
}

// Of the pixels inside the LED's circle, the share drawn in its colour, fully or nearly.
double inkShare(widgets::Shape *led)
{
    const QImage shot = led->grab().toImage();
    const QColor ink = led->brushColor();
    const QPointF centre(shot.width() / 2.0, shot.height() / 2.0);
    const double radius = std::min(shot.width(), shot.height()) / 2.0 - 2 * shot.devicePixelRatio();
    int inside = 0;
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() > radius) {
                continue;
            }
            const QColor c = shot.pixelColor(x, y);
            ++inside;
            inked += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                         std::abs(c.blue() - ink.blue()) <
                     60;
        }
    }
    return inside > 0 ? double(inked) / inside : 0;
}

void checkHatch(QWidget *window)
{
    for (auto *led : window->findChildren<widgets::Shape *>()) {
        if (led->isVisible() && led->shape() == widgets::Shape::Circle &&
            led->brushStyle() == Qt::DiagCrossPattern) {
            const double share = inkShare(led);
            if (share < 0.2 || share > 0.8) {
                fail(led, share > 0.8 ? "is filled, not hatched" : "shows no hatch");
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    startup::boundEnvironment();
    QApplication platform(argc, argv);
    windowing::Application application;
    startup::createProgram(application);
    const QString mode = QCoreApplication::arguments().value(1);
    if (mode == u"state") {
        application.mainForm()->show();
        QCoreApplication::processEvents();
        for (const char *name :
             {"TfIncDec", "TfAdder4f", "TfSubtractor4f", "TfAddSub4f", "TfAdder4fCt"}) {
            for (const QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String(name)) {
                    printState(window);
                }
            }
        }
        return 0;
    }
    const bool texts = mode == u"texts";
    const bool hatch = mode == u"hatch";
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->objectName().startsWith(u"Tf")) {
            continue;
        }
        window->show();
        QCoreApplication::processEvents();
        if (hatch) {
            checkHatch(window);
        } else {
            texts ? checkTexts(window) : checkFits(window);
        }
        window->hide();
    }
    std::printf("probe: %s, %d failures\n", qPrintable(mode), failures);
    return failures;
}
