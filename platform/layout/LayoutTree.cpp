/*
 * Answers lookups on a parsed layout tree. Name and class searches walk it recursively, each
 * parent before its children, so results follow layout order; the property lookup reads one object
 * and does not descend. The pointers returned point into the caller's tree and hold only while
 * that tree is neither changed nor destroyed.
 */
#include "platform/layout/LayoutTree.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"

namespace {

bool Same(std::string_view a, std::string_view b)
{
    return SameText(std::string(a), std::string(b));
}

void CollectOfClass(const TLayoutObject& object, std::string_view className, std::vector<const TLayoutObject*>& out)
{
    for (const TLayoutObject& child : object.Children) {
        // A match does not end the descent, so an object nested inside another of the same class
        // is listed too, after its container.
        if (Same(child.ClassName, className))
            out.push_back(&child);
        CollectOfClass(child, className, out);
    }
}

} // namespace

const TLayoutObject* FindLayoutObject(const TLayoutObject& root, std::string_view name)
{
    if (Same(root.Name, name))
        return &root;
    for (const TLayoutObject& child : root.Children)
        if (const TLayoutObject* found = FindLayoutObject(child, name))
            return found;
    return nullptr;
}

std::vector<const TLayoutObject*> LayoutObjectsOfClass(const TLayoutObject& root, std::string_view className)
{
    std::vector<const TLayoutObject*> out;
    CollectOfClass(root, className, out);
    return out;
}

int64_t LayoutInteger(const TLayoutObject& object, std::string_view property, int64_t absent)
{
    // The loader applies properties in file order, so a repeated one holds its last value.
    for (auto it = object.Properties.rbegin(); it != object.Properties.rend(); ++it) {
        const TLayoutProperty& p = *it;
        if (!Same(p.Name, property))
            continue;
        // Only the last stored value is judged: an earlier integer does not make up for a later
        // value of another kind.
        if (p.Value.kind != TLayoutValue::Integer)
            throw ELayoutError(p.Line, "property " + p.Name + " of " + object.Name + " is not an integer");
        return p.Value.Int;
    }
    return absent;
}
