// Any text loaded as the main window's layout, as the program loads its own: the components or the
// layout's own error. Runs offscreen with the test doubles of the OS services.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/MainForm.h"
#include "fuzz/QuietToolkit.h"
#include "platform/core/Exceptions.h"
#include "platform/layout/PreparedLayout.h"
#include "platform/testing/TestEnvironment.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QuietToolkit();
    StartQtTestApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // Read ahead as at start: parsing and decoding apart from creating the components.
        std::unique_ptr<TPreparedLayout> prepared = PrepareLayout(text);
        TMainForm form(nullptr, *prepared);
    } catch (const ELayoutError&) {
    }
    return 0;
}
