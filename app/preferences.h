#pragma once

// What the program keeps between lessons, and nothing else: the presentation size and
// whether the signal levels are shown. Kept with QSettings in the user's configuration
// directory (~/.config/Vexilon/Vexilon.conf).
namespace preferences {

// Applies what is stored, and stores each change from now on. A value that cannot be read,
// or is not one the program offers, is ignored: the default stands. A configuration that
// cannot be written changes nothing the user sees.
void restore();
// Forgets everything stored (--reset-settings).
void forget();

} // namespace preferences
