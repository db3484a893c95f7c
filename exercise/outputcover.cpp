/*
 * A button that hides an output LED while the student predicts it and then turns into a small mark
 * beside it. ask() and mark() switch between the two states: each sets marked_, the enabled state,
 * the place and the accessible name, and paintEvent draws from marked_ and answer_ alone. Clicks
 * go through setAnswer, which leaves the state and the place as they are.
 */
#include "exercise/outputcover.h"

#include "widgets/scale.h"
#include "windowing/design.h"

#include <QPainter>

namespace exercise {

namespace {

// Beside the LED, over its upper right edge, clear of the wires through its middle.
constexpr int markSize = 26;
constexpr QColor rightColor(0, 122, 51);
constexpr QColor wrongColor(200, 0, 0);
constexpr QColor coverColor(225, 225, 225);
constexpr QColor coverEdge(110, 110, 110);

} // namespace

OutputCover::OutputCover(QWidget *window, const QString &signal, const QRect &led)
    : QAbstractButton(window), signal_(signal), led_(led)
{
    setObjectName(QStringLiteral("cover") + signal);
    setFocusPolicy(Qt::TabFocus);
    // The click handler never returns to "?": that takes ask() or setAnswer with no value.
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // ? → lit → dark → lit …
        setAnswer(answer_.has_value() ? std::optional<bool>(!*answer_) : true);
    });
    // Last, since it needs signal_ and led_ and brings the cover into its first state.
    ask();
}

void OutputCover::setAnswer(std::optional<bool> answer)
{
    answer_ = answer;
    describe();
    update();
}

void OutputCover::ask()
{
    // Undoes whatever mark() did: the cover must be enabled again and moved back over the LED, as
    // the mark stands elsewhere at another size.
    marked_.reset();
    answer_.reset();
    setEnabled(true);
    windowing::Design::placeAdded(this, led_, led_.height() / 2);
    describe();
    update();
}

void OutputCover::mark(bool right, bool level)
{
    marked_ = right;
    // A disabled button takes no clicks, so the answer stays as it was when marked.
    setEnabled(false);
    // For an LED at (100, 50) that is 20 wide, right() is 119, so the mark's corner is at (106,
    // 42).
    windowing::Design::placeAdded(
        this, QRect(led_.right() - markSize / 2, led_.top() - markSize / 3, markSize, markSize),
        markSize * 2 / 3);
    // Spoken text gives the true level in either case, so a wrong guess is corrected for screen
    // readers too.
    setAccessibleName(right ? tr("%1: right, it is %2").arg(signal_, level ? u"1" : u"0")
                            : tr("%1: wrong, it is %2").arg(signal_, level ? u"1" : u"0"));
    update();
}

void OutputCover::describe()
{
    setAccessibleName(!answer_   ? tr("%1: covered, not answered").arg(signal_)
                      : *answer_ ? tr("%1: covered, answered lit").arg(signal_)
                                 : tr("%1: covered, answered dark").arg(signal_));
    setToolTip(tr("Click to say whether %1 is lit or dark").arg(signal_));
}

void OutputCover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The line grows with the window's scale but is at least 1 wide. The disc is drawn in by half
    // of it, or the widget's edge would cut the stroke.
    const qreal line = std::max(1.0, widgets::Scale::of(this).factor() * 2);
    const QRectF disc = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    if (marked_) {
        painter.setPen(QPen(Qt::white, line));
        painter.setBrush(*marked_ ? rightColor : wrongColor);
        painter.drawEllipse(disc);
        // A tick or a cross: told apart by shape as well as colour.
        QPen pen(Qt::white, line * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // Insets of 28 % leave the middle 44 % of the disc for the sign.
        const QRectF in = disc.adjusted(disc.width() * 0.28, disc.height() * 0.28,
                                        -disc.width() * 0.28, -disc.height() * 0.28);
        if (*marked_) {
            painter.drawPolyline(QList<QPointF>{{in.left(), in.center().y()},
                                                {in.left() + in.width() * 0.4, in.bottom()},
                                                {in.right(), in.top()}});
        } else {
            painter.drawLine(in.topLeft(), in.bottomRight());
            painter.drawLine(in.topRight(), in.bottomLeft());
        }
        return;
    }
    QPen edge(coverEdge, line, answer_ ? Qt::SolidLine : Qt::DashLine);
    // Focus replaces the edge, dashed or solid, so the keyboard user sees where Space will act.
    painter.setPen(hasFocus() ? QPen(palette().highlight(), line * 1.5) : edge);
    painter.setBrush(coverColor);
    painter.drawEllipse(disc);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter,
                     !answer_   ? QStringLiteral("?")
                     : *answer_ ? QStringLiteral("1")
                                : QStringLiteral("0"));
}

} // namespace exercise
