/*
 * Builds a component tree from a parsed layout. Text is parsed first, a prepared layout brings its
 * own tree, and both end in the Load that takes a tree. ReadObject and ReadChild call each other
 * down that tree, while property setters are given the loader and may call back to defer a
 * reference, find a handler or take a prepared graphic. References, scaling, text fitting and the
 * Loaded calls follow in that order. The lists of created components and deferred references are
 * not cleared, so a loader serves one load.
 */
#include "platform/layout/LayoutLoader.h"

#include <typeindex>

#include "platform/controls/TextFit.h"
#include "platform/core/Translation.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Form.h"
#include "platform/layout/LayoutParser.h"
#include "platform/forms/Menus.h"
#include "platform/os/OsServices.h"
#include "platform/layout/PreparedLayout.h"

namespace {

// Nesting of the layout's objects below the root; deeper trees are refused before they can exhaust
// the stack (a tree handed to Load directly has not passed the parser's own limit).
constexpr int kMaxDepth = 64;

// Where a child of the layout goes: controls into their containing control, menu items into their
// menu or parent item; other components are only owned.
void PlaceChild(TComponent* container, TComponent* child, int line)
{
    if (auto* control = dynamic_cast<TControl*>(child)) {
        auto* parent = dynamic_cast<TWinControl*>(container);
        if (parent == nullptr)
            throw ELayoutError(line, "'" + child->Name() + "' is a control but its container cannot hold controls");
        control->SetParent(parent);
    } else if (auto* item = dynamic_cast<TMenuItem*>(child)) {
        if (auto* menu = dynamic_cast<TMainMenu*>(container))
            menu->Items()->Add(item);
        else if (auto* parentItem = dynamic_cast<TMenuItem*>(container))
            parentItem->Add(item);
        else
            throw ELayoutError(line, "menu item '" + child->Name() + "' must stand inside a menu");
    }
}

// Scales the children at each level but not `parent` itself, whose size ScaleToScreenFont sets.
// With m = 16 and d = 13 a width of 65 becomes 80.
void ScaleControls(TWinControl* parent, int m, int d)
{
    for (TControl* c : parent->ControlList()) {
        c->SetBounds(MulDiv(c->Left(), m, d), MulDiv(c->Top(), m, d), MulDiv(c->Width(), m, d),
                     MulDiv(c->Height(), m, d));
        if (auto* w = dynamic_cast<TWinControl*>(c))
            ScaleControls(w, m, d);
    }
}

} // namespace

void TLayoutLoader::FitTranslatedTexts()
{
    // The panels of a window grow to their texts; the window itself keeps its designed size, since
    // what it holds directly is placed for the screen it opens on.
    auto* root = dynamic_cast<TWinControl*>(FRoot);
    if (root == nullptr)
        return;
    for (TControl* c : root->ControlList())
        if (auto* panel = dynamic_cast<TWinControl*>(c); panel != nullptr && panel->ControlCount() > 0)
            FitTexts(panel);
}

TLayoutLoader::TLayoutLoader(TComponent* root) : FRoot(root) {}

void TLayoutLoader::Load(std::string_view text)
{
    Load(ParseLayout(text));
}

void TLayoutLoader::Load(TPreparedLayout& prepared)
{
    // Set only while this load runs and cleared on failure too, so the loader keeps no pointer to
    // a layout the caller may destroy afterwards.
    FPrepared = &prepared;
    try {
        Load(prepared.Tree);
    } catch (...) {
        FPrepared = nullptr;
        throw;
    }
    FPrepared = nullptr;
}

// The maps are keyed by the address of the value inside the prepared tree, so a setter must pass
// on the very reference it was given; a copy finds nothing.
std::unique_ptr<TGraphic> TLayoutLoader::TakePreparedGraphic(const TLayoutValue& value)
{
    if (FPrepared == nullptr)
        return nullptr;
    if (auto error = FPrepared->GraphicErrors.find(&value); error != FPrepared->GraphicErrors.end())
        std::rethrow_exception(error->second);
    auto it = FPrepared->Graphics.find(&value);
    if (it == FPrepared->Graphics.end())
        return nullptr;
    std::unique_ptr<TGraphic> graphic = std::move(it->second);
    // A graphic is handed out once; asking again for the same value gives null.
    FPrepared->Graphics.erase(it);
    return graphic;
}

void TLayoutLoader::Load(const TLayoutObject& tree)
{
    // The typeid of the dereferenced pointer gives the root's actual class, which must have been
    // registered before the load.
    const TClassInfo* rootClass = ClassRegistry().FindByType(typeid(*FRoot));
    if (rootClass == nullptr)
        throw ELayoutError(tree.Line, "the root component's class is not registered");
    if (tree.ClassName != rootClass->Name)
        throw ELayoutError(tree.Line, "the layout is for class '" + tree.ClassName + "', not '" + rootClass->Name + "'");
    FRoot->SetLoading(true);
    // The root goes first and ReadChild adds each parent before its children, so Loaded runs from
    // the outside in.
    FCreated.push_back(FRoot);
    try {
        FRoot->SetName(tree.Name);
    } catch (const EComponentError& e) {
        throw ELayoutError(tree.Line, e.what());
    }
    ReadObject(FRoot, tree.ClassName, tree, 0);
    // By now the whole tree has been created, so a property can name a component that stands later
    // in the layout.
    for (const Deferred& d : FDeferred) {
        TComponent* target = FRoot->FindComponent(d.Target);
        if (target == nullptr && SameText(FRoot->Name(), d.Target))
            target = FRoot;
        if (target == nullptr)
            throw ELayoutError(d.Line, "property " + d.Property + " names '" + d.Target + "', which the layout does not have");
        d.Assign(target);
    }
    ScaleToScreenFont();
    if (Translating())
        FitTranslatedTexts();
    for (TComponent* c : FCreated)
        c->Loaded();
}

void TLayoutLoader::ReadObject(TComponent* component, const std::string& className, const TLayoutObject& object,
                               int depth)
{
    for (const TLayoutProperty& p : object.Properties) {
        const TPropertyInfo* info = ClassRegistry().FindProperty(className, p.Name);
        if (info == nullptr)
            throw ELayoutError(p.Line, className + " has no property '" + p.Name + "'");
        // A setter's ELayoutError already has its line and passes unchanged; other standard
        // exceptions are given the property's line and name.
        try {
            info->Set(component, p.Value, *this);
        } catch (const ELayoutError&) {
            throw;
        } catch (const std::exception& e) {
            throw ELayoutError(p.Line, "property " + p.Name + ": " + e.what());
        }
    }
    for (const TLayoutObject& child : object.Children)
        ReadChild(component, child, depth + 1);
}

void TLayoutLoader::ReadChild(TComponent* container, const TLayoutObject& object, int depth)
{
    if (depth > kMaxDepth)
        throw ELayoutError(object.Line, "'" + object.Name + "' is nested more than " + std::to_string(kMaxDepth)
                                            + " levels deep");
    const TClassInfo* info = ClassRegistry().Find(object.ClassName);
    // Classes registered without Create, as RegisterFormClass does, count as unknown here.
    if (info == nullptr || !info->Create)
        throw ELayoutError(object.Line, "unknown class '" + object.ClassName + "'");
    if (FRoot->FindComponent(object.Name) != nullptr)
        throw ELayoutError(object.Line, "a component named '" + object.Name + "' already exists");
    // The root is the owner at every depth, not the container, so the duplicate check above and
    // the deferred lookups need to ask only the root.
    TComponent* child = info->Create(FRoot);
    child->SetLoading(true);
    FCreated.push_back(child);
    try {
        child->SetName(object.Name);
    } catch (const EComponentError& e) {
        throw ELayoutError(object.Line, e.what());
    }
    // Placed before its properties are read, so that the setters work on a child that already has
    // its parent.
    PlaceChild(container, child, object.Line);
    ReadObject(child, object.ClassName, object, depth);
}

void TLayoutLoader::DeferReference(int line, const std::string& property, const std::string& target,
                                   std::function<void(TComponent*)> assign)
{
    FDeferred.push_back({line, property, target, std::move(assign)});
}

std::any TLayoutLoader::FindHandler(const std::string& name, int line)
{
    // Handler casts this value to the exact event type, so it must hold that type itself, as
    // FindNotifyHandler does with TNotifyEvent, and not a bare lambda.
    std::any handler = FRoot->MethodAddress(name);
    if (!handler.has_value())
        throw ELayoutError(line, "the form has no handler named '" + name + "'");
    return handler;
}

// Must not return, since the Handler template has no return statement after calling it.
void TLayoutLoader::HandlerKindMismatch(const std::string& name, int line)
{
    throw ELayoutError(line, "handler '" + name + "' does not fit this event");
}

// A layout made where a line of the form's font measured TextHeight pixels is scaled by the ratio
// of the height measured here.
void TLayoutLoader::ScaleToScreenFont()
{
    auto* form = dynamic_cast<TForm*>(FRoot);
    if (form == nullptr || form->TextHeight() <= 0)
        return;
    const int measured = ScreenService().FontTextHeight(form->Font());
    const int stored = form->TextHeight();
    if (measured <= 0 || measured == stored)
        return;
    // Taken before the children are scaled, so the new client size comes from the designed one:
    // 325 becomes 400 when the font measures 16 instead of 13.
    const int clientWidth = form->ClientWidth();
    const int clientHeight = form->ClientHeight();
    ScaleControls(form, measured, stored);
    form->SetClientWidth(MulDiv(clientWidth, measured, stored));
    form->SetClientHeight(MulDiv(clientHeight, measured, stored));
    form->SetTextHeight(measured);
}

void ReadComponentLayout(TComponent* root, std::string_view text)
{
    TLayoutLoader loader(root);
    loader.Load(text);
}

void ReadComponentLayout(TComponent* root, TPreparedLayout& prepared)
{
    TLayoutLoader loader(root);
    loader.Load(prepared);
}
