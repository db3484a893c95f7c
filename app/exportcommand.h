#pragma once

#include "app/commandline.h"

namespace windowing {
class Application;
}

namespace startup {

// --export-verilog and --export-vcd: the circuit window named written to the file, without
// showing a window: its Verilog with a testbench of every single-switch change from every
// input state, or the program's own waveforms of the same changes. The exit status, and
// on a failure one line on stderr.
int exportCircuit(windowing::Application &application, const CommandLine &commandLine);

} // namespace startup
