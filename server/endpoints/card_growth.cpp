// Growing a card past training: awakening it with items, raising a fully grown ★5 to ★6, and breaking its level cap
// with a second copy. Each takes money and what the master tables name, and counts for its own missions.
#include <algorithm>

#include "api/records/card_records.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/evolution.h"
#include "data/master/records/mission.h"
#include "data/player/records/card_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// Awakening, rarity-up and limit break run in the same order: OwnedCard resolves the card and its
// master row, the checks refuse what cannot grow, the master tables give the cost, and then the
// cost is taken and the card's row changed in place. A stage is one master row of a serial, told
// apart by limitBreakLevel and rareBreakLevel. Awakening raises evolutionLevel and keeps the
// stage, while the other two move the card to another stage by replacing its cardMstId. The
// encyclopedia is updated after the change, so that it records the grown card.
struct Owned {
  Shared<CardDataRecord> card;
  Shared<CardMstRecord> master;
};

Owned OwnedCard(Player& player, int64_t cardDataId) {
  const auto card = Require(FindOwn(player, &CardDataRecord::cardDataId, cardDataId));
  return {card, Require(FindMaster(player, &CardMstRecord::cardMstId, card->cardMstId))};
}

SharedList<CardMstRecord> StagesOf(Player& player, int serial) {
  return FindAll(player.Master<CardMstRecord>(), &CardMstRecord::serial, serial);
}

// Looks at every stage of the serial, whatever its rareBreakLevel; a serial without stages gives
// 0.
int TopStage(Player& player, int serial) {
  int top = 0;
  for (const auto& stage : StagesOf(player, serial)) top = std::max(top, stage->limitBreakLevel);
  return top;
}

// The stage that the card has before any rarity-up: awakening prices and materials go by its rarity and attribute.
Shared<CardMstRecord> BaseForm(Player& player, const CardMstRecord& master) {
  if (master.rareBreakLevel == 0) return Require(FindMaster(player, &CardMstRecord::cardMstId, master.cardMstId));
  for (const auto& stage : StagesOf(player, master.serial)) {
    // The limit break level is kept: a card at rareBreakLevel 1 and limitBreakLevel 4 is priced by
    // the row with 0 and 4.
    if (stage->rareBreakLevel == 0 && stage->limitBreakLevel == master.limitBreakLevel) return stage;
  }
  throw Refusal("データが見つかりません。(CardMst)");
}

// Turns a failed charge into a refusal, so the lines after a call run only once the price is paid.
void Pay(Player& player, int price) {
  if (!Charge(player, CostType::virtualMoney, 0, price, "カードの成長")) throw Refusal("魔力が足りません。");
}

// Takes the items, or refuses before taking any when one falls short.
void TakeItems(Player& player, const std::vector<std::pair<int, int>>& needs) {
  for (const auto& [itemMstId, num] : needs) {
    if (CountItem(player, itemMstId) < num) throw Refusal("素材が足りません。");
  }
  for (const auto& [itemMstId, num] : needs)
    if (!SpendItem(player, itemMstId, num)) throw Refusal("素材が足りません。");
}

// The client stores this stack as it comes, so it is always the player's real one, made at 0 if never owned.
Shared<ItemDataRecord> LimitBreakKeys(Player& player) {
  constexpr int kLimitBreakItemMstId = 222;
  const auto stack = FindOrAdd(player, &ItemDataRecord::itemMstId, kLimitBreakItemMstId);
  // An itemDataId of 0 marks a stack that has no id yet.
  if (stack->itemDataId == 0) stack->itemDataId = player.NextId();
  return stack;
}

CardEvolutionRes Evolve(Player& player, const CardEvolutionReq& request) {
  const auto [card, master] = OwnedCard(player, request.baseCardDataId);
  if (master->type != "gear") throw Refusal("魔道具は覚醒できません。");
  // A serial without awakening rows leaves this at 0, so even a card at level 0 is refused as
  // complete.
  int top = 0;
  for (const auto& level :
       FindAll(player.Master<EvolutionCardMstRecord>(), &EvolutionCardMstRecord::serial, master->serial))
    top = std::max(top, level->evolutionLevel);
  if (card->evolutionLevel >= top) throw Refusal("覚醒完了しています。");
  const auto form = BaseForm(player, *master);
  // Materials and price are listed under the level being reached: a card at 2 pays by the rows of
  // 3.
  const int next = card->evolutionLevel + 1;
  std::vector<std::pair<int, int>> needs;
  for (const auto& row : player.Master<EvolutionCardMaterialMstRecord>()) {
    // This table keeps the attribute as text, so the card's number is converted to compare: 3
    // matches "3".
    if (row->rarity == form->rarity && row->evolutionLevel == next && row->attribute == std::to_string(form->attribute))
      needs.emplace_back(row->itemMstId, row->num);
  }
  // The first matching row sets the price; without one the awakening costs no money.
  int price = 0;
  for (const auto& row : player.Master<EvolutionCardPriceMstRecord>()) {
    if (row->rarity == form->rarity && row->evolutionLevel == next) {
      price = row->evolvePrice;
      break;
    }
  }
  TakeItems(player, needs);
  Pay(player, price);
  card->evolutionLevel = next;
  RecordInEncyclopedia(player, *card);
  CardEvolutionRes response;
  response.CardData = card;
  response.UserData = player.One<UserDataRecord>();
  response.achievementMissionTitleList = AdvanceGrowthMissions(player, "CARD_EVOLUTION");
  return response;
}

CardRareBreakRes RareBreak(Player& player, const CardRareBreakReq& request) {
  const auto [card, master] = OwnedCard(player, request.baseCardDataId);
  if (master->type != "gear") throw Refusal("魔道具はレアリティアップできません。");
  if (master->rareBreakLevel > 0 && master->rarity >= 6) throw Refusal("これ以上レアリティアップできません。");
  // Both conditions must hold: with a top stage of 4 and a maxLevel of 60, a card at stage 4 and
  // level 59 is still refused.
  if (master->limitBreakLevel < TopStage(player, master->serial) || card->level < master->maxLevel)
    throw Refusal("リミットブレイクを最大まで行い、Lv.を最大まであげてください。");
  Shared<CardMstRecord> after;
  for (const auto& stage : StagesOf(player, master->serial)) {
    const bool raised = stage->rarity == master->rarity + 1 && stage->rareBreakLevel == master->rareBreakLevel + 1;
    // The first raised stage is only a fallback, replaced by one of the same limit break level.
    // From level 4, with raised rows 0 and 4 in that order, 0 is held first and then 4 takes over.
    if (raised && (!after || stage->limitBreakLevel == master->limitBreakLevel)) after = stage;
  }
  if (!after) throw Refusal("これ以上レアリティアップできません。");
  const auto serial = Require(FindMaster(player, &CardSerialMstRecord::cardSerialMstId, master->serial));
  std::vector<std::pair<int, int>> needs;
  for (const auto& row : player.Master<RareBreakCardMaterialMstRecord>()) {
    if (row->rarity == master->rarity && row->attribute == master->attribute && row->gearType == serial->gearType)
      needs.emplace_back(row->itemMstId, row->num);
  }
  const auto price =
      Find(player.Master<CardRareBreakPriceMstRecord>(), &CardRareBreakPriceMstRecord::rarity, master->rarity);
  TakeItems(player, needs);
  Pay(player, price ? price->price : 0);
  // From here `master` is still the row of the stage left behind. The card's level is not reset.
  card->cardMstId = after->cardMstId;
  RecordInEncyclopedia(player, *card);
  CardRareBreakRes response;
  response.CardData = card;
  response.UserData = player.One<UserDataRecord>();
  // Read after TakeItems, so that the answer carries the stacks as the payment left them.
  for (const auto& [itemMstId, num] : needs) response.ItemDataList.push_back(ItemStack(player, itemMstId));
  response.achievementMissionTitleList = AdvanceGrowthMissions(player, "CARD_RARE_BREAK");
  return response;
}

CardLimitBreakRes LimitBreak(Player& player, const CardLimitBreakReq& request) {
  const auto [base, master] = OwnedCard(player, request.baseCardDataId);
  const int top = TopStage(player, master->serial);
  if (master->limitBreakLevel >= top) throw Refusal("これ以上リミットブレイクすることはできません。");
  if (base->level < master->maxLevel) throw Refusal("Lv.を現時点の最大まであげてください。");
  const auto [material, materialMaster] = OwnedCard(player, request.materialCardDataId);
  // The copy must be another card of the same serial and type, itself below the top stage: with a
  // top of 4, one at 3 serves and one at 4 does not. Its rareBreakLevel is not compared.
  if (material->cardDataId == base->cardDataId || materialMaster->serial != master->serial ||
      materialMaster->type != master->type || materialMaster->limitBreakLevel >= top)
    throw Refusal("このカードは素材にできません。");
  if (material->isProtected) throw Refusal("お気に入りが含まれています。\nお気に入りは素材にすることができません。");
  // The material's row is erased below, and a party still holding it would point at a card that is
  // gone.
  if (IsInAnyParty(player, material->cardDataId)) throw Refusal("パーティに編成中のカードは素材にできません。");
  Shared<CardMstRecord> next;
  for (const auto& stage : StagesOf(player, master->serial)) {
    // Keeping rareBreakLevel makes a raised card climb among the raised stages: from 1 and 2 it
    // goes to 1 and 3.
    if (stage->rareBreakLevel == master->rareBreakLevel && stage->limitBreakLevel == master->limitBreakLevel + 1)
      next = stage;
  }
  if (!next) throw Refusal("これ以上リミットブレイクすることはできません。");
  int price = 0;
  for (const auto& row : player.Master<CardLimitBreakPriceMstRecord>()) {
    if (row->type == master->type && row->rarity == master->rarity && row->limitBreakLevel == next->limitBreakLevel) {
      price = row->limitBreakPrice;
      break;
    }
  }
  // Checked ahead of Pay to refuse with this action's own wording, before the money or the
  // material is touched.
  if (player.One<UserDataRecord>()->virtualMoney < price) throw Refusal("魔力が不足しています。");
  Pay(player, price);
  // Only the player's row goes; `material` still holds the record, so its id can be read for the
  // answer.
  std::erase_if(player.Rows<CardDataRecord>(),
                [&](const auto& row) { return row->cardDataId == material->cardDataId; });
  base->cardMstId = next->cardMstId;
  RecordInEncyclopedia(player, *base);
  CardLimitBreakRes response;
  response.CardData = base;
  response.UserData = player.One<UserDataRecord>();
  response.materialCardDataId = material->cardDataId;
  // The break spends none of these keys; the stack only travels with the answer.
  response.ItemData = LimitBreakKeys(player);
  const auto tutorial = player.One<UserTutorialDataRecord>();
  // The first limit break sets the flag and sends the tutorial row; later ones leave that field
  // unset.
  if (tutorial->gearCardLimitBreak == 0) {
    tutorial->gearCardLimitBreak = 1;
    response.userTutorialData = tutorial;
  }
  response.achievementMissionTitleList = AdvanceGrowthMissions(player, "CARD_LIMIT_BREAK");
  return response;
}

LUMO_ENDPOINT(Endpoints::CardEvolution, Evolve);
LUMO_ENDPOINT(Endpoints::CardRareBreak, RareBreak);
LUMO_ENDPOINT(Endpoints::CardLimitBreak, LimitBreak);

}  // namespace
}  // namespace Lumo::Server
