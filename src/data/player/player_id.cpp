/*
 * Converts between typed or stored id text and the number. Both directions go through ParseDigits,
 * so they agree on what counts as an id.
 */
#include "data/player/player_id.h"

#include <charconv>

#include "base/format.h"
#include "base/strings.h"

namespace Lumo {
namespace {

std::optional<int64_t> ParseDigits(const std::string& digits) {
  int64_t id = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, id);
  // from_chars stops at the first non-digit and accepts a minus sign, so "12a" fails on stop and
  // "-5" on the sign.
  if (digits.empty() || error != std::errc{} || stop != end || id < 0) return std::nullopt;
  return id;
}

// "100,001,001" as "100001001"; empty when the commas do not part the digits in threes from the right.
std::string Ungrouped(const std::string& text) {
  const std::vector<std::string> groups = str::Split(text, ",");
  std::string digits;
  for (size_t index = 0; index < groups.size(); ++index) {
    const size_t size = groups[index].size();
    // "1,234" passes, but "12,34" returns empty, which ParseDigits then refuses.
    if (index == 0 ? size < 1 || size > 3 : size != 3) return "";
    digits += groups[index];
  }
  return digits;
}

}  // namespace

std::optional<int64_t> ParsePlayerId(const std::string& text) {
  const std::string trimmed = str::Trim(text);
  if (trimmed.find(',') == std::string::npos) return ParseDigits(trimmed);
  return ParseDigits(Ungrouped(trimmed));
}

std::string PlayerIdText(const std::string& playerId) {
  const auto id = ParseDigits(playerId);
  return id ? Format("{0:#,0}", *id) : playerId;
}

}  // namespace Lumo
