#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Events.h"

class TComponent;
struct TLayoutObject;
struct TLayoutValue;
struct TPreparedLayout;
class TGraphic;

// Reads a stored layout into its root component: creates the components by class, applies their
// properties in file order, binds handlers by name, resolves references once the whole layout is
// read, scales to the screen's font metrics, and runs every component's Loaded step. A malformed
// layout raises ELayoutError naming the line and the problem.
class TLayoutLoader {
public:
    explicit TLayoutLoader(TComponent* root);

    void Load(std::string_view text);
    void Load(const TLayoutObject& tree);
    // Loads a layout read ahead; its decoded pictures are taken over by the properties that hold them.
    void Load(TPreparedLayout& prepared);
    // The graphic read ahead for a stored value, or null when it was not; rethrows its error.
    std::unique_ptr<TGraphic> TakePreparedGraphic(const TLayoutValue& value);

    void DeferReference(int line, const std::string& property, const std::string& target,
                        std::function<void(TComponent*)> assign);
    // The root's handler of that name, of the event's type F.
    template <class F>
    F Handler(const std::string& name, int line)
    {
        std::any method = FindHandler(name, line);
        if (const F* f = std::any_cast<F>(&method))
            return *f;
        HandlerKindMismatch(name, line);
    }
    TComponent* Root() const { return FRoot; }

private:
    std::any FindHandler(const std::string& name, int line);
    [[noreturn]] void HandlerKindMismatch(const std::string& name, int line);
    // depth: how far the object lies below the root (the root is 0).
    void ReadObject(TComponent* component, const std::string& className, const TLayoutObject& object, int depth);
    void ReadChild(TComponent* container, const TLayoutObject& object, int depth);
    void ScaleToScreenFont();
    // In another language than English, the panels grow to their translated texts.
    void FitTranslatedTexts();

    struct Deferred {
        int Line;
        std::string Property;
        std::string Target;
        std::function<void(TComponent*)> Assign;
    };
    TComponent* FRoot;
    TPreparedLayout* FPrepared = nullptr;
    std::vector<Deferred> FDeferred;
    std::vector<TComponent*> FCreated;
};

// Convenience: loads the text, or a layout read ahead, into the root.
void ReadComponentLayout(TComponent* root, std::string_view text);
void ReadComponentLayout(TComponent* root, TPreparedLayout& prepared);
