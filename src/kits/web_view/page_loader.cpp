/*
 * Fetch asks for one address at a time until an answer is no redirect, and fills the shared
 * response just then. On a timeout, a failed connection, another scheme or too many hops it ends
 * with the response untouched, so a status of 0 tells the caller that nothing came.
 */
#include "kits/web_view/page_loader.h"

#include "base/seq.h"
#include "engine/net/web_request.h"
#include "engine/scene/host.h"
#include "kits/web_view/url.h"

namespace Lumo::web_view {
namespace {

constexpr int kMaxRedirects = 10;
constexpr float kTimeoutSeconds = 15;

}  // namespace

bool Session::IsTrusted(const std::string& url) const {
  const std::string origin = Origin(url);
  // Without the check for empty, a malformed address would match a site that is malformed as well.
  return !origin.empty() && seq::Any(siteUrls, [&](const std::string& site) { return Origin(site) == origin; });
}

// A second "?" belongs to the query, but strict servers refuse it unescaped; "%3F" is read as the same.
std::string EscapedQuery(std::string url) {
  const size_t query = url.find('?');
  if (query == std::string::npos) return url;
  // Steps over the three characters just written.
  for (size_t at = url.find('?', query + 1); at != std::string::npos; at = url.find('?', at + 3))
    url.replace(at, 1, "%3F");
  return url;
}

Routine Fetch(std::string url, Session session, Shared<Response> response) {
  url = EscapedQuery(url);
  // The scheme is checked again after a redirect, which may lead elsewhere or resolve to nothing.
  for (int hop = 0; hop <= kMaxRedirects && (url.starts_with("https://") || url.starts_with("http://")); ++hop) {
    WebRequest::Options options{.url = WithOneQuestionMark(url), .followRedirects = false};
    if (!session.cookie.empty() && session.IsTrusted(url)) options.headers["Cookie"] = session.cookie;
    const auto request = std::make_shared<WebRequest>(options);
    const float deadline = Time::Real() + kTimeoutSeconds;
    co_await Until([&] { return request->IsDone() || Time::Real() > deadline; });

    const int status = request->Status();
    // An error status from 400 up is an answer, even when the request reports an error with it.
    if (!request->IsDone() || (status < 400 && !request->Error().empty())) co_return;
    const std::string location = HeaderValue(request->ResponseHeaders(), "Location");
    // A 3xx without a Location has nowhere to lead and is handed over as it is.
    if (status / 100 != 3 || location.empty()) {
      *response = {status, url, request->Body()};
      co_return;
    }
    url = Resolve(url, location);
  }
}

}  // namespace Lumo::web_view
