// Matching a TextPattern: searching and replacing, apart from compiling the pattern.
#include "base/text_pattern.h"

#include "base/text_pattern_regex.h"

namespace Lumo {

bool TextPattern::Search(const std::string& text) const { return std::regex_search(text, compiled->regex); }

std::optional<std::string> TextPattern::SearchGroup(const std::string& text, size_t group) const {
  std::smatch match;
  if (!std::regex_search(text, match, compiled->regex)) return std::nullopt;
  return match.str(group);
}

std::string TextPattern::Replace(const std::string& text, const std::string& format) const {
  return std::regex_replace(text, compiled->regex, format);
}

}  // namespace Lumo
