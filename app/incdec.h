#pragma once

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
    std::unique_ptr<Ui::TfIncDec> ui;
};

extern TfIncDec *fIncDec;

} // namespace incdec
