// HTTP headers by name, whatever the letter case.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace Lumo {

struct CaseBlindLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
  }
};

using HttpHeaders = std::map<std::string, std::string, CaseBlindLess>;

// The header's value, or the empty text when it is absent.
inline std::string HeaderValue(const HttpHeaders& headers, std::string_view name) {
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

}  // namespace Lumo
