#include "app/incdec.h"

#include "circuits/adder4f.h"
#include "circuits/adder4fct.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor4f.h"
#include "windowing/application.h"

#include "ui_incdec.h"

#include <QMessageBox>

namespace incdec {

TfIncDec *fIncDec = nullptr;

TfIncDec::TfIncDec(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfIncDec>())
{
    ui->setupUi(this);
}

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
void TfIncDec::btSubtractor1hClick()
{
    windowing::Application::createNow(adder4f::fAdder4f);
    adder4f::fAdder4f->exec();
}

void TfIncDec::btSubtractor1fClick()
{
    windowing::Application::createNow(adder4fct::fAdder4fCt);
    adder4fct::fAdder4fCt->exec();
}

void TfIncDec::btSubtractor4fClick()
{
    windowing::Application::createNow(subtractor4f::fSubtractor4f);
    subtractor4f::fSubtractor4f->exec();
}

void TfIncDec::btAddSub4fClick()
{
    windowing::Application::createNow(addsub4f::fAddSub4f);
    addsub4f::fAddSub4f->exec();
}

} // namespace incdec
