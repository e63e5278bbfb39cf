/*
 * Builds a tree of owned components and a separate web of two-way links between components that do
 * not own each other. The constructor enters a component in its owner's list, and the destructor
 * takes it out again, so either side may be deleted first. Destruction tells linked partners
 * first, then deletes the children, then leaves the owner. Names are checked against the owner's
 * direct children.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Exceptions.h"

bool SameText(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The lambda takes unsigned char since std::tolower is undefined for negative values.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// ASCII only, whatever the locale: a name is the same name on every machine.
bool IsValidIdent(const std::string& text)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // The empty test must come first: it guards text[0] here and begin() + 1 below. "Edit1" and
    // "_x" pass, "1Edit" does not.
    if (text.empty() || !letter(text[0]))
        return false;
    return std::all_of(text.begin() + 1, text.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner)
{
    if (owner != nullptr)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Set before the partners and children hear of it, so that they can ask IsDestroying.
    FComponentState |= csDestroying;
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        // Both ends of the link are gone before the call, so a partner that deletes itself or
        // unlinks inside Notification does not reach back to this component. The loop looks at the
        // list afresh each round, since a notification may change it.
        std::erase(other->FFreeNotifies, this);
        other->Notification(this);
    }
    DestroyComponents();
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name)
{
    if (name == FName)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("\"" + name + "\" is not a valid component name");
    if (!name.empty() && FOwner != nullptr) {
        TComponent* other = FOwner->FindComponent(name);
        // The search ignores case, so renaming "edit1" to "Edit1" finds this component itself,
        // which is no clash.
        if (other != nullptr && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    std::string old = FName;
    FName = name;
    NameChanged(old, name);
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name))
            return c;
    return nullptr;
}

void TComponent::SetLoading(bool on)
{
    FComponentState = on ? (FComponentState | csLoading) : (FComponentState & ~csLoading);
}

void TComponent::SetDesigning(bool on)
{
    FComponentState = on ? (FComponentState | csDesigning) : (FComponentState & ~csDesigning);
}

void TComponent::Loaded()
{
    SetLoading(false);
}

std::any TComponent::MethodAddress(const std::string&)
{
    return {};
}

void TComponent::NameChanged(const std::string&, const std::string&) {}

void TComponent::FreeNotification(TComponent* component)
{
    if (component == nullptr || component == this
        || std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) != FFreeNotifies.end())
        return;
    // The link is stored on both sides, because either may be destroyed first and each destructor
    // walks its own list.
    FFreeNotifies.push_back(component);
    component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (component == nullptr)
        return;
    std::erase(FFreeNotifies, component);
    std::erase(component->FFreeNotifies, this);
}

void TComponent::Notification(TComponent*) {}

void TComponent::InsertComponent(TComponent* component)
{
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component)
{
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it != FComponents.end())
        FComponents.erase(it);
    component->FOwner = nullptr;
}

void TComponent::DestroyComponents()
{
    // No iterator is kept, as each delete shortens the list through RemoveComponent and a child's
    // destructor may delete siblings too.
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        delete last; // its destructor removes it from this list
    }
}
