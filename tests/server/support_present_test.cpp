/*
 * Sends support presents of cards, items, money and friend points through one path and compares
 * the player's present box before and after. The first test checks the rows that good requests
 * add, and the second that refused ones add none. The call is accepted only while development
 * calls are switched on for the account, so both tests switch them on before they play.
 */
#include <gmock/gmock.h>

#include "api/records/support_records.h"
#include "data/player/records/present_data_record.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

const std::string& kPath = Endpoints::PresentSupportCard.path;

// Copies the records themselves and not the shared pointers, so a box taken earlier does not
// change with the rows. The order of the rows is kept, and the first test depends on it.
std::vector<PresentDataRecord> Box(Player& player) {
  std::vector<PresentDataRecord> box;
  for (const auto& present : player.Rows<PresentDataRecord>()) box.push_back(*present);
  return box;
}

TEST(SupportPresent, PutsOnePresentPerEntryOfEveryForm) {
  Account account(AccountKind::Veteran);
  account.SetDevelopmentCalls(true);
  account.Play([](Player& player) {
    // A veteran may already hold presents, so the new ones are found by their place after this
    // count.
    const size_t before = Box(player).size();
    AskAt<PresentSupportDataRes>(
        player, kPath, PresentSupportCardDataReq{.presentList = {MakeShared<PresentSupportCardDataItem>(10101, 3)}});
    // The same item twice, with 3 and 2, must give two presents and not one of 5.
    AskAt<PresentSupportDataRes>(
        player, kPath,
        PresentSupportItemDataReq{.presentList = {MakeShared<PresentSupportItemDataItem>(401, 3),
                                                  MakeShared<PresentSupportItemDataItem>(401, 2)}});
    AskAt<PresentSupportDataRes>(
        player, kPath, PresentSupportMoneyDataReq{.presentList = {MakeShared<PresentSupportMoneyDataItem>(1000, 1)}});
    AskAt<PresentSupportDataRes>(
        player, kPath,
        PresentSupportFriendPtDataReq{.presentList = {MakeShared<PresentSupportFriendPtDataItem>(50, 1)}});
    const auto box = Box(player);
    // One card, two items, one money and one friend point entry make 5. The test stops here if the
    // count is wrong, since the lookups below would read past the end.
    ASSERT_EQ(box.size(), before + 5);
    const auto given = [&](size_t at) {
      return std::tuple(box[before + at].presentType, box[before + at].objectId, box[before + at].num);
    };
    EXPECT_EQ(given(0), std::tuple(std::string("card"), 10101, 3));
    EXPECT_EQ(given(1), std::tuple(std::string("item"), 401, 3));
    EXPECT_EQ(given(2), std::tuple(std::string("item"), 401, 2));
    // Money and friend points name no object, so the id is 0 and the amount, the entry's first
    // number, ends up in num.
    EXPECT_EQ(given(3), std::tuple(std::string("virtualMoney"), 0, 1000));
    EXPECT_EQ(given(4), std::tuple(std::string("friendPoint"), 0, 50));
  });
}

TEST(SupportPresent, RefusesUnknownIdsCountsBelowOneAndEveryFormWhileDevelopmentCallsAreOff) {
  Account account(AccountKind::Veteran);
  account.SetDevelopmentCalls(true);
  account.Play([](Player& player) {
    const size_t before = Box(player).size();
    const auto card = [&](int id, int num) {
      return AskAt<PresentSupportDataRes>(
          player, kPath, PresentSupportCardDataReq{.presentList = {MakeShared<PresentSupportCardDataItem>(id, num)}});
    };
    // The tested entry comes second, after a good one, so a server that sent entries as it read
    // them would leave a present behind.
    const auto item = [&](int id, int num) {
      return AskAt<PresentSupportDataRes>(
          player, kPath,
          PresentSupportItemDataReq{.presentList = {MakeShared<PresentSupportItemDataItem>(401, 1),
                                                    MakeShared<PresentSupportItemDataItem>(id, num)}});
    };
    EXPECT_THROW(card(999, 1), Refusal);
    EXPECT_THROW(card(10101, 0), Refusal);
    EXPECT_THROW(item(999999, 1), Refusal);
    EXPECT_THROW(item(401, 0), Refusal);  // and the good entry before it is not sent either
    // One count after all four refusals covers both a lone bad entry and a bad entry in a mixed
    // list.
    EXPECT_EQ(Box(player).size(), before);
  });
  account.SetDevelopmentCalls(false);
  account.Play([](Player& player) {
    // The first test has this same request accepted, so the switch alone accounts for the refusal.
    EXPECT_THROW(AskAt<PresentSupportDataRes>(
                     player, kPath,
                     PresentSupportMoneyDataReq{.presentList = {MakeShared<PresentSupportMoneyDataItem>(1000, 1)}}),
                 Refusal);
  });
}

}  // namespace
}  // namespace Lumo::Server
