#pragma once

#include <string>
#include <typeinfo>

// The unqualified class name of a type ("LogicNodeMgr", not "ns::LogicNodeMgr"), as the game
// writes it in object names and log lines.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}
