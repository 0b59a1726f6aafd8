/*
 * Gives players rewards and takes prices from them. Grant picks the way by the reward's type and
 * gathers what the answer shows in one ObtainedStuffs, which a box passes on as it grants its
 * contents through Grant again. What cannot be kept, such as cards beyond the free slots, becomes
 * a present through SendPresent. Charge goes the other way, and its item, money and friend point
 * prices test the whole amount before they change a balance.
 */
#include "server/player/inventory.h"

#include <algorithm>

#include "data/master/records/box.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/music.h"
#include "data/player/records/card_records.h"
#include "data/player/records/character_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/player/card_protection.h"
#include "server/player/progress.h"
#include "server/player/rows.h"
#include "server/player/stones.h"
#include "server/tables.h"

namespace Lumo::Server {

namespace {

constexpr int MostOfAnything = 999'999'999;
// Dates travel as 32-bit seconds, so "for ever" ends in 2037.
const DateTime Lasting(2037, 12, 31);
// 90 days, which makes 7,776,000 seconds.
constexpr int PresentLifeSeconds = 90 * 24 * 60 * 60;

// The sum is made in 64 bits, since two large ints could overflow before the limit applies.
// 999,999,990 and 20 more give 999,999,999; the rest is dropped.
void AddUpToLimit(int& held, int count) {
  held = static_cast<int>(std::min<int64_t>(int64_t{held} + count, MostOfAnything));
}

// Having exactly enough succeeds and leaves 0. A negative count would add instead, so SpendItem
// and Charge turn it away before they come here.
bool Take(int& held, int count) {
  if (held < count) return false;
  held -= count;
  return true;
}

// A box may hold the same item twice. Both grants work on the player's one stack, so it is listed
// once and shows the final number.
template <class Record>
void ListOnce(SharedList<Record>& list, const Shared<Record>& row) {
  if (!seq::Contains(list, row)) list.push_back(row);
}

// The player's row for a thing that is owned once. A new row gets an id in `rowId`.
template <class Record>
Shared<Record> Own(Player& player, int Record::* rowId, int Record::* masterId, int id) {
  const auto row = FindOrAdd(player, masterId, id);
  // An id of 0 marks a row that was just added; a thing already owned keeps its id.
  if ((*row).*rowId == 0) (*row).*rowId = player.NextId();
  return row;
}

void GrantCards(Player& player, const Reward& reward, ObtainedStuffs& obtained) {
  // With 5 cards to give and 3 free slots, 3 are added and one present carries the other 2, with
  // the same type and note.
  const int fitting = std::min(reward.num, FreeCardSlots(player));
  for (int i = 0; i < fitting; ++i) {
    obtained.cardDataList.push_back(AddCard(player, reward.objectId));
    ProtectAsConfigured(player, *obtained.cardDataList.back());
  }
  Reward rest = reward;
  rest.num -= fitting;
  if (rest.num > 0) obtained.presentDataList.push_back(SendPresent(player, rest));
}

// An item that the store sells in a pack, as the gacha tickets are, is bought with money: a call that grants or takes
// it is flushed to the disk before its answer, as one that changes the stones is, so that a power cut cannot give
// back a ticket spent on a card that the player has seen, nor take away one that the player was shown.
void KeepDurablyIfSold(Player& player, int itemMstId) {
  const bool isSold = seq::Any(player.Master<StoreProductRecord>(), [&](const Shared<StoreProductRecord>& product) {
    return product->itemCount > 0 && product->itemMstId == itemMstId;
  });
  if (isSold) player.call.RequireDurableCommit();
}

Shared<ItemDataRecord> GrantItem(Player& player, int itemMstId, int count) {
  Require(FindMaster(player, &ItemMstRecord::itemMstId, itemMstId));
  // A grant of 0 still makes the stack, but changes no number that would have to be flushed.
  if (count != 0) KeepDurablyIfSold(player, itemMstId);
  const auto stack = FindOrAdd(player, &ItemDataRecord::itemMstId, itemMstId);
  if (stack->itemDataId == 0) stack->itemDataId = player.NextId();
  AddUpToLimit(stack->num, count);
  // The total grows with each grant, and SpendItem does not lower it, so it tells how many were
  // ever given, up to the limit.
  AddUpToLimit(FindOrAdd(player, &ItemTotalDataRecord::itemMstId, itemMstId)->num, count);
  stack->expireTime = Lasting;
  stack->updatedTime = player.Now();
  return stack;
}

Shared<MusicDataRecord> GrantMusic(Player& player, int musicMstId) {
  Require(FindMaster(player, &MusicMstRecord::musicMstId, musicMstId));
  const auto music = Own(player, &MusicDataRecord::musicDataId, &MusicDataRecord::musicMstId, musicMstId);
  // Lifts a new song to level 1 and leaves a higher level alone when the song is granted again.
  music->level = std::max(music->level, 1);
  return music;
}

void GrantIcon(Player& player, const Reward& reward, ObtainedStuffs& obtained) {
  const auto icon = Require(FindMaster(player, &UserIconMstRecord::userIconMstId, reward.objectId));
  // This must be asked before Own adds the row, or a first icon would count as a second one too.
  const bool isSecond = FindOwn(player, &UserIconDataRecord::userIconMstId, reward.objectId) != nullptr;
  // A copy, so that isSuffer marks this one answer and not the player's stored icon.
  const auto row = MakeShared<UserIconDataRecord>(
      *Own(player, &UserIconDataRecord::userIconDataId, &UserIconDataRecord::userIconMstId, reward.objectId));
  row->isSuffer = isSecond;
  obtained.userIconDataList.push_back(row);
  if (isSecond)
    obtained.presentDataList.push_back(
        SendPresent(player, {icon->presentType, icon->objectId, icon->num, reward.note}));
}

void GrantBox(Player& player, const Reward& reward, ObtainedStuffs& obtained) {
  for (const auto& content : FindAll(player.Master<BoxItemMstRecord>(), &BoxItemMstRecord::boxMstId, reward.objectId)) {
    // The numbers multiply: 2 boxes with 3 of an item each give 6. A box inside a box is opened in
    // the same way.
    Grant(player, {content->presentType, content->objectId, content->num * reward.num, reward.note}, obtained);
  }
}

}  // namespace

void Grant(Player& player, const Reward& reward, ObtainedStuffs& obtained) {
  const auto kind = ParseEnum<PresentType>(reward.presentType);
  // An unknown type or a negative number is refused before this reward changes anything. The
  // contents of a box meet the same test one by one.
  if (!kind || reward.num < 0) throw Refusal("報酬の内容が正しくありません。");
  // This shares the player's record, so the money and friend point cases below change the player
  // through it.
  obtained.userData = player.One<UserDataRecord>();
  const int id = reward.objectId;
  switch (*kind) {
    case PresentType::freeCoin:
    case PresentType::adminFreeCoin:
      Stones::Add(player, 0, reward.num, reward.note);
      break;
    case PresentType::virtualMoney:
      AddUpToLimit(obtained.userData->virtualMoney, reward.num);
      break;
    case PresentType::friendPoint:
      AddUpToLimit(obtained.userData->friendPoint, reward.num);
      break;
    case PresentType::card:
      GrantCards(player, reward, obtained);
      break;
    case PresentType::item:
      ListOnce(obtained.itemDataList, GrantItem(player, id, reward.num));
      break;
    case PresentType::music:
      ListOnce(obtained.musicDataList, GrantMusic(player, id));
      break;
    case PresentType::questScene:
      ListOnce(obtained.questProgressDataList, OpenScene(player, id));
      break;
    case PresentType::voice:
      FindOrAdd(player, &UserVoiceDataRecord::voiceMstId, id);
      break;
    case PresentType::dress:
      Own(player, &CharacterDressDataRecord::characterDressDataId, &CharacterDressDataRecord::characterDressMstId, id);
      break;
    case PresentType::symbol:
      Own(player, &UserSymbolDataRecord::userSymbolDataId, &UserSymbolDataRecord::symbolMstId, id);
      break;
    case PresentType::icon:
      GrantIcon(player, reward, obtained);
      break;
    case PresentType::box:
      GrantBox(player, reward, obtained);
      break;
  }
}

Shared<PresentDataRecord> SendPresent(Player& player, const Reward& reward) {
  const auto present = AddRow<PresentDataRecord>(player);
  present->presentDataId = player.NextId();
  present->presentType = reward.presentType;
  present->objectId = reward.objectId;
  present->num = reward.num;
  present->comment = reward.note;
  present->createdTime = player.Now();
  // This field gets a length of time in seconds, not the date on which the present ends.
  present->expiredTime = PresentLifeSeconds;
  return present;
}

Shared<CardDataRecord> AddCard(Player& player, int cardMstId, int level, int evolutionLevel) {
  const auto card = AddRow<CardDataRecord>(player);
  card->cardDataId = player.NextId();
  card->cardMstId = cardMstId;
  card->level = level;
  card->evolutionLevel = evolutionLevel;
  card->skillLevel_1 = card->skillLevel_2 = 1;
  // Comes last, because it reads the card id and the evolution level from the filled row.
  RecordInEncyclopedia(player, *card);
  return card;
}

void RecordInEncyclopedia(Player& player, const CardDataRecord& card) {
  const auto cardMst = Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
  // Adds the missing stages from `first` to `last` for the card's serial, so cards with the same
  // serial share their entries. `known` is read once, which is enough because the loop tries each
  // stage a single time.
  const auto addStagesUpTo = [&]<class Record>(int Record::* stage, int first, int last) {
    const auto known = FindAll(player.Rows<Record>(), &Record::serial, cardMst->serial);
    for (int reached = first; reached <= last; ++reached) {
      if (Find(known, stage, reached)) continue;
      const auto row = AddRow<Record>(player);
      row->serial = cardMst->serial;
      (*row).*stage = reached;
    }
  };
  // A card at evolution 2 needs the stages 0, 1 and 2; if 0 and 1 are known, one row is added.
  addStagesUpTo(&PictorialDataRecord::evolutionLevel, 0, card.evolutionLevel);
  // This level comes from the card's master row, not from the player's card. At level 0 the loop
  // does not run and no row is added.
  addStagesUpTo(&PictorialRareBreakDataRecord::rareBreakLevel, 1, cardMst->rareBreakLevel);
}

int FreeCardSlots(Player& player) {
  // AddCard ignores the limit, so a player may hold 103 cards with room for 100. Without the floor
  // of 0, GrantCards would count -3 as fitting and send 8 presents for 5 cards.
  return std::max(player.One<UserDataRecord>()->maxCard - seq::Size(player.Rows<CardDataRecord>()), 0);
}

Shared<ItemDataRecord> ItemStack(Player& player, int itemMstId) {
  return FindOwn(player, &ItemDataRecord::itemMstId, itemMstId);
}

int CountItem(Player& player, int itemMstId) {
  const auto stack = ItemStack(player, itemMstId);
  return stack ? stack->num : 0;
}

bool SpendItem(Player& player, int itemMstId, int count) {
  const Shared<ItemDataRecord> stack = ItemStack(player, itemMstId);
  // Take stands last because it alone changes the stack. An item never owned gives false even for
  // a count of 0.
  if (count < 0 || !stack || !Take(stack->num, count)) return false;
  if (count > 0) KeepDurablyIfSold(player, itemMstId);
  return true;
}

bool Charge(Player& player, CostType costType, int objectId, int quantity, const std::string& note) {
  // A price of 0 is paid whatever the cost type, even one that the switch does not know; a
  // negative price is refused.
  if (quantity <= 0) return quantity == 0;
  switch (costType) {
    case CostType::free:
    case CostType::freeFriendPoint:
      // Nothing is taken here, however large the quantity.
      return true;
    case CostType::coin:
      return Stones::Spend(player, quantity, note);
    case CostType::onerousCoin:
      return Stones::Spend(player, quantity, note, true);
    case CostType::virtualMoney:
      return Take(player.One<UserDataRecord>()->virtualMoney, quantity);
    case CostType::friendPoint:
      return Take(player.One<UserDataRecord>()->friendPoint, quantity);
    case CostType::item:
      return SpendItem(player, objectId, quantity);
    default:
      // A cost type without a case cannot be paid, so the caller gets false and nothing is taken.
      return false;
  }
}

}  // namespace Lumo::Server
