#pragma once

#include "platform/controls/WinControl.h"

// A push button. The default button answers Enter, the cancel button Esc, anywhere in its form.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return FDefault; }
    void SetDefault(bool v);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool v) { FCancel = v; }

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    bool FDefault = false;
    bool FCancel = false;
};
