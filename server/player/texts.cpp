#include "server/player/texts.h"

#include <optional>

#include "server/frame/player.h"

namespace Lumo::Server {
namespace {

// The code points of well-formed UTF-8, or nothing: overlong forms, surrogates and values past U+10FFFF are not.
std::optional<std::u32string> DecodeStrictly(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
      const auto next = static_cast<unsigned char>(text[at + index]);
      if ((next >> 6) != 0x2) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    decoded += code;
    at += length;
  }
  return decoded;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

std::string FaultOfTypedText(std::string_view text, std::string_view what) {
  const std::optional<std::u32string> codes = DecodeStrictly(text);
  if (!codes) return std::string(what) + "に読み取れない文字が含まれています。";
  for (const char32_t code : *codes)
    if (IsControl(code)) return std::string(what) + "に改行や制御文字は使えません。";
  return "";
}

void RequireTypedText(std::string_view text, std::string_view what) {
  if (std::string fault = FaultOfTypedText(text, what); !fault.empty()) throw Refusal(fault);
}

}  // namespace Lumo::Server
