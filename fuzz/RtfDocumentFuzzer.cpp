// Any text through the RTF reader into a Qt text document, laid out as the help window does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <QGuiApplication>
#include <QTextDocument>

#include "fuzz/QuietToolkit.h"
#include "platform/qt/RtfToTextDocument.h"
#include "platform/text/RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QuietToolkit();
    // Text documents measure with fonts, which need the application object.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TRtfDocument rtf = ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    QTextDocument document;
    RtfToTextDocument(rtf, document);
    // Lay it out as the help window does, so the formats reach the text engine.
    document.setTextWidth(400);
    (void)document.size();
    return 0;
}
