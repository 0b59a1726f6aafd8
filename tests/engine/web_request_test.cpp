// What a request belongs to: the origin by which cookies and kept connections are filed.
#include <gtest/gtest.h>

#include "engine/net/web_request.h"

namespace Lumo {
namespace {

TEST(WebRequestOrigin, IsTheSchemeHostAndPortWhateverFollowsThem) {
  struct Case {
    std::string_view url, origin;
  };
  const Case cases[] = {
      {"https://127.0.0.1:4443/api/card/sell", "https://127.0.0.1:4443"},
      {"https://127.0.0.1:4443?v=3", "https://127.0.0.1:4443"},
      {"https://127.0.0.1:4443", "https://127.0.0.1:4443"},
      {"file:///data/a.png", "file://"},
      {"no scheme", "no scheme"},
      {"", ""},
  };
  for (const Case& each : cases) EXPECT_EQ(OriginOf(each.url), each.origin) << each.url;
}

}  // namespace
}  // namespace Lumo
