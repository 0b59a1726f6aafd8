/*
 * Compiles the expression once, in the constructor, for later searches to reuse.
 */
#include "base/text_pattern.h"

#include "base/text_pattern_regex.h"

namespace Lumo {

TextPattern::TextPattern(const std::string& pattern, bool ignoreCase)
    : compiled(std::make_unique<Compiled>(Compiled{
          std::regex(pattern, ignoreCase ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript)})) {}

// Defaulted here, where Compiled is complete, as the unique_ptr's deleter requires.
TextPattern::~TextPattern() = default;
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern& TextPattern::operator=(TextPattern&&) noexcept = default;

}  // namespace Lumo
