// The player's id as a player reads and types it: a decimal number written with thousands separators, 100,001,001.
// The server and the clipboard's copy take the plain digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Lumo {

// The id of a typed text: plain digits, or digits grouped in threes by commas as the screens show them, with spaces
// around. Anything else, and a number beyond 64 bits, is no id.
std::optional<int64_t> ParsePlayerId(const std::string& text);
// A stored id (plain digits) as the screens show it; one that is no number stays as it is.
std::string PlayerIdText(const std::string& playerId);

}  // namespace Lumo
