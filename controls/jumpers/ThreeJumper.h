#pragma once

#include "controls/jumpers/JumperBase.h"

// A three-pin jumper: a shunt over the left pair, the right pair or none; a click moves it on.
class TThreeJumper : public TJumperBase {
public:
    explicit TThreeJumper(TComponent* owner);

    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState state);
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool v);

    int StateNumber() const override { return FJumperState; }
    void SetStateNumber(int state) override { SetJumperState(static_cast<TJumperState>(state)); }
    bool HasPinOne() const override { return true; }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::RadioButton; }

protected:
    void Toggle() override;
    // Where the shunt sits as the drawing shows it, turned ("shunt on upper pair").
    std::string StateText() const override;
    bool Shunted() const override { return FJumperState != jsOpen; }
    void DrawFigures(TCanvas& frame, int wf, int hf) const override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
