// MessagePack documents as JSON text, for the server's log of what it was sent.
#pragma once

#include <string>
#include <string_view>

namespace Lumo::Json {

struct PackedText {
  std::string whole;
  std::string member;
};

// The document as JSON text with its keys in their order, and the text of one of its members ("null" where it has
// none). Text that is not UTF-8 is replaced. Throws for bytes that are no document, and for one that is no map.
PackedText TextOfMessagePack(std::string_view packed, std::string_view member);

}  // namespace Lumo::Json
