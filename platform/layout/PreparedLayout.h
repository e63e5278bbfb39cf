#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string_view>

#include "platform/layout/LayoutParser.h"

class TGraphic;

#include "platform/graphics/Graphic.h"

// A stored layout read ahead of the components: the parsed text and its pictures decoded. It holds
// no components and touches no toolkit object, so it can be made on a worker thread while the
// program starts its toolkit.
struct TPreparedLayout {
    TLayoutObject Tree;
    // Pictures (`Picture.Data` values) by the value they were read from; a failed one keeps its error
    // for the loader to report at that line.
    std::map<const TLayoutValue*, std::unique_ptr<TGraphic>> Graphics;
    std::map<const TLayoutValue*, std::exception_ptr> GraphicErrors;
};

// Throws ELayoutError when the text cannot be parsed.
std::unique_ptr<TPreparedLayout> PrepareLayout(std::string_view text);
