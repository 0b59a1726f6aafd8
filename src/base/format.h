// The one formatter for texts with numbered placeholders:
//
//   Format("{0} / {1:N0}", name, 12000)     ToText(7, "D2")     ToText(1.1)     Format("{0:MM/dd}", date)
//
// Numbers take N, F, D, X and P with a digit count, or a picture such as "#,0", "00" or "0.##"; halves round away
// from zero. Without a format a float prints 7 significant digits, a double 15, a bool "True" or "False". Any other
// format (sections, exponents, scaling, the general and currency ones) throws FormatError rather than print wrong.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/date_time.h"
#include "base/enum_names.h"

namespace Lumo {

class FormatArg {
 public:
  FormatArg(const char* value) : text(value ? value : "") {}
  FormatArg(std::string value) : text(std::move(value)) {}
  FormatArg(std::string_view value) : text(value) {}
  FormatArg(float value) : kind(Kind::Float), real(value) {}
  FormatArg(double value) : kind(Kind::Double), real(value) {}
  FormatArg(DateTime value) : kind(Kind::Date), date(value) {}
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  FormatArg(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      text = value ? "True" : "False";
    } else if constexpr (NamedEnum<T>) {
      text = EnumName(value);
    } else {
      kind = Kind::Integer;
      integer = static_cast<int64_t>(value);
    }
  }

  std::string ToString(std::string_view format) const;

 private:
  enum class Kind { Text, Integer, Float, Double, Date };
  Kind kind = Kind::Text;
  std::string text;
  int64_t integer = 0;
  double real = 0;
  DateTime date;
};

// Throws FormatError for a placeholder without an argument or a stray brace. "{{" and "}}" give one brace.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list = {FormatArg(args)...};
  return FormatList(pattern, {list.begin(), list.size()});
}

inline std::string ToText(const FormatArg& value, std::string_view format = "") { return value.ToString(format); }

}  // namespace Lumo
