#pragma once

#include "controls/jumpers/JumperBase.h"

// A two-pin jumper: two pins on a base, bare (open) or covered by a shunt (closed); a click toggles.
class TTwoJumper : public TJumperBase {
public:
    explicit TTwoJumper(TComponent* owner);

    bool Closed() const { return FClosed; }
    void SetClosed(bool v);

    int StateNumber() const override { return FClosed ? 1 : 0; }
    void SetStateNumber(int state) override { SetClosed(state != 0); }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::CheckBox; }

protected:
    void Toggle() override { SetClosed(!FClosed); }
    std::string StateText() const override;
    bool Shunted() const override { return FClosed; }
    void DrawFigures(TCanvas& frame, int wf, int hf) const override;

private:
    bool FClosed = false;
};
