/*
 * Leaves parsing, joining and percent-coding to libcurl, and copies what it returns into strings
 * before freeing it. Failures come back as empty strings, not as exceptions. Message::Parse does
 * its own splitting, and so takes schemes that libcurl does not know.
 */
#include "kits/web_view/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "base/strings.h"

namespace Lumo::web_view {
namespace {

class ParsedUrl {
 public:
  // A second call resolves its text against the first.
  bool Set(const std::string& text) { return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK; }

  std::string Get(CURLUPart part, unsigned flags = 0) const {
    char* text = nullptr;
    // On failure text stays null, which gives an empty result and is fine to free.
    curl_url_get(url.get(), part, &text, flags);
    const std::string result = text ? text : "";
    curl_free(text);
    return result;
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
};

}  // namespace

// Without "://" just rawMessage is filled. From the query id=3&x the args get id alone, as x has
// no equals sign; of a repeated key the last value stays. The path is left escaped.
Message Message::Parse(const std::string& url) {
  Message message{.scheme = {}, .path = {}, .args = {}, .rawMessage = url};
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == url.npos) return message;
  message.scheme = url.substr(0, schemeEnd);

  std::istringstream rest(url.substr(schemeEnd + 3));
  std::getline(rest, message.path, '?');
  for (std::string pair; std::getline(rest, pair, '&');) {
    const size_t equals = pair.find('=');
    if (equals != pair.npos) message.args[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
  }
  return message;
}

std::string Escape(std::string_view text) {
  // libcurl measures a text of length 0 itself, and the view need not end in a null.
  if (text.empty()) return "";
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  const std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

std::string Unescape(const std::string& text) {
  std::string spaced = text;
  // This comes before the decoding, so that "%2B" still yields a real plus: "a+b%2Bc" becomes "a
  // b+c".
  std::ranges::replace(spaced, '+', ' ');
  int length = 0;
  char* plain = curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length);
  // The length is passed on because a decoded "%00" would otherwise end the text early.
  const std::string result = plain ? std::string(plain, static_cast<size_t>(length)) : "";
  curl_free(plain);
  return result;
}

std::string Resolve(const std::string& base, const std::string& link) {
  ParsedUrl url;
  // The order matters: on a base ending in /a/b.html, the link c.png leads to /a/c.png.
  return url.Set(base) && url.Set(link) ? url.Get(CURLUPART_URL) : "";
}

std::string Origin(const std::string& address) {
  ParsedUrl url;
  if (!url.Set(address)) return "";
  // The scheme's default port is filled in, so an https address with ":443" and one without a port
  // compare equal.
  return url.Get(CURLUPART_SCHEME) + "://" + url.Get(CURLUPART_HOST) + ":" +
         url.Get(CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

std::string WithOneQuestionMark(const std::string& url) {
  const size_t query = url.find('?');
  if (query == std::string::npos) return url;
  // The fragment is kept out of the replacement: "p?a=1?b#c?d" becomes "p?a=1%3Fb#c?d".
  const size_t fragment = url.find('#', query);
  std::string rest = url.substr(query + 1, fragment == std::string::npos ? std::string::npos : fragment - query - 1);
  rest = str::Replace(rest, "?", "%3F");
  return url.substr(0, query + 1) + rest + (fragment == std::string::npos ? "" : url.substr(fragment));
}

}  // namespace Lumo::web_view
