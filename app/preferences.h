#pragma once

// What the program keeps between lessons, and nothing else: the presentation size and
// whether the signal levels are shown. Kept in the user's configuration directory
// (~/.config/Vexilon/Vexilon.conf), in QSettings' INI format.
namespace preferences {

// Applies what is stored, and stores each change from now on. A value that cannot be read,
// or is not one the program offers, is ignored: the default stands. A configuration that
// cannot be read or written (not a file, a FIFO, unreadable, in a folder that cannot be
// made) is said once on stderr and otherwise changes nothing the user sees; nothing waits
// on it.
void restore();
// Forgets everything stored (--reset-settings).
void forget();

} // namespace preferences
