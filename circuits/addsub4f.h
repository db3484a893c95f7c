#pragma once

#include "circuits/circuitwindow.h"
#include "common/places.h"

#include <array>
#include <memory>

class QLabel;

namespace Ui {
class TfAddSub4f;
}

namespace addsub4f {

// 4-bit incrementer-decrementer: an adder-subtractor on the wired B = 0001 whose mode line
// M passes B or its inverse to the adders and is the first carry in.
class TfAddSub4f : public circuits::CircuitWindow {
    Q_OBJECT
public:
    explicit TfAddSub4f(QWidget *parent = nullptr);
    ~TfAddSub4f() override;

    // The caption above the grid that names the operation M selects.
    QLabel *operationCaption() const;

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click() { toggle(0); }
    void imSwitchA1Click() { toggle(1); }
    void imSwitchA2Click() { toggle(2); }
    void imSwitchA3Click() { toggle(3); }
    void imSwitchMClick() { toggle(common::place::modeSwitch); }

private:
    std::unique_ptr<Ui::TfAddSub4f> ui;
};

inline constexpr std::array<display::TSwitchData, 9> SwitchPositions{{
    {u"SwitchA0", 512, 534, 514},
    {u"SwitchA1", 378, 400, 380},
    {u"SwitchA2", 246, 268, 248},
    {u"SwitchA3", 112, 134, 114},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"SwitchM", 636, 658, 638},
}};

// Toggles switch Index (0-3 or 8), evaluates the adder-subtractor and writes the operation
// caption and the grid of fAddSub4f.
void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAddSub4f *fAddSub4f;

} // namespace addsub4f
