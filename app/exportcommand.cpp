/*
 * Exports a named circuit window's circuit as Verilog or as waveforms, without showing the window.
 * The request is checked first, then the program is created, the window looked up by its circuit's
 * name, and the output generated and saved. Each failure ends in one line on stderr and a failing
 * exit status.
 */
#include "app/exportcommand.h"

#include "app/startup.h"
#include "circuits/circuitwindow.h"
#include "circuits/circuitwindows.h"
#include "levels/circuitexport.h"
#include "windowing/application.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

int failure(const QString &message)
{
    std::fprintf(stderr, "vexilon: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

} // namespace

int exportCircuit(windowing::Application &application, const CommandLine &commandLine)
{
    // Verilog wins if both exports are asked for.
    const bool verilog = !commandLine.exportVerilog.isEmpty();
    const QString name = verilog ? commandLine.exportVerilog : commandLine.exportVcd;
    if (commandLine.exportFile.isEmpty()) {
        return failure(QStringLiteral("--export-%1 %2: no file to write")
                           .arg(verilog ? u"verilog" : u"vcd", name));
    }
    // Has to precede the loop, which uses the window of each entry.
    createProgram(application);
    QStringList names;
    circuits::CircuitWindow *window = nullptr;
    for (const circuits::CircuitWindowEntry &entry : circuits::circuitWindows()) {
        auto *circuit = qobject_cast<circuits::CircuitWindow *>(entry.window());
        names.append(circuit->circuit());
        // The loop runs on after a match, since names must be complete for the error message.
        window = circuit->circuit() == name ? circuit : window;
    }
    if (window == nullptr) {
        return failure(QStringLiteral("no circuit window %1 (%2)")
                           .arg(name, names.join(QStringLiteral(", "))));
    }
    const levels::CircuitExport circuit = window->circuitExport();
    const auto stimulus = circuit.everyChange();
    const QString what = QStringLiteral("every single-switch change from every input state");
    // Writes to a temporary file until commit(), so a failed export leaves an existing file as it
    // was.
    QSaveFile file(commandLine.exportFile);
    if (!file.open(QIODevice::WriteOnly)) {
        return failure(
            QStringLiteral("cannot write %1: %2").arg(commandLine.exportFile, file.errorString()));
    }
    // The waveform file named in the testbench, without a directory: "out/add.v" gives "add.vcd".
    // Only the Verilog branch uses it.
    const QString vcd =
        QFileInfo(commandLine.exportFile).completeBaseName() + QStringLiteral(".vcd");
    file.write(verilog ? circuit.verilog(stimulus, what, vcd).toUtf8()
                       : circuit.vcd(stimulus, what, QDateTime::currentDateTimeUtc()));
    // An error during write() also makes commit() fail, so this one test covers both.
    if (!file.commit()) {
        return failure(
            QStringLiteral("cannot write %1: %2").arg(commandLine.exportFile, file.errorString()));
    }
    return EXIT_SUCCESS;
}

} // namespace startup
