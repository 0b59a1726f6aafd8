// A value on its way to SQLite, where it only ever arrives as a bound parameter.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Lumo {

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

}  // namespace Lumo
