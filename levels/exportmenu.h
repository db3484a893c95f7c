#pragma once

#include "levels/circuitexport.h"

#include <QObject>

#include <functional>

class QAction;

namespace windowing {
class Dialog;
}

namespace levels {

class SignalView;

// The board's "Export" submenu, for the tools of the next course: the drawn circuit as
// Verilog with a testbench of the last change (Ctrl+E) or of every single-switch change, and
// the timing diagram's changes as a VCD. Each file is asked for and written as pictures are:
// its suffix settled, the question whether to replace one, the system's reason on a failed
// write, and nothing half-written.
class ExportMenu : public QObject {
    Q_OBJECT
public:
    ExportMenu(windowing::Dialog *window, SignalView *view, std::function<CircuitExport()> circuit);

    QAction *menu() const { return menu_; }

private:
    void saveVerilog(bool everyChange);
    void saveWaveforms();
    // The file's path as the student chose it, or nothing.
    QString ask(const QString &title, const QString &suffix, const QString &filter,
                const QString &name);
    void write(const QString &path, const QByteArray &contents);

    windowing::Dialog *window_;
    SignalView *view_;
    std::function<CircuitExport()> circuit_;
    QAction *menu_;
};

} // namespace levels
