#pragma once

class QFont;

namespace widgets {

// The program's font policy. Layouts that ask for Consolas were measured with its metrics;
// where it is missing, a monospace face with a close line height stands in, narrowed to
// Consolas's advance.
namespace Fonts {

// The stand-ins, in order of preference. Installed once by Application.
void installStandIns();
// Where the machine has no font at all, every text is drawn as boxes: one line on stderr
// names what the program would use, and it runs on. Returns whether fonts were found.
bool reportMissingFonts();
// Narrows a font that asks for Consolas but gets a wider stand-in.
void narrowConsolasStandIn(QFont &font);

} // namespace Fonts

} // namespace widgets
