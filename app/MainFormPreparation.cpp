#include "app/MainFormPreparation.h"

#include <string>

#include "app/MainForm.h"

std::future<std::unique_ptr<TPreparedLayout>> PrepareMainFormLayout()
{
    // The resource is read here: the toolkit takes the first thread that uses any of its objects
    // for its main thread, so the worker must not touch it. Parsing and decoding are our own code.
    std::string text = MainFormLayout();
    return std::async(std::launch::async, [text = std::move(text)] { return PrepareLayout(text); });
}
