#include "windowing/design.h"

#include "widgets/contrast.h"
#include "widgets/control.h"
#include "widgets/image.h"
#include "widgets/scale.h"
#include "widgets/shape.h"
#include "windowing/fitting.h"
#include "windowing/fonts.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>

namespace windowing::Design {

namespace {

const char *const designGeometryProperty = "designGeometry";
// A definition's character height for a control, in design pixels.
const char *const fontHeightProperty = "fontHeight";
const char *const designSizeProperty = "designSize";
// The client area as the definition has it, whatever is docked beside it since.
const char *const definitionSizeProperty = "definitionSize";
const char *const fontsSettledProperty = "fontsSettled";

void applyFont(QWidget *widget)
{
    const QVariant height = widget->property(fontHeightProperty);
    if (height.isValid()) {
        QFont font = widget->font();
        Fonts::askForStandIn(font);
        font.setPixelSize(widgets::Scale::of(widget).mapFont(height.toInt()));
        widget->setFont(font);
    }
}

// The fill of the board or panel a control was laid out on, if it has one of its own.
std::optional<QColor> fillBeneath(const QWidget *widget)
{
    const QRect place = designGeometry(widget);
    std::optional<QColor> fill;
    for (const QObject *sibling : widget->parentWidget()->children()) {
        if (sibling == widget) {
            break;
        }
        const auto *shape = qobject_cast<const widgets::Shape *>(sibling);
        if (shape != nullptr && shape->shape() == widgets::Shape::Rectangle &&
            shape->brushStyle() == Qt::SolidPattern && shape->designGeometry().contains(place)) {
            fill = shape->brushColor();
        }
    }
    return fill;
}

// A definition that fixes the colour behind a text fixes, in effect, its colour too: on a
// dark desktop palette, the palette's text colour would vanish on a cream memo or the white
// board. A fixed text colour on the palette's background is kept readable on it.
void applyColors(QWidget *widget)
{
    const QVariant text = widget->property("textColor");
    const QVariant back = widget->property("backColor");
    // Our own controls draw no text.
    const bool showsText = qobject_cast<widgets::Control *>(widget) == nullptr;
    const std::optional<QColor> behind = back.isValid() ? std::optional(back.value<QColor>())
                                         : showsText    ? fillBeneath(widget)
                                                        : std::nullopt;
    if (!text.isValid() && !behind) {
        return;
    }
    QPalette palette = widget->palette();
    QColor textColor;
    if (!text.isValid()) {
        textColor = widgets::Contrast::textOn(*behind);
    } else if (!behind) {
        textColor =
            widgets::Contrast::keptReadable(text.value<QColor>(), palette.color(QPalette::Window));
    } else {
        textColor = text.value<QColor>();
    }
    palette.setColor(QPalette::WindowText, textColor);
    palette.setColor(QPalette::Text, textColor);
    if (back.isValid()) {
        palette.setColor(QPalette::Window, *behind);
        palette.setColor(QPalette::Base, *behind);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// The innermost rectangle a label was laid out on (a circuit board or panel), else the
// client area: a caption that grows stays inside it.
QRect boundsOf(const QLabel *label, const QRect &clientArea)
{
    QRect bounds = clientArea;
    for (const widgets::Shape *shape :
         label->parentWidget()->findChildren<widgets::Shape *>(Qt::FindDirectChildrenOnly)) {
        if (shape->shape() == widgets::Shape::Rectangle &&
            shape->geometry().contains(label->geometry()) && bounds.contains(shape->geometry())) {
            bounds = shape->geometry();
        }
    }
    return bounds;
}

// Labels size themselves to their text, so a wider fallback face never clips a caption.
// A centred label grows on both sides, any other to the right; one that would run out of
// its bounds is set a little narrower instead, keeping its height.
void fitLabel(QLabel *label, const QRect &clientArea)
{
    if (label->wordWrap()) {
        return;
    }
    QRect r = label->geometry();
    const QRect bounds = boundsOf(label, clientArea);
    const bool centred = label->alignment() & Qt::AlignHCenter;
    // Kept clear of the bounds' edge, as the definition keeps its captions.
    constexpr int margin = 4;
    const int room = (centred ? bounds.width() : bounds.x() + bounds.width() - r.x()) - margin;
    // Settled once for this text, font and room on this machine.
    const QString key = QStringLiteral("%1\x1f%2\x1f%3 %4 %5 %6 %7")
                            .arg(label->font().key(), label->text())
                            .arg(room)
                            .arg(int(label->alignment()))
                            .arg(int(label->textFormat()))
                            .arg(label->margin())
                            .arg(label->indent());
    std::optional<Fitting::Caption> fitted = Fitting::instance().caption(key);
    if (fitted && fitted->stretch != 0) {
        QFont font = label->font();
        font.setStretch(fitted->stretch);
        label->setFont(font);
    } else if (!fitted) {
        const int stretch = label->font().stretch();
        Fonts::narrowToFit(label, room);
        fitted = Fitting::Caption{label->font().stretch() != stretch ? label->font().stretch() : 0,
                                  label->sizeHint()};
        Fitting::instance().keep(key, *fitted);
    }
    const QSize hint = fitted->hint;
    if (hint.width() > r.width()) {
        const int grow = hint.width() - r.width();
        if (centred) {
            r.adjust(-grow / 2, 0, grow - grow / 2, 0);
        } else {
            r.setWidth(hint.width());
        }
    }
    if (hint.height() > r.height()) {
        r.setHeight(hint.height());
    }
    label->setGeometry(r);
}

// Whether a memo's text, wrapped as it wraps it, fits its box in that font: as the memo
// counts, from its top margin to a pixel above its bottom one, and wrapped beside a scroll
// bar, which a memo that had one takes away only when the text fits beside it.
bool textFits(const QPlainTextEdit *text, const QFont &font)
{
    const QRect box = text->contentsRect();
    const qreal margin = text->document()->documentMargin();
    const int bar = text->verticalScrollBar()->sizeHint().width();
    qreal height = margin;
    for (const QString &paragraph : text->toPlainText().split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // As the memo lays it out: its leading included, as high as its tallest face.
            line.setLeadingIncluded(true);
            line.setLineWidth(box.width() - bar - 2 * margin);
            height += std::ceil(line.height());
        }
        layout.endLayout();
    }
    return height <= box.height() - margin - 1;
}

// A memo shows its whole text: where a small size's lines run taller than the design's (a
// face's leading does not shrink with it), its margin shrinks with it below the ordinary
// factor, and its font a pixel at a time until they fit.
void fitMemo(QPlainTextEdit *text)
{
    constexpr double qtMargin = 4.0;
    const double below =
        std::min(1.0, widgets::Scale::of(text).factor() / widgets::Scale::ordinaryFactor);
    text->document()->setDocumentMargin(std::round(qtMargin * below));
    constexpr int smallest = 5;
    QFont font = text->font();
    if (font.pixelSize() <= 0) {
        font.setPixelSize(QFontInfo(font).pixelSize());
    }
    const int given = font.pixelSize();
    // Settled once for this text, font and box on this machine.
    const QString key = QStringLiteral("%1\x1f%2\x1f%3x%4 %5 %6")
                            .arg(font.key(), text->toPlainText())
                            .arg(text->contentsRect().width())
                            .arg(text->contentsRect().height())
                            .arg(text->document()->documentMargin())
                            .arg(text->verticalScrollBar()->sizeHint().width());
    std::optional<Fitting::Memo> fitted = Fitting::instance().memo(key);
    if (!fitted) {
        bool fits = textFits(text, font);
        while (!fits && font.pixelSize() > smallest) {
            font.setPixelSize(font.pixelSize() - 1);
            fits = textFits(text, font);
        }
        fitted = Fitting::Memo{font.pixelSize(), fits};
        Fitting::instance().keep(key, *fitted);
    }
    font.setPixelSize(fitted->pixelSize);
    const bool fits = fitted->fits;
    if (font.pixelSize() != given) {
        text->setFont(font);
    }
    // Qt keeps a scroll bar it showed for the larger font's lines until something else
    // changes: one the text fits without is no scroll bar at all.
    text->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

// A control's share of settling its window's fonts: the narrowed stand-in, fitted captions.
// Done again, it changes nothing.
void settleControl(QWidget *widget, const QRect &clientArea)
{
    if (widget->property(fontHeightProperty).isValid()) {
        QFont font = widget->font();
        Fonts::narrowConsolasStandIn(font);
        widget->setFont(font);
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        fitLabel(label, clientArea);
    } else if (qobject_cast<QAbstractScrollArea *>(widget) != nullptr) {
        // A memo laid out again in its new font keeps the scroll bars the old one needed
        // until its layout is asked for.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(widget, &request);
        if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
            fitMemo(text);
        }
    }
}

// A key that does exactly what a click on the image does.
void applyShortcut(QWidget *form, QWidget *widget)
{
    auto *image = qobject_cast<widgets::Image *>(widget);
    const QVariant key = widget->property("shortcut");
    if (image == nullptr || !key.isValid()) {
        return;
    }
    // A letter acts with or without Shift (Caps Lock gives the same key already). One press
    // is one click: a held key's repeats would leave the switch in a random state.
    QList<QKeySequence> keys{QKeySequence(key.toString())};
    if (key.toString().size() == 1 && key.toString().front().isLetter()) {
        keys.append(QKeySequence(QStringLiteral("Shift+") + key.toString()));
    }
    for (const QKeySequence &sequence : keys) {
        auto *shortcut = new QShortcut(sequence, form);
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, image, &widgets::Image::clicked);
    }
}

QWidget *clientOf(QWidget *form)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(form);
    return mainWindow != nullptr ? mainWindow->centralWidget() : form;
}

Qt::WindowFlags frameFlags(const QString &icons, bool dialog)
{
    Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    const QStringList words = icons.split(u' ', Qt::SkipEmptyParts);
    if (words.contains(u"systemMenu")) {
        flags |= Qt::WindowSystemMenuHint;
    }
    if (words.contains(u"minimize")) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (words.contains(u"maximize")) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

} // namespace

void apply(QWidget *form, const widgets::Scale &scale)
{
    QWidget *client = clientOf(form);
    // The window keeps the factor it was laid out at, whatever start-up picks later.
    widgets::Scale::set(form, scale);
    form->setProperty(designSizeProperty, form->size());
    form->setProperty(definitionSizeProperty, form->size());

    applyFont(form);
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *widget : controls) {
        if (auto *control = qobject_cast<widgets::Control *>(widget)) {
            control->setDesignGeometry(control->geometry());
        } else {
            widget->setProperty(designGeometryProperty, widget->geometry());
            widget->setGeometry(scale.place(widget->geometry()));
        }
        applyFont(widget);
        applyColors(widget);
        applyShortcut(form, widget);
    }

    const QVariant icons = form->property("borderIcons");
    if (icons.isValid()) {
        form->setWindowFlags(frameFlags(icons.toString(), qobject_cast<QDialog *>(form)));
    }
    form->resize(windowSize(form, scale));
    // A window that offers no maximise has a fixed size. Some window managers (openbox) offer
    // maximise to any window whose minimum and maximum sizes differ, whatever its hints say;
    // and they keep a fixed dialog with its owner rather than hide it alone and leave the
    // owner blocked.
    if (!(form->windowFlags() & Qt::WindowMaximizeButtonHint)) {
        form->setFixedSize(form->size());
    }
    const QVariant position = form->property("position");
    if (position.isValid()) {
        // Kept on the screen, so that a window placed for a larger one stays reachable.
        QPoint p(scale.map(position.toPoint().x()), scale.map(position.toPoint().y()));
        if (const QScreen *screen = form->screen()) {
            p = widgets::Scale::keptOn(QRect(p, form->size()), screen->availableGeometry())
                    .topLeft();
        }
        form->move(p);
    }
}

QSize windowSize(const QWidget *form, const widgets::Scale &scale)
{
    QSize size = scale.map(form->property(designSizeProperty).toSize());
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(form);
        mainWindow != nullptr && mainWindow->menuWidget() != nullptr) {
        size.rheight() += mainWindow->menuWidget()->sizeHint().height();
    }
    return size;
}

QSize designSize(const QWidget *form)
{
    return form->property(designSizeProperty).toSize();
}

void setDesignSize(QWidget *form, QSize design)
{
    form->setProperty(designSizeProperty, design);
}

void relayout(QWidget *form, const widgets::Scale &scale)
{
    widgets::Scale::set(form, scale);
    applyFont(form);
    QWidget *client = clientOf(form);
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *widget : controls) {
        if (widget->isWindow()) {
            continue; // a popup of the window's, placed by its owner
        }
        if (auto *control = qobject_cast<widgets::Control *>(widget)) {
            control->setDesignGeometry(control->designGeometry());
        } else {
            widget->setGeometry(scale.place(designGeometry(widget)));
        }
        if (widget->property(fontHeightProperty).isValid()) {
            QFont font = widget->font();
            font.setStretch(QFont::AnyStretch);
            widget->setFont(font);
            applyFont(widget);
        }
        widget->update();
    }
    if (fontsSettled(form)) {
        settleFonts(form);
    }
}

void placeAdded(QWidget *widget, const QRect &geometry, int fontHeight)
{
    widget->setProperty(designGeometryProperty, geometry);
    widget->setProperty(fontHeightProperty, fontHeight);
    widget->setGeometry(widgets::Scale::of(widget).place(geometry));
    applyFont(widget);
}

QRect designGeometry(const QWidget *widget)
{
    if (const auto *control = qobject_cast<const widgets::Control *>(widget)) {
        return control->designGeometry();
    }
    return widget->property(designGeometryProperty).toRect();
}

bool fontsSettled(const QWidget *form)
{
    return form->property(fontsSettledProperty).toBool();
}

void settleFonts(QWidget *form)
{
    for (const std::function<void()> &step : settlingSteps(form, 0)) {
        step();
    }
}

QList<std::function<void()>> settlingSteps(QWidget *form, int controlsPerStep)
{
    QWidget *client = clientOf(form);
    const QList<QWidget *> controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const qsizetype chunk = controlsPerStep > 0 ? controlsPerStep : controls.size();
    QList<std::function<void()>> steps;
    for (qsizetype first = 0; first < controls.size(); first += chunk) {
        QList<QPointer<QWidget>> some;
        for (QWidget *widget : controls.mid(first, chunk)) {
            some.append(widget);
        }
        steps.append([form = QPointer<QWidget>(form), some] {
            if (form == nullptr) {
                return;
            }
            // The client area as laid out, not the window as it now stands: leaving full
            // screen lays out before the window shrinks back. A caption stays within the
            // definition's area, clear of a panel docked beside it.
            const QRect clientArea = widgets::Scale::of(form).place(
                QRect(QPoint(0, 0), form->property(definitionSizeProperty).toSize()));
            for (QWidget *widget : some) {
                if (widget != nullptr) {
                    settleControl(widget, clientArea);
                }
            }
        });
    }
    steps.append([form = QPointer<QWidget>(form)] {
        if (form != nullptr) {
            form->setProperty(fontsSettledProperty, true);
        }
    });
    return steps;
}

} // namespace windowing::Design
