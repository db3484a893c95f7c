/*
 * Runs the main window: its menu entries close it or show the about box, and each circuit button
 * passes its own name to open(), which finds the matching circuit window and runs it modally.
 */
#include "app/incdec.h"

#include "circuits/circuitwindows.h"

#include "ui_incdec.h"

#include <QDialog>
#include <QMessageBox>

namespace incdec {

TfIncDec *fIncDec = nullptr;

TfIncDec::TfIncDec(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfIncDec>())
{
    ui->setupUi(this);
}

// Defined here, where Ui::TfIncDec is a complete type, as the unique_ptr needs for deleting it.
TfIncDec::~TfIncDec() = default;

void TfIncDec::mFileExitClick()
{
    close();
}

void TfIncDec::mHelpAboutClick()
{
    const QString text = tr("Electronics simulation.\n"
                            "Using logic gates to make binary incrementer and decrementer "
                            "circuits.\n\n"
                            "Version 1.0, written by the Vexilon developers, 2026.");
    QMessageBox box(QMessageBox::Information, tr("About \"%1\"").arg(QStringLiteral("Vexilon")),
                    text, QMessageBox::Ok, this);
    box.exec();
}

// A click can come before start-up has created its circuit window; it is created first.
void TfIncDec::open(QLatin1StringView button)
{
    // The entry is used at once, so the button's name must be one that openedBy() knows.
    const circuits::CircuitWindowEntry *circuit = circuits::openedBy(button);
    circuit->createNow();
    // Does not return until the circuit window is closed.
    static_cast<QDialog *>(circuit->window())->exec();
}

void TfIncDec::btSubtractor1hClick()
{
    open(QLatin1StringView("btSubtractor1h"));
}

void TfIncDec::btSubtractor1fClick()
{
    open(QLatin1StringView("btSubtractor1f"));
}

void TfIncDec::btSubtractor4fClick()
{
    open(QLatin1StringView("btSubtractor4f"));
}

void TfIncDec::btAddSub4fClick()
{
    open(QLatin1StringView("btAddSub4f"));
}

} // namespace incdec
