#pragma once

#include <memory>

#include "platform/controls/WidgetHandle.h"

class TWinControl;
class TForm;
class TComboBox;
class TButton;
class TMemo;
class TRichEdit;

// Creates the realisations (widget handles) of the windowed controls, when a control first needs
// one. It is a piece of the backend (platform/core/Backend.h); the model calls nothing else to get a widget.
class IHandleFactory {
public:
    virtual ~IHandleFactory() = default;
    virtual std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control) = 0;
    virtual std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form) = 0;
    virtual std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control) = 0;
    virtual std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control) = 0;
    virtual std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control) = 0;
    virtual std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control) = 0;
};

// The installed backend's factory; EInvalidOperation when no backend is installed.
IHandleFactory& HandleFactory();
