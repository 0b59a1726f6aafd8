/*
 * Turns bytes into lower-case hexadecimal and back, two digits for each byte.
 */
#include "base/bytes.h"

#include <charconv>

#include "base/error.h"

namespace Lumo {

std::string ToHex(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

Bytes FromHex(std::string_view text) {
  if (text.size() % 2 != 0) throw FormatError("Not hexadecimal");
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Both digits must be consumed: for "4g" the parser stops at the g, one short of the end, and
    // the text is refused.
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) throw FormatError("Not hexadecimal");
  }
  return bytes;
}

}  // namespace Lumo
