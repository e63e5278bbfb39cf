/*
 * Parses a layout and decodes its pictures ahead of loading, filing each graphic or error under
 * the address of the value it came from.
 */
#include "platform/layout/PreparedLayout.h"

#include "platform/graphics/Graphic.h"
#include "platform/graphics/Picture.h"

namespace {

void PreparePictures(TPreparedLayout& prepared, const TLayoutObject& object)
{
    for (const TLayoutProperty& p : object.Properties) {
        if (p.Name != "Picture.Data" || p.Value.kind != TLayoutValue::Binary)
            continue;
        // A picture that fails is recorded and the walk goes on, so one bad picture does not cost
        // the others.
        try {
            prepared.Graphics[&p.Value] = ReadStoredGraphic(p.Value.Bytes);
        } catch (...) {
            prepared.GraphicErrors[&p.Value] = std::current_exception();
        }
    }
    for (const TLayoutObject& child : object.Children)
        PreparePictures(prepared, child);
}

} // namespace

std::unique_ptr<TPreparedLayout> PrepareLayout(std::string_view text)
{
    auto prepared = std::make_unique<TPreparedLayout>();
    prepared->Tree = ParseLayout(text);
    // Walks the tree in its final place: the addresses become map keys, so copying or changing the
    // tree afterwards would orphan them.
    PreparePictures(*prepared, prepared->Tree);
    return prepared;
}
