/*
 * Tests the web view's parts without a network or a real font: laying out a page and finding its
 * links, taking command addresses apart, tidying an address before it is sent, and deciding which
 * sites get the session. Layout is measured with made-up letters of a fixed width, so line breaks
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "base/seq.h"
#include "base/strings.h"
#include "kits/web_view/page.h"
#include "kits/web_view/page_loader.h"
#include "kits/web_view/url.h"

namespace Lumo::web_view {
namespace {

// Each UTF-16 unit is as wide as the font size, so at 10 px a line of 50 holds five letters.
const PageResources kSquareLetters = {[](const std::string& text, int size) { return str::Utf16Length(text) * size; },
                                      [](const std::string&) { return ""; }, [](const std::string&) { return Box(); }};

TEST(WebPage, BreaksJapaneseLinesAndFindsLinks) {
  const Page page(R"(<body style="margin: 0; font-size: 10px">あいうえお。<a href="/next">かき</a>)", 50, 100,
                  kSquareLetters);
  const auto lines = seq::Where(page.Paints(), [](const Paint& paint) { return paint.kind == Paint::Kind::Text; });
  // Five letters would fit on the first line, but the full stop may not begin the next one, so お
  // moves down with it. The link follows on that line as a paint of its own.
  EXPECT_EQ(seq::Select(lines, [](const Paint& line) { return line.content; }),
            (std::vector<std::string>{"あいうえ", "お。", "かき"}));
  EXPECT_EQ(page.LinkAt(lines.back().box.x + 5, lines.back().box.y + 5), "/next");
  EXPECT_EQ(page.LinkAt(5, 5), "");
}

TEST(WebPage, ACommandIsTakenApart) {
  // The host part belongs to the path here. Escapes are decoded as UTF-8 and a plus becomes a
  // space.
  const Message message = Message::Parse("transition://Shop/List?type=6&name=%E3%83%AB+a");
  EXPECT_EQ(message.scheme, "transition");
  EXPECT_EQ(message.path, "Shop/List");
  EXPECT_EQ(message.args, (std::map<std::string, std::string>{{"type", "6"}, {"name", "ル a"}}));
}

TEST(WebPage, AddressesAreSentWithOneQuestionMark) {
  // The first question mark opens the query and later ones in it are escaped, but one after the #
  // belongs to the fragment and stays.
  const std::pair<const char*, const char*> cases[] = {
      {"https://site/dungeon/?from=ingame?worldBossMstId=1", "https://site/dungeon/?from=ingame%3FworldBossMstId=1"},
      {"https://site/a/?x=1?y=2#top?", "https://site/a/?x=1%3Fy=2#top?"},
      {"https://site/a/?x=1&y=2", "https://site/a/?x=1&y=2"},
      {"https://site/a/", "https://site/a/"},
  };
  for (const auto& [address, sent] : cases) EXPECT_EQ(WithOneQuestionMark(address), sent) << address;
}

TEST(WebPage, OnlyTheGamesOwnSitesSeeTheSession) {
  const Session session{"PHPSESSID=1", {"https://game.example"}};
  // 443 is the default port of https, so naming it changes nothing. The refused addresses differ
  // in scheme, port or host; in one of them the game's host is merely the user name before the @.
  EXPECT_TRUE(session.IsTrusted("https://game.example:443/news?x=1"));
  for (const char* url : {"http://game.example/", "https://game.example:444/", "https://game.example.evil.example/",
                          "https://game.example@evil.example/", "nonsense"}) {
    EXPECT_FALSE(session.IsTrusted(url)) << url;
  }
}

}  // namespace
}  // namespace Lumo::web_view
