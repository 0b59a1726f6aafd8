// Steps that change what the server or the client holds of the player, and check it. The player exists once the client
// has logged in; VALUE is JSON.
#include "base/format.h"
#include "base/json.h"
#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/master/quest_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "server/frame/api_service.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/profile.h"
#include "server/player/progress.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "tools/drive/client.h"
#include "tools/drive/row_fields.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

void SetPlayer(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor,
               [&](Server::Player& player) { SetField<UserDataRecord>({player.One<UserDataRecord>()}, arguments); });
}

// "FIELD VALUE": a flag of the player's content tutorials, such as questClear1_20 1 for an arena open but not yet
// introduced.
void SetTutorial(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    SetField<UserTutorialDataRecord>({player.One<UserTutorialDataRecord>()}, arguments);
  });
}

// "FIELD VALUE": a profile switch, such as isUserIconOff true.
void SetProfileSwitch(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    SetField<Server::ProfileSwitches>({player.One<Server::ProfileSwitches>()}, arguments);
  });
}

// "POINT COUNT SECONDS": the player had that many AP, BP, CP, EP or FP (`ap` ...) that many seconds ago, and nothing
// changed them since.
void SetPoint(Supervisor& supervisor, Arguments& arguments) {
  const std::string point = arguments.Word();
  const int count = arguments.Integer();
  const float secondsAgo = arguments.Number();
  const FieldInfo* countField = TypeOf<UserDataRecord>().Field(point);
  const FieldInfo* timeField = TypeOf<UserDataRecord>().Field(point + "LastUpdateTime");
  if (!countField || !timeField) throw Failure("There is no point " + point);
  ChangePlayer(supervisor, [&](Server::Player& player) {
    UserDataRecord* user = player.One<UserDataRecord>().Get();
    *static_cast<int*>(countField->In(user)) = count;
    *static_cast<DateTime*>(timeField->In(user)) = player.Now().AddSeconds(-secondsAgo);
  });
}

// "STAGE...": without their rewards.
void ClearStages(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    while (!arguments.AtEnd()) Server::ClearScene(player, arguments.Integer());
  });
}

void SetCard(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    SetField(Server::FindAll(player.Rows<CardDataRecord>(), &CardDataRecord::cardMstId, arguments.Integer()),
             arguments);
  });
}

// "CARD_MST_ID TOTAL": adds copies until the player has that many cards in all.
void FillCards(Supervisor& supervisor, Arguments& arguments) {
  const int cardMstId = arguments.Integer(), total = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    while (seq::Size(player.Rows<CardDataRecord>()) < total) Server::AddCard(player, cardMstId);
  });
}

// "PARTY SLOT CARD_MST_ID", in one of the ten parties of the party screen
void PlaceCharacter(Supervisor& supervisor, Arguments& arguments) {
  const int party = arguments.Integer(), slot = arguments.Integer(), cardMstId = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto deck = Server::Require(seq::Find(player.Rows<DeckDataRecord>(), [&](const auto& row) {
      return row->type == "normal" && row->deckIndex == party;
    }));
    Server::PlaceCard(player, deck->deckDataId, slot, 1,
                      Server::FindOwn(player, &CardDataRecord::cardMstId, cardMstId));
  });
}

// Both sides say what the player owns in the same words. Cards count by the sum of their ids and levels.
std::string Belongings(const SharedList<CardDataRecord>& cards, const SharedList<ItemDataRecord>& items, int stones) {
  int64_t cardSum = 0;
  for (const auto& card : cards) cardSum += card->cardDataId * card->cardMstId + card->level;
  std::map<int, int> counts;
  for (const auto& item : items) counts[item->itemMstId] += item->num;
  std::string text = Format("{0} cards ({1}), {2} stones", cards.size(), cardSum, stones);
  for (const auto& [itemMstId, count] : counts) text += count > 0 ? Format(", {0} of item {1}", count, itemMstId) : "";
  return text;
}

void CompareBelongings(Supervisor& supervisor, Arguments&) {
  std::string owned;
  ChangePlayer(supervisor, [&](Server::Player& player) {
    owned = Belongings(player.Rows<CardDataRecord>(), player.Rows<ItemDataRecord>(),
                       Server::Stones::Balance(player).Total());
  });
  supervisor.Ask("expect belongings " + owned);
}

const Step<Client> kExpectBelongings(
    "expect belongings", "CARDS ITEMS STONES: the client's belongings, as `expect same belongings` asks of it",
    [](Client&, Arguments& arguments) {
      const std::string wanted = arguments.Rest();
      const std::string owned = Belongings(CardDataModelRepository::Instance()->allRecordList(),
                                           ItemDataModelRepository::Instance()->allRecordList(),
                                           UserInventoryManager::Instance()->NumPremiumStone());
      if (owned != wanted) throw Failure("The client has " + owned + " and not " + wanted);
    });

// The content tutorials' flags, as the server and the client each hold them.
std::string TutorialFlags(const UserTutorialDataRecord& record) {
  return Format("{0} {1} {2} {3} {4} {5}", record.questClear1_3, record.questClear1_10, record.questClear1_20,
                record.questClear3_20, record.gearCardLimitBreak, record.qvQuest);
}

// "FIELD VALUE...": the server's record of the player's content tutorials holds those values, and the client stores the
// same flags as the server.
void ExpectTutorialRecord(Supervisor& supervisor, Arguments& arguments) {
  std::string wrong, flags;
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const auto record = player.One<UserTutorialDataRecord>();
    while (!arguments.AtEnd()) {
      const std::string name = arguments.Word(), wanted = arguments.Word();
      const FieldInfo* field = TypeOf<UserTutorialDataRecord>().Field(name);
      if (!field) throw Failure("The tutorial record has no field " + name);
      const std::string held = Json::WriteValue(field->type(), field->In(record.Get()));
      if (held != wanted) wrong += Format(" {0} is {1} and not {2};", name, held, wanted);
    }
    flags = TutorialFlags(*record);
  });
  if (!wrong.empty()) throw Failure("On the server," + wrong);
  supervisor.Ask("expect tutorial flags " + flags);
}

const Step<Client> kExpectTutorialFlags(
    "expect tutorial flags", "FLAGS: the client's tutorial flags, as `expect tutorial record` asks of it",
    [](Client&, Arguments& arguments) {
      const auto record = UserTutorialDataRepository::Instance()->GetUserTutorialData();
      const std::string held = record ? TutorialFlags(*record) : "none", wanted = arguments.Rest();
      if (held != wanted) throw Failure("The client holds the tutorial flags " + held + " and not " + wanted);
    });

// "CARD_MST_ID": the client's card table loses those cards, while its stored parties still name them.
const Step<Client> kForgetCards(
    "forget cards", "CARD_MST_ID...: the client's card table loses those cards, which its parties still name",
    [](Client&, Arguments& arguments) {
      const int cardMstId = arguments.Integer();
      const auto cards = CardDataModelRepository::Instance();
      for (const auto& card : SharedList<CardDataRecord>(cards->allRecordList())) {
        if (card->cardMstId == cardMstId) cards->Delete(card->cardDataId);
      }
    });

// "SERIAL COUNT": rows of the encyclopedia for cards of that serial.
const Step<Client> kExpectEncyclopedia("expect encyclopedia",
                                       "SERIAL COUNT: the encyclopedia's rows for cards of that serial",
                                       [](Client&, Arguments& arguments) {
                                         const int serial = arguments.Integer(), wanted = arguments.Integer();
                                         const int rows =
                                             seq::Count(PictorialDataModelRepository::Instance()->allRecordList(),
                                                        [&](const auto& row) { return row->serial == serial; });
                                         if (rows != wanted) throw Failure(Format("There are {0} rows", rows));
                                       });

// "CARD_MST_ID COUNT": the player has that many of those cards, each of them marked as new.
const Step<Client> kExpectNewCards("expect new cards",
                                   "CARD_MST_ID COUNT: the player has that many of the card, each marked as new",
                                   [](Client&, Arguments& arguments) {
                                     const int cardMstId = arguments.Integer(), wanted = arguments.Integer();
                                     const auto& marks = *PlayerMng::Instance()->CardNewGetDataLsd.Value;
                                     int cards = 0, marked = 0;
                                     for (const auto& card : CardDataModelRepository::Instance()->allRecordList()) {
                                       if (card->cardMstId != cardMstId) continue;
                                       ++cards;
                                       marked += marks.CheckNewCard(card->cardDataId) ? 1 : 0;
                                     }
                                     if (cards != wanted || marked != wanted)
                                       throw Failure(Format("There are {0}, {1} of them new", cards, marked));
                                   });

// "STAGE open|closed": what the stage's schedule rows say now.
const Step<Client> kExpectSchedule(
    "expect schedule", "STAGE open|closed: what the stage's schedule says now", [](Client&, Arguments& arguments) {
      const int stage = arguments.Integer();
      const bool wanted = arguments.Word() == "open";
      const bool isOpen = seq::Any(QuestScheduleMstModelRepository::Instance()->GetListByQuestSceneMstId(stage),
                                   [](const auto& row) { return QuestScheduleMasterEntity(row).IsOpen(); });
      if (isOpen != wanted)
        throw Failure(Format("The stage is {0} at {1}", isOpen ? "open" : "closed", DateTime::Now()));
    });

// "ITEM_MST_ID COUNT": the client also holds a stack of that item which ran out yesterday.
const Step<Client> kAddExpiredItem(
    "add expired item", "ITEM_MST_ID COUNT: the client also holds a stack of that item that ran out yesterday",
    [](Client&, Arguments& arguments) {
      const auto stack = MakeShared<ItemDataRecord>();
      stack->itemDataId = 900000000;
      stack->itemMstId = arguments.Integer();
      stack->num = arguments.Integer();
      stack->expireTime = stack->createdTime = stack->updatedTime = DateTime::Now().AddDays(-1);
      ItemDataModelRepository::Instance()->InsertOrReplace(stack);
    });

// "COUNT": spends all the other stones.
void LeaveStones(Supervisor& supervisor, Arguments& arguments) {
  ChangePlayer(supervisor, [&](Server::Player& player) {
    if (!Server::Stones::Spend(player, Server::Stones::Balance(player).Total() - arguments.Integer(), "test"))
      throw Failure("The player has fewer");
  });
}

// "PAID FREE"
void SetStones(Supervisor& supervisor, Arguments& arguments) {
  const int paid = arguments.Integer(), free = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) {
    const Server::StoneBalance balance = Server::Stones::Balance(player);
    Server::Stones::Add(player, paid - balance.paid, free - balance.free, "調整");
  });
}

// "ITEM_MST_ID COUNT", of an item that the player has had.
void SetItem(Supervisor& supervisor, Arguments& arguments) {
  const int itemMstId = arguments.Integer(), count = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) { Server::ItemStack(player, itemMstId)->num = count; });
}

// "N": the player's session has run that many calls.
void SetSessionCalls(Supervisor& supervisor, Arguments& arguments) {
  const int count = arguments.Integer();
  ChangePlayer(supervisor, [&](Server::Player& player) { Server::SetCallsOfSession(player, count); });
}

// "N": the server knows that many players, so that a damaged file made none of its own.
void ExpectPlayers(Supervisor& supervisor, Arguments& arguments) {
  const int wanted = arguments.Integer();
  int players = 0;
  supervisor.Server().Transact([&](Server::Call& call) { players = static_cast<int>(call.PlayerCount()); });
  if (players != wanted) throw Failure(Format("The server knows {0} players", players));
}

const Step<Supervisor> kSteps[] = {
    {"server set stones", "PAID FREE: the player's stones", SetStones},
    {"expect players", "N: the server knows N players, so that no damage made a second account", ExpectPlayers},
    {"server clear stages", "STAGE...: the stages are cleared, without their rewards", ClearStages},
    {"server set item", "ITEM_MST_ID COUNT: the player holds that many of an item", SetItem},
    {"server leave stones", "COUNT: the player's stones are spent down to COUNT", LeaveStones},
    {"expect same belongings", "the client's cards, items and stones equal the server's", CompareBelongings},
    {"server set player", "FIELD VALUE: a field of the player's record", SetPlayer},
    {"server set session calls", "N: the player's session has run N calls, so that the next past 10,000 is refused",
     SetSessionCalls},
    {"server set profile", "isUserIconOff|isSymbolOff true|false: a profile switch", SetProfileSwitch},
    {"server set tutorial", "FIELD VALUE: a flag of the player's content tutorials", SetTutorial},
    {"server set point",
     "POINT COUNT SECONDS_AGO: the player had that many of a point (ap, bp, cp, ep, fp) that long ago", SetPoint},
    {"server set card", "ID FIELD VALUE: a field of the player's cards of that master id", SetCard},
    {"server fill cards", "CARD_MST_ID TOTAL: adds copies of the card until the player has TOTAL cards", FillCards},
    {"server place character", "PARTY SLOT CARD_MST_ID: puts that character in a slot of one of the ten parties",
     PlaceCharacter},
    {"expect tutorial record",
     "FIELD VALUE...: the server's record of the content tutorials holds those values, and the client the same flags",
     ExpectTutorialRecord}};

}  // namespace
}  // namespace Lumo::Drive
