#include "base/text_pattern.h"

#include <regex>

namespace Lumo {

struct TextPattern::Compiled {
  std::regex regex;
};

TextPattern::TextPattern(const std::string& pattern, bool ignoreCase)
    : compiled(std::make_unique<Compiled>(Compiled{
          std::regex(pattern, ignoreCase ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript)})) {}

TextPattern::~TextPattern() = default;
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern& TextPattern::operator=(TextPattern&&) noexcept = default;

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
