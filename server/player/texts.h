// The texts that a player types and the server keeps or passes on: a name, a comment. Other players may see them, so
// they must be UTF-8 and hold no control character (a NUL, a line feed, an escape sequence).
#pragma once

#include <string>
#include <string_view>

namespace Lumo::Server {

// Why the text cannot be taken, with `what` ("名前", "ご意見") named in the message; empty when it can.
std::string FaultOfTypedText(std::string_view text, std::string_view what);
// Throws a Refusal with that message.
void RequireTypedText(std::string_view text, std::string_view what);

}  // namespace Lumo::Server
