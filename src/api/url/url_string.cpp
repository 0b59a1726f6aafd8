/*
 * Puts URLs together from a base, a relative part and query text, minding the separators where the
 * pieces meet. Join takes a query that is already encoded and touches only its leading '?' and
 * '&', while Create escapes each key and value itself. Both overloads that take a base and a
 * relative part settle the path in JoinPaths before they add a query.
 */
#include "api/url/url_string.h"

#include <algorithm>
#include <stdexcept>

#include "kits/web_view/url.h"

namespace Lumo::UrlString {
namespace {

std::string JoinPaths(std::string_view base, std::string_view rel) {
  if (base.empty() && rel.empty()) throw std::invalid_argument("either baseString or relString should be set");
  if (base.empty() || rel.empty()) return std::string(base).append(rel);
  // The slash of rel is the one kept, so "a//" and "/b" give "a/b". A base of slashes alone
  // becomes empty, since npos + 1 is 0.
  if (rel.starts_with('/')) return std::string(base.substr(0, base.find_last_not_of('/') + 1)).append(rel);
  return std::string(base).append(base.ends_with('/') ? "" : "/").append(rel);
}

// When the parameter starts with one of `starts`, its leading separators go.
std::string Stripped(std::string_view param, std::string_view starts) {
  // front() needs a non-empty param, which Join ensures by returning early. A param of separators
  // alone, such as "?&", comes out empty through the min.
  if (starts.find(param.front()) != std::string_view::npos) {
    param.remove_prefix(std::min(param.find_first_not_of("?&"), param.size()));
  }
  return std::string(param);
}

bool HasQuery(std::string_view url) { return url.find('?') != std::string_view::npos; }

}  // namespace

std::string Join(std::string_view baseUrlString, std::string_view relUrlString, std::string_view encodedParam) {
  std::string url = JoinPaths(baseUrlString, relUrlString);
  if (encodedParam.empty()) return url;
  if (url.ends_with('?')) return url + Stripped(encodedParam, "?");
  if (!HasQuery(url))
    return encodedParam.starts_with('?') ? url.append(encodedParam) : url + "?" + Stripped(encodedParam, "&");
  if (url.ends_with('&')) return url + Stripped(encodedParam, "?&");
  return encodedParam.starts_with('&') ? url.append(encodedParam) : url + "&" + Stripped(encodedParam, "?");
}

std::string Create(std::string urlString, const Parameters& parameters) {
  if (urlString.empty()) throw std::invalid_argument("uriString should not be empty");
  for (const auto& [key, value] : parameters) {
    if (!HasQuery(urlString)) urlString += '?';
    // A '?' added just above satisfies this test, so "a" with k=v and an unset m becomes
    // "a?k=v&m=".
    if (!urlString.ends_with('?') && !urlString.ends_with('&')) urlString += '&';
    urlString += web_view::Escape(key) + "=" + web_view::Escape(value.value_or(""));
  }
  return urlString;
}

std::string Create(std::string_view baseUrlString, std::string_view relUrlString, const Parameters& parameters) {
  return Create(JoinPaths(baseUrlString, relUrlString), parameters);
}

}  // namespace Lumo::UrlString
