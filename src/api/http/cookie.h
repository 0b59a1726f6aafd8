// Cookies for connections that ask for them.
#pragma once

#include <string>

namespace Lumo {

class Connection;

// One store for the process. A cookie goes back only to the scheme, host and port that set it.
struct Cookie {
  static void AddCookieSupport(Connection& connection);
};

struct PHPSession {
  static inline std::string SessionId;
  static void AddSessionIdSupport(Connection& connection);
};

}  // namespace Lumo
