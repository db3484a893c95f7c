#pragma once

#include <QObject>

#include <chrono>
#include <optional>

namespace windowing {

// What a user chooses once for every window: the presentation size, whether the signal
// levels are shown, the ripple's pace. The windows read it and follow its changes; the
// program's settings keep the first two for the next run.
class Preferences : public QObject {
    Q_OBJECT
public:
    static Preferences &instance();

    // A zoom step, or none for the screen's own size. Chosen below the own fit of the window
    // it was chosen in, it shrinks.
    std::optional<double> presentation() const { return presentation_; }
    bool presentationShrinks() const { return shrinks_; }
    // Announced at every choice, the same size again too: each window takes it anew.
    void setPresentation(std::optional<double> level, bool shrinks = false);

    // Whether a showing starts with the levels on.
    bool levelsShown() const { return levelsShown_; }
    void setLevelsShown(bool shown);

    // The ripple's pace from each window's next showing on; none for the ripple's own.
    std::optional<std::chrono::milliseconds> ripplePace() const { return ripplePace_; }
    void setRipplePace(std::chrono::milliseconds pace) { ripplePace_ = pace; }

signals:
    void presentationChanged();
    void levelsShownChanged(bool shown);

private:
    Preferences() = default;

    std::optional<double> presentation_;
    bool shrinks_ = false;
    bool levelsShown_ = false;
    std::optional<std::chrono::milliseconds> ripplePace_;
};

} // namespace windowing
