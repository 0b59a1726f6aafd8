// Fetches pages and what they refer to, over HTTP or HTTPS only.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace Lumo::web_view {

struct Response {
  int status = 0;   // 0 when no answer came
  std::string url;  // after redirects
  std::string body;
};

// A cookie and the sites that may see it.
struct Session {
  std::string cookie;
  std::vector<std::string> siteUrls;

  bool IsTrusted(const std::string& url) const;
};

// Follows redirects itself, so that the cookie is weighed anew for each address.
Routine Fetch(std::string url, Session session, Shared<Response> response);

}  // namespace Lumo::web_view
