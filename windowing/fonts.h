#pragma once

class QFont;
class QLabel;

namespace windowing {

// The program's font policy. Layouts that ask for Consolas were measured with its metrics;
// where it is missing, a monospace face with a close line height stands in, narrowed to
// Consolas's advance.
namespace Fonts {

// The stand-ins, in order of preference. Installed once by Application.
void installStandIns();
// Where the machine has no font at all, every text is drawn as boxes: one line on stderr
// names what the program would use, and it runs on. Returns whether fonts were found.
bool reportMissingFonts();
// A font that asks for Consolas where it is missing asks for its stand-in by name instead,
// Consolas kept second to say what it stands for: no search for a face that is not there.
void askForStandIn(QFont &font);
// Narrows a stand-in asked for that way to Consolas's advance.
void narrowConsolasStandIn(QFont &font);

// The narrowest a caption is set to fit its place, the widest narrowing, and the steps
// between, in percent. Each stretch loads a font engine of its own (a fontconfig match and
// the glyphs hinted again, as much as laying out a dozen captions), so captions narrow in
// steps that the labels of a font share, in every window, not to the exact percent.
inline constexpr int narrowestStretch = 75;
inline constexpr int widestNarrowing = 99;
inline constexpr int narrowingStep = 3;
// Sets a label's font narrower, the widest step that makes its text fit the room (within
// the bounds above); one that fits already is left alone.
void narrowToFit(QLabel *label, int room);

} // namespace Fonts

} // namespace windowing
