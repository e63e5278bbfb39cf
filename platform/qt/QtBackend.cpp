#include "platform/qt/QtBackend.h"

#include "platform/controls/AccessibleBridge.h"
#include "platform/controls/HandleFactory.h"
#include "platform/qt/Realisations.h"

namespace {

class TQtHandleFactory : public IHandleFactory {
public:
    std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control) override
    {
        return ::CreateControlHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form) override { return ::CreateFormHandle(form); }
    std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control) override
    {
        return ::CreateComboBoxHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control) override
    {
        return ::CreateButtonHandle(control);
    }
    std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control) override { return ::CreateMemoHandle(control); }
    std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control) override
    {
        return ::CreateRichEditHandle(control);
    }
};

class TQtAccessibleBridge : public IAccessibleBridge {
public:
    void Changed(const TControl* control, TAccessibleChange change) override { AccessibleChanged(control, change); }
};

} // namespace

void InstallQtBackend()
{
    static TQtHandleFactory handles;
    static TQtAccessibleBridge accessibility;
    static TQtTextRenderer text;
    static TQtResources resources;
    static TQtEventLoop loop;
    static TQtApplicationToolkit application;
    static TQtSheetPrinter printer;
    SetHandleFactory(&handles);
    SetAccessibleBridge(&accessibility);
    SetTextRenderer(&text);
    SetResourceReader(&resources);
    SetEventLoop(&loop);
    SetApplicationToolkit(&application);
    SetSheetPrinter(&printer);
}
