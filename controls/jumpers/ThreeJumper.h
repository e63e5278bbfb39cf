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

    void Click() override;

protected:
    void DrawFigures(TCanvas& frame, int wf, int hf) override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
