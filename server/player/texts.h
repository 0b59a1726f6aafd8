// The texts that a player types and the server keeps or passes on: a name, a comment. Other players may see them, so
// they must be UTF-8, hold no control character (a NUL, a line feed, an escape sequence, a line separator), nothing
// that reorders the text around it and no noncharacter, show something and not begin with a combining mark. Each
// character is judged by its Unicode properties, as ICU gives them, not by a list of our own.
#pragma once

#include <string>
#include <string_view>

namespace Lumo::Server {

// Why the text's characters cannot be taken, with `what` ("名前", "ご意見") named in the message; empty when they can.
std::string FaultOfTypedText(std::string_view text, std::string_view what);
// Throws a Refusal with that message, or when the text shows nothing (it is empty, or only white space, the blank
// braille pattern and default-ignorable or format characters), or when its first shown character is a combining mark.
void RequireTypedText(std::string_view text, std::string_view what);

}  // namespace Lumo::Server
