#pragma once
#include <string>
#include <variant>

namespace eng {

class Object;

// The one argument a method called by name may take (delayed calls, messages, animation events).
using Value = std::variant<std::monostate, bool, int, float, std::string, Object*>;

} // namespace eng
