#pragma once

#include <QCoreApplication>
#include <QString>

class QLabel;
class QWidget;

namespace levels {

class Ripple;

// The board's caption of the ripple: the gate delay shown, paused, or what the change took to
// settle; or a word for a few seconds. Where the window's definition has room for it, on the
// board above the top row; made when first shown.
class RippleCaption {
    Q_DECLARE_TR_FUNCTIONS(levels::RippleCaption)
public:
    RippleCaption(QWidget *window, const Ripple *ripple) : window_(window), ripple_(ripple) {}

    // The ripple as it stands now.
    void show();
    void showHint(const QString &hint);
    void hide();
    bool isVisible() const;

private:
    QWidget *window_;
    const Ripple *ripple_;
    QLabel *label_ = nullptr;
};

} // namespace levels
