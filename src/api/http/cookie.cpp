/*
 * Adds cookies to a connection before it starts and collects new ones when it finishes. The store
 * is shared by the whole process and split by URL origin.
 */
#include "api/http/cookie.h"

#include "api/http/connection.h"
#include "base/strings.h"

namespace Lumo {
namespace {

// The "name=value" texts of a URL's origin, by name.
std::map<std::string, std::string>& CookiesFor(const std::string& url) {
  static std::map<std::string, std::map<std::string, std::string>> store;
  return store[std::string(OriginOf(url))];
}

void Remember(const WebRequest& request) {
  const std::string header = HeaderValue(request.ResponseHeaders(), "SET-COOKIE");
  // For "sid=abc; Path=/" the text kept is "sid=abc", stored under "sid", so a later sid replaces
  // it.
  const std::string cookie = header.substr(0, header.find(';'));
  if (!cookie.empty()) CookiesFor(request.Url())[cookie.substr(0, cookie.find('='))] = cookie;
}

}  // namespace

void Cookie::AddCookieSupport(Connection& connection) {
  std::vector<std::string> cookies;
  for (const auto& [name, cookie] : CookiesFor(connection.Url)) cookies.push_back(cookie);
  if (!cookies.empty()) connection.AddHeader("Cookie", str::Join(cookies, "; "));
  connection.OnFinish.Add(&Remember);
}

void PHPSession::AddSessionIdSupport(Connection& connection) {
  // AddHeader overwrites, so this replaces a Cookie header set earlier by AddCookieSupport.
  if (!SessionId.empty()) connection.AddHeader("Cookie", "PHPSESSID=" + SessionId + ";");
}

}  // namespace Lumo
