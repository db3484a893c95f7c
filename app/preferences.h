#pragma once

// What the program keeps between lessons, and nothing else: the presentation size and
// whether the signal levels are shown. Kept in the user's configuration directory
// (~/.config/Vexilon/Vexilon.conf), in QSettings' INI format.
class QObject;

namespace preferences {

// Applies what is stored, and stores each change from now on, for as long as the main
// window lives. A value that cannot be read, or is not one the program offers, is ignored:
// the default stands. A configuration that cannot be read or written (not a file, a FIFO,
// unreadable, in a folder that cannot be made) is said once on stderr and otherwise changes
// nothing the user sees; nothing waits on it. A change is written a moment later, once what
// it changed is on the screen (the disk's flush held up a zoom step's frame), and steps in a
// row once; what is still to be written is written when the main window goes.
void restore(QObject *mainWindow);
// Forgets everything stored (--reset-settings).
void forget();

} // namespace preferences
