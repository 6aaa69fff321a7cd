#pragma once
// Readable names of C++ types for log lines ("Tolvik::SaveManager").
#include <string>
#include <typeinfo>

namespace Tolvik {

std::string FullTypeName(const std::type_info& type);
// The name without its namespaces ("SaveManager").
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Tolvik
