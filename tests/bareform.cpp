// A program whose window class loads no definition, started as the program starts, with
// definitions required: it must stop with a message and an error status.
#include "windowing/application.h"

#include <QApplication>
#include <QDialog>

class TfBare : public QDialog {
    Q_OBJECT
};

int main(int argc, char **argv)
{
    QApplication platform(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bareform"));
    windowing::Application application;
    application.setRequireDefinitions(qEnvironmentVariableIsEmpty("BAREFORM_ALLOW"));
    TfBare *fBare = nullptr;
    application.createForm(fBare);
    return fBare != nullptr ? 0 : 2;
}

#include "bareform.moc"
