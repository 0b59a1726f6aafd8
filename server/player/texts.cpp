#include "server/player/texts.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "server/frame/player.h"

namespace Lumo::Server {
namespace {

// The code points of well-formed UTF-8, or nothing: overlong forms, surrogates and values past U+10FFFF are not.
std::optional<std::u32string> DecodeStrictly(std::string_view text) {
  if (text.size() > INT32_MAX) return std::nullopt;
  std::u32string decoded;
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 code = 0;
    U8_NEXT(text.data(), at, length, code);
    if (code < 0) return std::nullopt;
    decoded += static_cast<char32_t>(code);
  }
  return decoded;
}

bool Is(char32_t code, UProperty property) { return u_hasBinaryProperty(static_cast<UChar32>(code), property) != 0; }

uint32_t CategoryOf(char32_t code) { return U_MASK(u_charType(static_cast<UChar32>(code))); }

// A control character, or a line or paragraph separator, which breaks the line as a line feed does.
bool IsLineBreak(char32_t code) { return (CategoryOf(code) & (U_GC_CC_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0; }

// The marks, embeddings, overrides and isolates that reorder the text around them: a name could show another's.
bool IsDirectionControl(char32_t code) { return Is(code, UCHAR_BIDI_CONTROL); }

// Characters that take no room of their own: joiners, fillers, variation selectors, the byte order mark and the other
// format characters.
bool IsIgnorable(char32_t code) {
  return Is(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || (CategoryOf(code) & U_GC_CF_MASK) != 0;
}

// The blank braille pattern is no white space to Unicode, but shows as one.
constexpr char32_t kBlankBraille = 0x2800;

bool ShowsNothing(char32_t code) { return Is(code, UCHAR_WHITE_SPACE) || code == kBlankBraille || IsIgnorable(code); }

// The first character that shows something is a mark that should sit on another: it would sit on what stands before
// the name on the screen.
bool StartsWithMark(const std::u32string& codes) {
  for (const char32_t code : codes) {
    if (!IsIgnorable(code)) return (CategoryOf(code) & U_GC_M_MASK) != 0;
  }
  return false;
}

}  // namespace

std::string FaultOfTypedText(std::string_view text, std::string_view what) {
  const std::optional<std::u32string> codes = DecodeStrictly(text);
  if (!codes) return std::string(what) + "に読み取れない文字が含まれています。";
  for (const char32_t code : *codes) {
    if (IsLineBreak(code)) return std::string(what) + "に改行や制御文字は使えません。";
    if (IsDirectionControl(code)) return std::string(what) + "に文字の向きを変える記号は使えません。";
    if (Is(code, UCHAR_NONCHARACTER_CODE_POINT))
      return std::string(what) + "に文字として使えない記号が含まれています。";
  }
  return "";
}

void RequireTypedText(std::string_view text, std::string_view what) {
  std::string fault = FaultOfTypedText(text, what);
  if (fault.empty()) {
    const std::u32string codes = *DecodeStrictly(text);
    if (std::ranges::all_of(codes, ShowsNothing)) {
      fault = std::string(what) + "に表示される文字がありません。";
    } else if (StartsWithMark(codes)) {
      fault = std::string(what) + "の先頭に結合文字は使えません。";
    }
  }
  if (!fault.empty()) throw Refusal(fault);
}

}  // namespace Lumo::Server
