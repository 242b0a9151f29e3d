#pragma once

#include "engine/base/Names.h"
#include "engine/scene/Component.h"

// The components that content can name, each by its class name.
namespace Registry {

void Add(std::string_view name, ComponentFactory factory);
ComponentFactory Find(std::string_view name);

template <typename... Components>
void Add()
{
    (Add(TypeName(typeid(Components)), MakeComponent<Components>), ...);
}

} // namespace Registry
