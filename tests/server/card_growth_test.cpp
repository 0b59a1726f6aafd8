/*
 * Grows the cards of a veteran account through the limit break, training, awakening and rarity
 * endpoints, and checks what each takes, gives and refuses. A test builds its own Veteran, with a
 * server and data folder to itself, and works inside Play, which hands it the player for one
 * transaction. Send carries a request to the endpoint and back in packed form, while the other
 * helpers read the player's rows directly. Tests also write to those rows to set a level, a bonus
 * or the money, so each step depends on the state the earlier ones left.
 */
#include <gmock/gmock.h>

#include "api/records/card_records.h"
#include "base/seq.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/player/records/card_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/game_data.h"
#include "server/frame/local_server.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/tables.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::Server {
namespace {

// A veteran of the sample game, whose cards include a limit-breakable pair, an awakenable character and a ★5 ready to
// rise. Each Play is a transaction of its own.
class Veteran {
 public:
  // The content folder is looked for beside the running test program, not in the working
  // directory. /proc/self/exe ties this to Linux.
  Veteran()
      : server({.dataFolder = folder.path,
                .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content",
                .newAccounts = AccountKind::Veteran}) {
    // Only the id is kept. The Call and its player belong to this transaction, and Play finds the
    // player again in each later one.
    server.Transact([&](Call& call) { id = call.CreatePlayer().Id(); });
  }

  void Play(const std::function<void(Player&)>& action) {
    server.Transact([&](Call& call) { action(call.Find(id)); });
  }

  // The success grade of the next trainings; 0 rolls again.
  Veteran& WithGrade(int grade) {
    // The whole table is replaced: with a single row, the training has one grade to choose, and
    // with none it falls back to rolling.
    server.EditData([&](GameData& data) {
      SharedList<MergeGradeRecord> rows;
      if (grade != 0) rows.push_back(MakeShared<MergeGradeRecord>(RecordBase(), grade));
      data.SetTable(rows);
    });
    // Returning the object lets WithGrade and Play be chained on a temporary, which lives until
    // the end of the full statement.
    return *this;
  }

 private:
  // Must stay above the server: members are built in this order and destroyed in reverse, so the
  // folder exists before the server opens it and outlasts it.
  TemporaryFolder folder;
  LocalServer server;
  uint32_t id = 0;
};

// The request and the answer both go through MessagePack, so a field that does not survive packing
// fails here as well. Endpoint, request and answer types are tied together by the template, and a
// Refusal passes through to the caller.
template <class Res, class Req>
Res Send(Player& player, const ApiEndpoint<Req, Res>& endpoint, const Req& request) {
  VoskReqContainerOf<Req> container;
  container.payload = MakeShared<Req>(request);
  const Bytes answer = FindEndpoint(endpoint.path)->Run(player.call, &player, MessagePack::Pack(container));
  return *MessagePack::Unpack<VoskResContainerOf<Res>>(answer).payload;
}

// Looks a card up by its master id, which growth changes: after a limit break, 110302 is found
// under 210302. Tests therefore take the card once and hold on to it.
Shared<CardDataRecord> CardOf(Player& player, int cardMstId) {
  return Require(FindOwn(player, &CardDataRecord::cardMstId, cardMstId));
}

int Money(Player& player) { return player.One<UserDataRecord>()->virtualMoney; }

TEST(CardGrowth, ALimitBreakTakesTheCopyAndThePriceAndOpensTheTutorialOnce) {
  Veteran().Play([](Player& player) {
    const auto base = CardOf(player, 110302);
    const auto copy = CardOf(player, 10302);
    // Read before the request, because the price is checked as a difference.
    const int money = Money(player);
    player.One<UserTutorialDataRecord>()->gearCardLimitBreak = 0;  // as for a player who never limit-broke
    const auto answer =
        Send(player, Endpoints::CardLimitBreak,
             CardLimitBreakReq{.baseCardDataId = base->cardDataId, .materialCardDataId = copy->cardDataId});
    EXPECT_EQ(answer.CardData->cardMstId, 210302);
    EXPECT_EQ(answer.materialCardDataId, copy->cardDataId);
    // The row is gone from the player, but the shared pointer still holds the record, so its id
    // can be read for the search.
    EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, copy->cardDataId));
    EXPECT_EQ(Money(player), money - 8000);
    EXPECT_EQ(answer.ItemData->itemMstId, 222);
    ASSERT_TRUE(answer.userTutorialData);
    EXPECT_EQ(answer.achievementMissionTitleList.size(), 1u);

    // Another copy at the new cap would go through again, but without the tutorial and the mission.
    base->level = 40;
    // The first copy was used up, so a new one is added as material. The base has moved from
    // 110302 to 210302 and goes on to 310302, while the material stays 10302.
    const auto another = AddCard(player, 10302);
    const auto again =
        Send(player, Endpoints::CardLimitBreak,
             CardLimitBreakReq{.baseCardDataId = base->cardDataId, .materialCardDataId = another->cardDataId});
    EXPECT_EQ(again.CardData->cardMstId, 310302);
    EXPECT_FALSE(again.userTutorialData);
    EXPECT_TRUE(again.achievementMissionTitleList.empty());
  });
}

// Each obstacle is removed before the next is set up, so every refusal has one cause. The order
// matters, as all of them work on the same two cards.
TEST(CardGrowth, ALimitBreakRefusesWhatCannotBeItsMaterial) {
  Veteran().Play([](Player& player) {
    const auto base = CardOf(player, 110302);
    const auto copy = CardOf(player, 10302);
    const auto other = CardOf(player, 10703);
    const auto refuse = [&](int64_t baseId, int64_t materialId) {
      EXPECT_THROW(Send(player, Endpoints::CardLimitBreak,
                        CardLimitBreakReq{.baseCardDataId = baseId, .materialCardDataId = materialId}),
                   Refusal);
    };
    // A card cannot be its own material. After it come a different character and an id that names
    // no card.
    refuse(base->cardDataId, base->cardDataId);
    refuse(base->cardDataId, other->cardDataId);
    refuse(base->cardDataId, 0);
    copy->isProtected = true;
    refuse(base->cardDataId, copy->cardDataId);
    copy->isProtected = false;
    // Five levels below the cap of 35 that this stage has. The level is put back before the money
    // is tried.
    base->level = 30;
    refuse(base->cardDataId, copy->cardDataId);
    base->level = 35;
    // One short of the price of 8,000.
    player.One<UserDataRecord>()->virtualMoney = 7999;
    refuse(base->cardDataId, copy->cardDataId);
    // After all the refusals the base is still at its old stage and the copy is still owned.
    EXPECT_EQ(base->cardMstId, 110302);
    EXPECT_TRUE(FindOwn(player, &CardDataRecord::cardDataId, copy->cardDataId));
  });
}

// Two water and two rainbow stardusts: 9,000 experience for ミナ, whose attribute is water.
std::vector<int64_t> FourStardusts(Player& player) {
  std::vector<int64_t> ids;
  for (const int cardMstId : {30002, 30007})
    for (const auto& card : FindAll(player.Rows<CardDataRecord>(), &CardDataRecord::cardMstId, cardMstId))
      ids.push_back(card->cardDataId);
  return ids;
}

// Gives the message of a Refusal, or "" when the call went through. Other exceptions are not
// caught and fail the test.
std::string ReasonOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Refusal& refusal) {
    return refusal.what();
  }
  return "";
}

TEST(CardGrowth, ALimitBrokenCardTrainsPastItsOldCapTowardsItsNewOne) {
  // Grade 1 is the plain success, so the experience is exact and not left to a roll.
  Veteran().WithGrade(1).Play([](Player& player) {
    const auto card = CardOf(player, 110302);
    ASSERT_EQ(card->level, 35);
    // Without this the card would stay at its cap of 35 and the training would be refused.
    Send(
        player, Endpoints::CardLimitBreak,
        CardLimitBreakReq{.baseCardDataId = card->cardDataId, .materialCardDataId = CardOf(player, 10302)->cardDataId});
    // Read after the limit break, so that its price does not mix with that of the training.
    const int money = Money(player);
    const std::vector<int64_t> materials = FourStardusts(player);
    ASSERT_EQ(materials.size(), 4u);
    const auto answer = Send(player, Endpoints::CardEnhance,
                             CardEnhanceReq{.baseCardDataId = card->cardDataId, .materialCardDataId = materials});
    // 2,625, 2,736 and 2,849 take her from 35 to 38; 790 of the 2,964 that 39 needs are left.
    EXPECT_EQ(answer.CardData->level, 38);
    // exp holds only the part gained within the current level: 9,000 - (2,625 + 2,736 + 2,849) =
    // 790.
    EXPECT_EQ(answer.CardData->exp, 790);
    // The price goes by the number of materials: 400 for each of the four, 1,600 in all.
    EXPECT_EQ(Money(player), money - 4 * 400);
    for (const int64_t id : materials) EXPECT_FALSE(FindOwn(player, &CardDataRecord::cardDataId, id));
  });
}

// The experience that the card holds since its first level.
int64_t ExpSinceFirstLevel(Player& player, const CardDataRecord& card) {
  const auto master = Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
  int64_t total = card.exp;
  for (const auto& row : player.Master<CardLevelMstRecord>()) {
    // The level table holds separate rows for each type, rarity and rarity stage. Without all
    // three comparisons, the costs of other kinds of card would be added too.
    if (row->type == master->type && row->rarity == master->rarity && row->rareBreakLevel == master->rareBreakLevel &&
        row->level < card.level)
      total += row->exp;
  }
  return total;
}

TEST(CardGrowth, AGreatSuccessAddsHalfAsMuchAgainAndASuperSuccessDoubles) {
  const auto gain = [](int grade) {
    int64_t gained = 0;
    // Every grade gets a new account, so the same card starts from the same level and exp each
    // time.
    Veteran().WithGrade(grade).Play([&](Player& player) {
      const auto card = CardOf(player, 10103);
      // Kept as a number and not read from the card later, since the training changes the card.
      const int64_t before = ExpSinceFirstLevel(player, *card);
      const auto answer = Send(player, Endpoints::CardEnhance,
                               CardEnhanceReq{.baseCardDataId = card->cardDataId,
                                              .materialCardDataId = {CardOf(player, 30002)->cardDataId}});
      EXPECT_EQ(answer.bonusType, grade);
      gained = ExpSinceFirstLevel(player, *answer.CardData) - before;
    });
    return gained;
  };
  const int64_t success = gain(1);
  EXPECT_EQ(success, 1000);  // one stardust, as the screen previews it
  // Measured against the plain gain of 1,000: half as much again is 1,500, and the super success
  // below gives 2,000.
  EXPECT_EQ(gain(2), success + success / 2);
  EXPECT_EQ(gain(3), 2 * success);
}

TEST(CardGrowth, ATrainingThatCouldGiveNothingIsRefusedBeforeItTakesAnything) {
  Veteran().Play([](Player& player) {
    const auto card = CardOf(player, 110302);  // at the cap of its stage
    const int money = Money(player);
    const std::vector<int64_t> materials = FourStardusts(player);
    // Kept as a callable so that ReasonOf can send the same training twice, before and after the
    // bonuses are filled.
    const auto train = [&] {
      Send(player, Endpoints::CardEnhance,
           CardEnhanceReq{.baseCardDataId = card->cardDataId, .materialCardDataId = materials});
    };
    EXPECT_EQ(ReasonOf(train), "Lv.はこれ以上あがりません。");
    // With the bonuses full as well as the level, nothing is left to raise, and the message
    // changes from one about the level to one about the whole card.
    card->hpBonus = 500;
    card->attackBonus = card->defenceBonus = 99;
    EXPECT_EQ(ReasonOf(train), "これ以上強化できません。");
    EXPECT_EQ(Money(player), money);
    for (const int64_t id : materials) EXPECT_TRUE(FindOwn(player, &CardDataRecord::cardDataId, id));
    EXPECT_EQ(card->level, 35);

    // A fruit still raises what is not full.
    card->hpBonus = 0;
    // Only the HP bonus has room again, while attack and defence stay full and the level stays at
    // its cap. That one opening is enough for the training to be accepted.
    const auto fruit = CardOf(player, 30009);
    const auto answer =
        Send(player, Endpoints::CardEnhance,
             CardEnhanceReq{.baseCardDataId = card->cardDataId, .materialCardDataId = {fruit->cardDataId}});
    EXPECT_GT(answer.CardData->hpBonus, 0);
    // One material costs 400. The difference is taken from the money at the start, so it also
    // shows that the refused trainings cost nothing.
    EXPECT_EQ(Money(player), money - 400);
  });
}

TEST(CardGrowth, AnAwakeningTakesTheItemsOfItsStepUntilTheTop) {
  Veteran().Play([](Player& player) {
    const auto card = CardOf(player, 10703);
    const int money = Money(player);
    const auto answer = Send(player, Endpoints::CardEvolution, CardEvolutionReq{.baseCardDataId = card->cardDataId});
    EXPECT_EQ(answer.CardData->evolutionLevel, 3);
    EXPECT_EQ(Money(player), money - 7500);
    EXPECT_EQ(CountItem(player, 1), 5);
    EXPECT_EQ(CountItem(player, 11), 15);
    EXPECT_EQ(answer.achievementMissionTitleList.size(), 1u);
    // The next step takes 20 shards, of which 5 are left.
    EXPECT_THROW(Send(player, Endpoints::CardEvolution, CardEvolutionReq{.baseCardDataId = card->cardDataId}), Refusal);
    // The refused step has left the card at the level that the first one reached.
    EXPECT_EQ(card->evolutionLevel, 3);
    EXPECT_THROW(
        Send(player, Endpoints::CardEvolution, CardEvolutionReq{.baseCardDataId = CardOf(player, 410103)->cardDataId}),
        Refusal);
  });
}

TEST(CardGrowth, ARarityUpMovesAFullyGrownCardOnToItsNextRarityOnce) {
  Veteran().Play([](Player& player) {
    const auto card = CardOf(player, 410103);
    const auto answer = Send(player, Endpoints::CardRareBreak, CardRareBreakReq{.baseCardDataId = card->cardDataId});
    // The card changes to another master id but keeps its own cardDataId, so the repeated request
    // below names the same card and is refused for its new state.
    EXPECT_EQ(answer.CardData->cardMstId, 1410103);
    EXPECT_EQ(answer.CardData->level, 60);
    EXPECT_EQ(answer.ItemDataList.size(), 2u);
    EXPECT_EQ(CountItem(player, 21), 17);
    EXPECT_THROW(Send(player, Endpoints::CardRareBreak, CardRareBreakReq{.baseCardDataId = card->cardDataId}), Refusal);
    // This card is at the cap of its stage but could still be limit-broken, so it is not ready for
    // the next rarity.
    EXPECT_THROW(
        Send(player, Endpoints::CardRareBreak, CardRareBreakReq{.baseCardDataId = CardOf(player, 110302)->cardDataId}),
        Refusal);
  });
}

}  // namespace
}  // namespace Lumo::Server
