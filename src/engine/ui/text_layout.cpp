/*
 * Reads tagged text into styled letters and breaks them into lines. ReadRichText resolves the
 * tags, so a Letter carries its final size, weight and colour and the layout has no tags to deal
 * with. TextLayout then asks LineEnd for one line after another and adds up their sizes. Its lines
 * are index ranges into letters, so the two must stay together.
 */
#include "engine/ui/text_layout.h"

#include "base/strings.h"
#include "engine/render/font.h"

namespace Lumo {
namespace {

// The space at the end matters: a break can fall after a space but not before it, so spaces stay
// on the line they end.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…‥）」』】〕〉》］｝ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々,.:;?!)]}%％ ";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛([{";
// Counts the closing bracket but not the opening one, so a stray < costs only a short search.
constexpr size_t kLongestTag = 32;

class TagReader {
 public:
  // The bottom entry of sizes and colors is the style's own and is never popped, so back() is
  // valid. Bold is a count, so nested tags need as many closing ones.
  explicit TagReader(const TextStyle& style) : bold(style.bold ? 1 : 0), sizes{style.size} {}

  Letter Styled(char32_t code) const { return {code, sizes.back(), bold > 0, colors.back()}; }

  bool Apply(const std::string& tag) {
    const std::string value = str::Replace(tag.substr(tag.find('=') + 1), "\"", "");
    if (tag == "b" || tag == "/b") bold += tag == "b" ? 1 : -1;
    if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
    if (tag == "/color" && colors.size() > 1) colors.pop_back();
    // An unreadable size repeats the current one, so that its /size still has an entry to pop. A
    // size of 900 becomes 400.
    if (tag.starts_with("size=")) sizes.push_back(Clamp(str::TryParseInt(value).value_or(ToInt(sizes.back())), 1, 400));
    if (tag.starts_with("color=")) colors.push_back(Color::TryParse(value));
    // Italic tags are accepted and dropped without effect. False leaves the tag in the text.
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag == "/color" ||
           tag.starts_with("size=") || tag.starts_with("color=");
  }

 private:
  int bold;
  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors = {std::nullopt};
};

bool IsWordLetter(char32_t code) { return code > U' ' && code < 0x7F; }

// Two printable ASCII letters are held together as part of a word, while kana or kanji may part
// between neighbours.
bool MayBreakBetween(char32_t before, char32_t after) {
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
         !(IsWordLetter(before) && IsWordLetter(after));
}

size_t LineEnd(const std::vector<Letter>& letters, size_t first, float width) {
  size_t lastBreak = first;
  float used = 0;
  for (size_t at = first; at < letters.size(); ++at) {
    if (letters[at].code == U'\n') return at;
    if (at > first && MayBreakBetween(letters[at - 1].code, letters[at].code)) lastBreak = at;
    used += Advance(letters[at]);
    // With letters 1 wide and a width of 3, "ab cd" overflows at c and breaks there, after the
    // space. "abcd" has no break, so it is cut before d. The first letter is accepted at whatever
    // width, without which the constructor's loop would never advance. The 0.01 absorbs rounding.
    if (width >= 0 && used > width + 0.01f && at > first) return lastBreak > first ? lastBreak : at;
  }
  return letters.size();
}

}  // namespace

float Advance(const Letter& letter) { return letter.code < U' ' ? 0 : Font::Advance(letter.code) * letter.size; }

std::vector<Letter> ReadRichText(const std::string& text, const TextStyle& style) {
  const std::u32string codes = str::ToCodePoints(text);
  TagReader tags(style);
  std::vector<Letter> letters;
  for (size_t at = 0; at < codes.size(); ++at) {
    const std::u32string_view ahead = std::u32string_view(codes).substr(at + 1, kLongestTag);
    const size_t close = style.rich && codes[at] == U'<' ? ahead.find(U'>') : ahead.npos;
    if (close != ahead.npos && tags.Apply(str::ToLower(str::FromCodePoints(ahead.substr(0, close))))) {
      // Lands on the closing bracket, and the loop's increment steps past it: for <b> at 0, close
      // is 1 and at becomes 2.
      at += close + 1;
    } else if (codes[at] != U'\r') {
      letters.push_back(tags.Styled(codes[at]));
    }
  }
  return letters;
}

TextLayout::TextLayout(std::vector<Letter> read, const TextStyle& style, float width) : letters(std::move(read)) {
  // Empty text still gets one line, with the style's height.
  for (size_t first = 0; first < letters.size() || lines.empty();) {
    Line line{first, LineEnd(letters, first, width), 0, 0};
    for (size_t at = line.first; at < line.end; ++at) {
      line.width += Advance(letters[at]);
      line.fontSize = std::max(line.fontSize, letters[at].size);
    }
    if (line.first == line.end) line.fontSize = style.size;
    lines.push_back(line);
    size = {std::max(size.x, line.width), size.y + line.fontSize * style.lineSpacing};
    // A line feed belongs to neither line. "a", two feeds and "b" give three lines, the middle one
    // empty.
    first = line.end < letters.size() && letters[line.end].code == U'\n' ? line.end + 1 : line.end;
  }
}

}  // namespace Lumo
