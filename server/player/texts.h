// The texts that a player types and the server keeps or passes on: a name, a comment. Other players may see them, so
// they must be UTF-8, hold no control character (a NUL, a line feed, an escape sequence, a line separator), nothing
// that reorders the text around it and no noncharacter, and show something.
#pragma once

#include <string>
#include <string_view>

namespace Lumo::Server {

// Why the text's characters cannot be taken, with `what` ("名前", "ご意見") named in the message; empty when they can.
std::string FaultOfTypedText(std::string_view text, std::string_view what);
// Throws a Refusal with that message, or when the text shows nothing: it is empty, or only spaces and characters that
// take no room.
void RequireTypedText(std::string_view text, std::string_view what);

}  // namespace Lumo::Server
