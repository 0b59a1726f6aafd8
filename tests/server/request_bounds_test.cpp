// What a player who edits requests may claim of a list's length, of a text's characters and of the treasure door's
// total: the server bounds each by the game's own rules before any work.
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "api/records/misc_records.h"
#include "api/records/present_records.h"
#include "api/records/treasure_box_records.h"
#include "api/records/user_records.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/player/inventory.h"
#include "tests/server/claims.h"

namespace Lumo::Server {
namespace {

constexpr int kHammer = 802;

// The claimed total is kMost in each play, so a door that believed the request would open at once,
// even with no hammer spent.
TEST(RequestBounds, AForgedTreasureDoorTotalOpensNothingAndCostsNothing) {
  const HeldClock day(kContentDay);
  Account account;
  int doorId = 0;
  account.Play([&](Player& player) {
    ObtainedStuffs obtained;
    // Ten hammers are more than the test spends, so the count left at the end shows exactly what
    // was taken.
    Grant(player, {"item", kHammer, 10}, obtained);
    // The id comes from the server's own list of doors, and it is kept outside the call because
    // the later plays run in calls of their own.
    doorId = AskAt<TreasureBoxIndexRes>(player, Endpoints::TreasureBoxIndex.path, TreasureBoxIndexReq{})
                 .treasureBoxUserDataList.at(0)
                 ->treasureBoxUserDataId;
  });
  // Only the number of hammers varies between plays. With zero the list of spent items stays empty
  // rather than naming the item with a count of zero.
  const auto play = [&](int hammers) {
    TreasureBoxPlayRes answer;
    account.Play([&](Player& player) {
      SharedList<ConsumeItemList> spent;
      if (hammers > 0) spent.push_back(MakeShared<ConsumeItemList>(kHammer, hammers));
      answer = AskAt<TreasureBoxPlayRes>(
          player, Endpoints::TreasureBoxPlay.path,
          TreasureBoxPlayReq{.treasureBoxUserDataId = doorId, .totalDamage = kMost, .consumeItemList = spent});
    });
    return answer;
  };

  const auto empty = play(0);
  EXPECT_EQ(empty.treasureBoxUserDataList.at(0)->totalDamage, 0);
  EXPECT_EQ(empty.treasureBoxUserDataList.at(0)->openFlg, 0);
  EXPECT_TRUE(empty.treasureBoxPresentList.empty());
  EXPECT_TRUE(empty.cardDataList.empty());

  // The door's own damage and the hammers spent count, whatever total comes with them.
  const auto three = play(3);
  // Each hammer adds one to the stored damage: 0 from the empty play and 3 now make 3.
  EXPECT_EQ(three.treasureBoxUserDataList.at(0)->totalDamage, 3);
  EXPECT_EQ(three.treasureBoxUserDataList.at(0)->openFlg, 0);
  EXPECT_TRUE(three.treasureBoxPresentList.empty());
  // 10 granted less 3 spent leaves 7, so the empty play took none.
  account.Play([](Player& player) { EXPECT_EQ(CountItem(player, kHammer), 7); });
}

TEST(RequestBounds, ListsLongerThanTheGameHoldsAreRefusedBeforeAnyWork) {
  Account account(AccountKind::Veteran);
  int money = 0;
  size_t cards = 0;
  account.Play([&](Player& player) {
    money = player.One<UserDataRecord>()->virtualMoney;
    cards = player.Rows<CardDataRecord>().size();
  });
  // The ids are distinct and counted up from 900,000,000, and none is expected among the veteran's
  // cards, so the answer turns on the list's length until the last check.
  const auto sell = [&](size_t count) {
    std::vector<int64_t> ids(count);
    for (size_t index = 0; index < count; ++index) ids[index] = 900'000'000 + static_cast<int64_t>(index);
    return RefusalOf<CardSellRes>(account, Endpoints::CardSell.path, CardSellReq{.cardDataId = ids});
  };
  // The three lengths reach three checks in turn: the general limit on a request, then the number
  // of cards held, exceeded by just one, then the search for the cards themselves.
  EXPECT_EQ(sell(100'000), "一度に送れる件数を超えています。");
  EXPECT_EQ(sell(cards + 1), "所持しているより多くのカードは売却できません。");
  EXPECT_EQ(sell(cards), "売却できるカードがありません。");  // unknown ids sell nothing
  // All 101 entries are the same id, so the limit counts entries and not different presents.
  EXPECT_EQ(RefusalOf<PresentReceiveDataRes>(account, Endpoints::PresentReceive.path,
                                             PresentReceiveDataReq{.presentDataId = std::vector<int64_t>(101, 1)}),
            "一度に受け取れるプレゼントは100件までです。");
  // After all the refusals, neither the money nor the number of cards has moved.
  account.Play([&](Player& player) {
    EXPECT_EQ(player.One<UserDataRecord>()->virtualMoney, money);
    EXPECT_EQ(player.Rows<CardDataRecord>().size(), cards);
  });
}

TEST(RequestBounds, NamesAndCommentsHoldNoControlCharacterAndAreUtf8) {
  Account account;
  // RefusalOf gives the text of the refusal, or an empty string when the call is accepted, as the
  // last two calls expect.
  const auto rename = [&](const std::string& name) {
    return RefusalOf<UserUpdateRes>(account, Endpoints::UserUpdateName.path, UserUpdateReq{.name = name});
  };
  const auto comment = [&](const std::string& message) {
    return RefusalOf<ReviewSendMessageRes>(account, Endpoints::ReviewSendMessage.path,
                                           ReviewSendMessageReq{.message = message});
  };
  // These are the ends of the messages. The server puts the field's own name before them, and the
  // loop does the same.
  constexpr char kControl[] = "に改行や制御文字は使えません。";
  constexpr char kUnreadable[] = "に読み取れない文字が含まれています。";
  const struct {
    // A std::string built with its length keeps all five bytes of the first case; from a plain
    // literal it would end at the NUL and hold only "ab".
    std::string text;
    const char* fault;
  } cases[] = {
      {std::string("ab\0cd", 5), kControl},  // NUL
      {"ab\ncd", kControl},
      {"\x1b[31mred", kControl},  // an escape sequence
      {"ab\x7f", kControl},
      {"ab\xc2\x85", kControl},  // a control of the second block
      {"ab\xff", kUnreadable},
      {"\xc0\xaf", kUnreadable},          // an overlong slash
      {"\xed\xa0\x80", kUnreadable},      // a lone surrogate
      {"\xf4\x90\x80\x80", kUnreadable},  // past the last code point
      {"\xe3\x81", kUnreadable},          // cut short
  };
  // Each text goes through both calls, so the name and the comment must keep the same rule and
  // differ only in the word before the message.
  for (const auto& [text, fault] : cases) {
    EXPECT_EQ(rename(text), std::string("名前") + fault) << text;
    EXPECT_EQ(comment(text), std::string("ご意見") + fault) << text;
  }
  // The moon takes four bytes in UTF-8, so long but well-formed characters must pass.
  EXPECT_EQ(rename("ルミ 🌙"), "");
  EXPECT_EQ(comment("とても楽しい"), "");
  account.Play([](Player& player) { EXPECT_EQ(player.One<UserDataRecord>()->name, "ルミ 🌙"); });
}

}  // namespace
}  // namespace Lumo::Server
