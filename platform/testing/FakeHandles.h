#pragma once

#include <memory>

#include "platform/controls/HandleFactory.h"

// A backend's handles that realise nothing: every windowed control that needs one gets a handle that
// takes each change and shows nothing, so that the model lives its whole life (shown, focused,
// hidden) without a toolkit.
class TFakeHandle : public TWidgetHandle {
public:
    void SyncBounds() override {}
    void SyncVisible() override {}
    void Update(const TRect*) override {}
    void RepaintNow() override {}
    void SetFocus() override {}
};

class TFakeHandleFactory : public IHandleFactory {
public:
    int Created = 0;
    std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl*) override { return Make(); }
    std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm*) override { return Make(); }
    std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox*) override { return Make(); }
    std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton*) override { return Make(); }
    std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo*) override { return Make(); }
    std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit*) override { return Make(); }

private:
    std::unique_ptr<TWidgetHandle> Make()
    {
        ++Created;
        return std::make_unique<TFakeHandle>();
    }
};
