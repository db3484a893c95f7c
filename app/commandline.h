#pragma once

#include <QString>
#include <QStringList>

namespace startup {

// The program's command line, read once: its own options, and whether Qt's -platform is
// among them. Qt's other options and anything unknown are left to Qt or ignored.
struct CommandLine {
    bool help = false;          // -h, --help
    bool version = false;       // -v, --version
    bool resetSettings = false; // --reset-settings
    bool platformGiven = false; // -platform NAME, Qt's own
    QString language;           // --language CODE or --language=CODE; empty where none is
    // --export-verilog WINDOW FILE, --export-vcd WINDOW FILE: a circuit window's circuit
    // written without showing a window ("incrementer", …).
    QString exportVerilog;
    QString exportVcd;
    QString exportFile;

    static CommandLine read(const QStringList &arguments);
};

} // namespace startup
