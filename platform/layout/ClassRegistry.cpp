/*
 * Keeps class descriptions in two maps, by name and by C++ type; the type map holds only the name,
 * so a lookup by type ends in the lookup by name.
 */
#include "platform/layout/ClassRegistry.h"

#include "platform/core/Component.h"

void TClassRegistry::Register(TClassInfo info)
{
    FByType[info.Type] = info.Name;
    // Copied because the next statement uses the name as key while `info` is moved from.
    std::string name = info.Name;
    FClasses[name] = std::move(info);
}

const TClassInfo* TClassRegistry::Find(const std::string& className) const
{
    auto it = FClasses.find(className);
    return it == FClasses.end() ? nullptr : &it->second;
}

const TClassInfo* TClassRegistry::FindByType(std::type_index type) const
{
    auto it = FByType.find(type);
    return it == FByType.end() ? nullptr : Find(it->second);
}

const TPropertyInfo* TClassRegistry::FindProperty(const std::string& className, const std::string& property) const
{
    // The class's own properties are searched before its parent's, so a derived class can replace
    // an inherited setter.
    for (const TClassInfo* info = Find(className); info != nullptr; info = Find(info->Parent)) {
        for (const TPropertyInfo& p : info->Properties)
            if (SameText(p.Name, property))
                return &p;
        if (info->Parent.empty())
            break;
    }
    return nullptr;
}

TClassRegistry& ClassRegistry()
{
    static TClassRegistry registry;
    return registry;
}
