/*
 * Keeps the shared choices; both setters here store before they signal, so a slot reads the new
 * value.
 */
#include "windowing/preferences.h"

namespace windowing {

Preferences &Preferences::instance()
{
    static Preferences preferences;
    return preferences;
}

void Preferences::setPresentation(std::optional<double> level, bool shrinks)
{
    presentation_ = level;
    // Without a level nothing shrinks: none with true stores false.
    shrinks_ = level.has_value() && shrinks;
    emit presentationChanged();
}

void Preferences::setLevelsShown(bool shown)
{
    if (shown != levelsShown_) {
        levelsShown_ = shown;
        emit levelsShownChanged(shown);
    }
}

} // namespace windowing
