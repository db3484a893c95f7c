#pragma once

#include <QLatin1StringView>
#include <QMainWindow>

#include <memory>

namespace Ui {
class TfIncDec;
}

namespace incdec {

// The main window: the four circuits explained, each opened by its button.
class TfIncDec : public QMainWindow {
    Q_OBJECT
public:
    explicit TfIncDec(QWidget *parent = nullptr);
    ~TfIncDec() override;

private slots:
    void mFileExitClick();
    void mHelpAboutClick();
    void btSubtractor1hClick();
    void btSubtractor1fClick();
    void btSubtractor4fClick();
    void btAddSub4fClick();

private:
    // Shows the circuit window the button opens, modally.
    static void open(QLatin1StringView button);

    std::unique_ptr<Ui::TfIncDec> ui;
};

extern TfIncDec *fIncDec;

} // namespace incdec
