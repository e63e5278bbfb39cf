/*
 * Registers a form class under TForm with no Create function, so a layout cannot nest it as a
 * child.
 */
#include "platform/layout/FormBinding.h"

#include "platform/layout/ClassRegistry.h"

void RegisterFormClass(const std::string& name, std::type_index type)
{
    if (ClassRegistry().Find(name) != nullptr)
        return;
    TClassInfo info;
    info.Name = name;
    info.Parent = "TForm";
    info.Type = type;
    ClassRegistry().Register(std::move(info));
}
