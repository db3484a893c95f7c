#pragma once

namespace pictures {
class Worksheet;
}

namespace levels {

class SignalView;

// A circuit window's further pages for its handout, offered in the print dialog: the truth
// table of each kind of gate its board uses, named by the signals of the first such gate
// along the carry, as its tooltip names them; and the timing diagram of the last changes,
// offered once there is a change.
void offerHandoutPages(pictures::Worksheet *sheet, SignalView *view);

} // namespace levels
