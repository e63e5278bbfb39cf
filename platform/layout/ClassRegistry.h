#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Events.h"
#include "platform/layout/LayoutParser.h"

class TComponent;
class TLayoutLoader;

// How a published property takes a stored value. Setters throw ELayoutError for a bad value.
using TPropertySetter = std::function<void(TComponent* target, const TLayoutValue& value, TLayoutLoader& loader)>;

struct TPropertyInfo {
    std::string Name;
    TPropertySetter Set;
};

struct TClassInfo {
    std::string Name;
    std::string Parent; // the registered base class, empty for the root
    std::type_index Type = typeid(void);
    std::function<TComponent*(TComponent* owner)> Create;
    std::vector<TPropertyInfo> Properties;
};

// Creates components by class name and knows each class's published properties.
class TClassRegistry {
public:
    void Register(TClassInfo info);
    const TClassInfo* Find(const std::string& className) const;
    const TClassInfo* FindByType(std::type_index type) const;
    // Looks the property up in the class and its registered bases (names without regard to case).
    const TPropertyInfo* FindProperty(const std::string& className, const std::string& property) const;

private:
    std::map<std::string, TClassInfo> FClasses;
    std::map<std::type_index, std::string> FByType;
};

TClassRegistry& ClassRegistry();

// Registers the platform's own classes (forms, labels, combo boxes, menus, buttons, memos, panels).
void RegisterPlatformClasses();
