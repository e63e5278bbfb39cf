#pragma once

#include <memory>

#include "platform/controls/WidgetHandle.h"

class TWinControl;
class TForm;
class TComboBox;
class TButton;
class TMemo;
class TRichEdit;

// Realisations of the windowed controls. Declared without toolkit types so that the model's
// sources need no toolkit headers.
std::unique_ptr<TWidgetHandle> CreateControlHandle(TWinControl* control);
std::unique_ptr<TWidgetHandle> CreateFormHandle(TForm* form);
std::unique_ptr<TWidgetHandle> CreateComboBoxHandle(TComboBox* control);
std::unique_ptr<TWidgetHandle> CreateButtonHandle(TButton* control);
std::unique_ptr<TWidgetHandle> CreateMemoHandle(TMemo* control);
std::unique_ptr<TWidgetHandle> CreateRichEditHandle(TRichEdit* control);

// Whether window-system changes of a window's place and size come back to the model, and whether
// WindowState is passed on to the window manager. Off in tests, where the model is the only truth.
void SetWindowSystemFeedback(bool on);
bool WindowSystemFeedback();
