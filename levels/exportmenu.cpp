/*
 * Builds the export submenu and carries each of its commands from the circuit or the kept changes
 * to a file. The two save methods prepare the contents, ask() gets the path, and write() stores
 * the bytes and reports a failure. An empty path from ask() ends a command with nothing written.
 */
#include "levels/exportmenu.h"

#include "levels/signalview.h"
#include "pictures/picturefiledialog.h"
#include "schematic/vcd.h"
#include "windowing/dialog.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>

namespace levels {

namespace {

// Between two changes of the waveforms, after the first has settled.
constexpr int changeGap = 4;

// A change as a VCD's plain ASCII comment says it: "A 0110 -> 0111".
QString asciiText(QString text)
{
    // Replaced before the loop, which would drop the arrow: it has no ASCII decomposition.
    text.replace(QStringLiteral("→"), QStringLiteral("->"));
    QString ascii;
    // Compatibility decomposition turns a subscript into its plain digit, so "A₃" comes out as
    // "A3"; what is still outside printable ASCII is left out.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() >= 32 && c.unicode() < 127) {
            ascii += c;
        }
    }
    return ascii;
}

} // namespace

ExportMenu::ExportMenu(windowing::Dialog *window, SignalView *view,
                       std::function<CircuitExport()> circuit)
    : QObject(window), window_(window), view_(view), circuit_(std::move(circuit)),
      menu_(new QAction(tr("Export"), window))
{
    // An action does not own the menu set on it, so the window is made the parent of both.
    auto *menu = new QMenu(window);
    auto *last = menu->addAction(tr("Verilog of the last change…"));
    last->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    last->setShortcutContext(Qt::WindowShortcut);
    auto *every = menu->addAction(tr("Verilog of every change…"));
    auto *waves = menu->addAction(tr("Waveforms (VCD)…"));
    menu_->setMenu(menu);
    // After the window's own actions and the signals', in its menu too; the submenu's key
    // acts through it.
    connect(window, &windowing::Dialog::created, this, [this] { window_->addAction(menu_); });
    connect(last, &QAction::triggered, this, [this] { saveVerilog(false); });
    connect(every, &QAction::triggered, this, [this] { saveVerilog(true); });
    connect(waves, &QAction::triggered, this, &ExportMenu::saveWaveforms);
}

QString ExportMenu::ask(const QString &title, const QString &suffix, const QString &filter,
                        const QString &name)
{
    pictures::PictureFileDialog dialog(window_, title, {{suffix, filter}}, name + u'.' + suffix);
    // Cancelling and an empty selection look the same to the callers.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void ExportMenu::saveVerilog(bool everyChange)
{
    // Asked for at each save, not kept from the construction.
    const CircuitExport circuit = circuit_();
    const auto [before, after] = view_->lastChange();
    // Equal switch states hold no change to replay, so a request for the last change then exports
    // every change instead.
    const bool last = !everyChange && before != after;
    // The part from "-A" on belongs to one state, and the export of every change drops it:
    // "incrementer-A0110" becomes "incrementer". A name without "-A" stays whole.
    const QString name =
        last ? window_->pictureName() : window_->pictureName().section(QStringLiteral("-A"), 0, 0);
    const QString path =
        ask(tr("Export Verilog"), QStringLiteral("v"), tr("Verilog source (*.v)"), name);
    if (path.isEmpty()) {
        return;
    }
    // The testbench gets a bare file name without the folder, following the name chosen: "adder.v"
    // gives "adder.vcd". Only the last suffix goes, so "adder.v2.v" gives "adder.v2.vcd".
    const QString vcd = QFileInfo(path).completeBaseName() + QStringLiteral(".vcd");
    write(path, (last ? circuit.verilog(CircuitExport::change(before, after),
                                        QStringLiteral("the last change"), vcd)
                      : circuit.verilog(circuit.everyChange(),
                                        QStringLiteral("every single-switch change from "
                                                       "every input state"),
                                        vcd))
                    .toUtf8());
}

void ExportMenu::saveWaveforms()
{
    const QList<schematic::Trace> changes = view_->keptChanges();
    if (changes.isEmpty()) {
        QMessageBox::information(window_, tr("Export waveforms"),
                                 tr("There is no change to write yet: click a switch first."));
        return;
    }
    const QString path = ask(tr("Export waveforms"), QStringLiteral("vcd"),
                             tr("Value change dump (*.vcd)"), window_->pictureName());
    if (path.isEmpty()) {
        return;
    }
    QStringList described;
    for (const schematic::Trace &change : changes) {
        described.append(asciiText(change.change()));
    }
    // The count is filled in before the descriptions: a number cannot bring in a place marker that
    // the second arg() would take for its own.
    write(path, schematic::Vcd::write(schematic::Vcd::ofChanges(changes, changeGap),
                                      circuit_().moduleName(),
                                      QStringLiteral("%1 changes, one after another: %2")
                                          .arg(changes.size())
                                          .arg(described.join(QStringLiteral("; "))),
                                      QDateTime::currentDateTimeUtc()));
}

void ExportMenu::write(const QString &path, const QByteArray &contents)
{
    // Written under a temporary name and renamed when complete, as pictures are.
    QSaveFile file(path);
    // Each step runs only while failure is empty, so the first reason is the one shown, and a
    // refused path is never opened.
    QString failure = pictures::PictureFileDialog::refusal(path, false);
    if (failure.isEmpty() && !file.open(QIODevice::WriteOnly)) {
        failure = file.errorString();
    }
    // A short write counts as a failure too. The file is then destroyed without commit(), which
    // discards the temporary one and leaves a file already at the path as it was.
    if (failure.isEmpty() && file.write(contents) != contents.size()) {
        failure = file.errorString();
    }
    // The path gets its new contents only here, and buffered data or the renaming can still fail,
    // so the result is checked like the writes.
    if (failure.isEmpty() && !file.commit()) {
        failure = file.errorString();
    }
    if (!failure.isEmpty()) {
        QMessageBox::warning(window_, tr("Export"),
                             tr("The file could not be saved to \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(path), failure));
    }
}

} // namespace levels
