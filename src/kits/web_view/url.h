// Taking addresses apart and resolving links.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Lumo::web_view {

// A link in one of the schemes that the game has registered: scheme://path?key=value&key=value
struct Message {
  std::string scheme;
  std::string path;
  std::map<std::string, std::string> args;
  std::string rawMessage;

  static Message Parse(const std::string& url);
};

// Percent-encodes all but the unreserved characters (letters, digits, "-", ".", "_" and "~"), in capital hex.
std::string Escape(std::string_view text);
std::string Unescape(const std::string& text);  // percent escapes, and "+" for a space

// The absolute address of a link on the page at `base`; empty when it is malformed.
std::string Resolve(const std::string& base, const std::string& link);

// The address with every "?" after the one that opens the query written as "%3F", which means the same to a server
// that decodes its query, and which the local site's server needs: it refuses a request with a second "?".
std::string WithOneQuestionMark(const std::string& url);

// "scheme://host:port" as the transport would read it; empty when the address is malformed.
std::string Origin(const std::string& url);

}  // namespace Lumo::web_view
