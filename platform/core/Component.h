#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Object.h"

enum TComponentStateFlag : unsigned {
    csLoading = 1u << 0,
    csDesigning = 1u << 1,
    csDestroying = 1u << 2,
};

// Owner and owned components, names found without regard to case, and the loading, designing and
// destroying states. An owner destroys what it owns, last created first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // Throws EComponentError for a name that is not an identifier or is taken in the owner.
    virtual void SetName(const std::string& name);

    intptr_t Tag() const { return FTag; }
    void SetTag(intptr_t tag) { FTag = tag; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    TComponent* FindComponent(const std::string& name) const;
    // Destroys every owned component, last created first.
    void DestroyComponents();

    unsigned ComponentState() const { return FComponentState; }
    bool IsLoading() const { return (FComponentState & csLoading) != 0; }
    bool IsDesigning() const { return (FComponentState & csDesigning) != 0; }
    bool IsDestroying() const { return (FComponentState & csDestroying) != 0; }
    void SetLoading(bool on);
    void SetDesigning(bool on);

    // Runs once the stored layout that created this component has been read completely.
    virtual void Loaded();
    // The event handler published under this name, for binding stored layouts: an empty any when
    // there is none, otherwise the handler as the std::function type of its event.
    virtual std::any MethodAddress(const std::string& name);

    // Links this component and `component` so that whichever is destroyed first tells the other
    // through Notification, for a reference held without ownership.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // A component linked by FreeNotification is being destroyed; its own destructors have run.
    virtual void Notification(TComponent* component);

    // Lets a control copy its name into its caption; off by default.
    virtual void NameChanged(const std::string& oldName, const std::string& newName);

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    intptr_t FTag = 0;
    unsigned FComponentState = 0;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
};

bool IsValidIdent(const std::string& text);
bool SameText(const std::string& a, const std::string& b);
