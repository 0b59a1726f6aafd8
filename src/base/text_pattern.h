// A regular expression (ECMAScript grammar) behind a plain class. The standard library's regular expressions are
// templates that take seconds to compile in each file that uses them; here they are compiled in one file.
//
//   static const TextPattern kSheet("^cv[0-9]{2}_battle$");
//   if (kSheet.Search(name)) ...
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Lumo {

class TextPattern {
 public:
  // Throws std::regex_error when the pattern is not one.
  explicit TextPattern(const std::string& pattern, bool ignoreCase = false);
  ~TextPattern();
  TextPattern(TextPattern&&) noexcept;
  TextPattern& operator=(TextPattern&&) noexcept;

  // Whether the pattern matches anywhere in `text`.
  bool Search(const std::string& text) const;
  // The group of the first match (0 is the whole match), or nothing when the pattern matches nowhere.
  std::optional<std::string> SearchGroup(const std::string& text, size_t group) const;
  // Every match replaced by `format`, in which $1, $01 or $& stand for what was matched.
  std::string Replace(const std::string& text, const std::string& format) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled;
};

}  // namespace Lumo
