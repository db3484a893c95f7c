/*
 * Words the ripple's state in a label on the board, built on first use and then reused. Showing
 * reads the ripple afresh, so it has to be called again after each step; a hint borrows the same
 * label for a few seconds.
 */
#include "levels/ripplecaption.h"

#include "levels/ripple.h"
#include "windowing/design.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

namespace levels {

namespace {

constexpr int captionFontHeight = 15;
constexpr std::chrono::seconds hintShown{4};

} // namespace

void RippleCaption::show()
{
    if (label_ == nullptr) {
        label_ = new QLabel(window_);
        label_->setObjectName(QStringLiteral("laRipple"));
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, Qt::black); // on the white board
        label_->setPalette(palette);
        windowing::Design::placeAdded(label_, window_->property("rippleCaption").toRect(),
                                      captionFontHeight);
    }
    const int delays = ripple_->delays();
    // Paused is asked first, since a paused ripple counts as running too.
    label_->setText(ripple_->paused()    ? tr("gate delay %1, paused").arg(delays)
                    : ripple_->running() ? tr("gate delay %1").arg(delays)
                                         : Ripple::settledAfter(delays));
    label_->show();
}

void RippleCaption::showHint(const QString &hint)
{
    // Makes the label if there is none yet; its text is replaced at once.
    show();
    label_->setText(hint);
    // Gone after a while, unless a ripple has taken the caption since.
    QTimer::singleShot(hintShown, label_, [label = label_, hint] {
        if (label->text() == hint) {
            label->hide();
        }
    });
}

void RippleCaption::hide()
{
    if (label_ != nullptr) {
        label_->hide();
    }
}

bool RippleCaption::isVisible() const
{
    return label_ != nullptr && label_->isVisible();
}

} // namespace levels
