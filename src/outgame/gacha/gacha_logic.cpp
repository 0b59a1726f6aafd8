#include "outgame/gacha/gacha_logic.h"

#include "api/server_time_utility.h"
#include "base/random.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "platform/native/adjust_tracking_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"

namespace Lumo {

namespace {

// Picks a value with a chance of its weight over the sum of the weights, which need not be 100.
// With weights 75, 10 and 5 and a drawn 80, the first is passed, 5 remains, and 10 > 5 picks the
// second.
template <class T>
T ChooseRandom(Random& random, const std::vector<std::pair<T, int>>& weighted) {
  int drawn = random.Range(0, seq::Sum(weighted, [](const auto& choice) { return choice.second; }));
  for (const auto& [value, weight] : weighted) {
    if (weight > drawn) return value;
    drawn -= weight;
  }
  // Reached if no weight exceeds what is left of the number; the list must not be empty.
  return weighted.front().first;
}

int InitialLevelOf(const CardMstRecord& card) {
  const bool isMaterial = CardAttributeMstModelRepository::Instance()->GetByCardMstId(card.cardMstId) != nullptr;
  // Materials and cards with a limit break level below 1 start at level 1; for others the level
  // master decides.
  return isMaterial || card.limitBreakLevel < 1 ? 1 : CardLevelMstModelRepository::Instance()->GetInitialLevel(card);
}

}  // namespace

SharedList<CardDataRecord> GachaLogic::SupplyOverflowedCardList(SharedList<CardDataRecord> cardDataList,
                                                                const std::vector<int>& presentCardMstIdList,
                                                                const std::vector<int>& directionCardMstIdList) {
  int64_t placeholderId = 0;
  for (int cardMstId : presentCardMstIdList) {
    const auto master = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
    // Ids without a usable master record are skipped before a number is used up, so the
    // placeholders count -1, -2, -3 without gaps.
    if (!master || master->cardMstId == 0) continue;
    CardDataRecord& placeholder = *cardDataList.emplace_back(MakeShared<CardDataRecord>());
    placeholder.cardDataId = --placeholderId;
    placeholder.cardMstId = cardMstId;
    placeholder.level = InitialLevelOf(*master);
    placeholder.createdTime = ServerTimeUtility::Now();
    placeholder.directionFlg = seq::Contains(directionCardMstIdList, cardMstId);
  }
  return cardDataList;
}

std::vector<int> GachaLogic::saveGachaResult(const GachaDrawRes& result) {
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  std::vector<int> notOwned;
  Lifetime here;
  // The callback writes to a local vector by reference. here is declared after that vector and so
  // is destroyed before it, which ends the guard while the vector still exists.
  const UserInventoryManager::OnNewCard onSavedNotOwnedCard =
      here.Guard([&](const Shared<CardDataRecord>& card) { notOwned.push_back(card->cardMstId); });

  inventory.UpsertCardData(result.CardDataList, onSavedNotOwnedCard);
  inventory.MarkAsNewCard(result.CardDataList);
  inventory.UpsertItemData(result.ItemDataList);
  if (result.PresentList) {
    // Cards in the present list report through the same callback, so notOwned covers both ways a
    // card can arrive.
    inventory.SaveObtainedStuffs(result.PresentList, onSavedNotOwnedCard);
    inventory.MarkAsNewCard(result.PresentList->cardDataList);
    for (const auto& icon : result.PresentList->userIconDataList) {
      if (!icon->isSuffer) UserIconUtility::SetNewIcon(icon->userIconMstId);
    }
  }
  if (result.UserData) {
    UserDataModelRepository::Instance()->InsertOrReplace(result.UserData);
    // The header is reloaded after the new user data is stored, so that it does not read the old
    // values.
    HeaderFooterController::Instance()->ReloadHeaderData();
  }
  return notOwned;
}

void GachaLogic::SendAttribution(const GachaMstRecord& draw) {
  // Lower case first, so the prefix matches however the type is written.
  if (str::ToLower(draw.gachaType).starts_with("tutorial")) AdjustTrackingLogic::SendOnTutorialGacha();
  const CostType cost = draw.CostType();
  // Draws paid with anything but the two kinds of coin send no coin event. The others send two:
  // one for their kind and one shared by both.
  if (cost != CostType::coin && cost != CostType::onerousCoin) return;
  cost == CostType::coin ? AdjustTrackingLogic::SendOnFreeCoinGacha() : AdjustTrackingLogic::SendOnCoinGacha();
  AdjustTrackingLogic::SendOnFreeCoinOrCoinGacha();
}

Shared<VersatileGachaParameters> GachaLogic::createVersatileGachaParameters(SharedList<ObtainedCardParameters> cards,
                                                                            Random& random) {
  using Character = VersatileGachaParameters::BranchCharacter;
  using Tap = VersatileGachaParameters::BranchTapImage;
  using Effect = VersatileGachaParameters::BranchEffect;
  const bool hasHighRarity =
      seq::Any(cards, [](const auto& card) { return card->Rarity >= CommonConst::CARD_HIGH_RARITY; });

  const auto parameters = MakeShared<VersatileGachaParameters>();
  // Without a high rarity card, the character branch keeps its default, even when a pick-up came.
  if (hasHighRarity)
    parameters->Character = ChooseRandom<Character>(random, {{Character::Normal, 90}, {Character::Rare, 10}});
  // A pick-up is tested first, so a draw with both a pick-up and a high rarity uses these weights.
  // The tap weights add up to 90: the normal image comes in 75 of 90 cases, about 83 percent.
  if (seq::Any(cards, [](const auto& card) { return card->IsPickUp; })) {
    parameters->TapImage = ChooseRandom<Tap>(random, {{Tap::Normal, 75}, {Tap::Rare, 10}, {Tap::Pickup, 5}});
    parameters->Effect = ChooseRandom<Effect>(
        random, {{Effect::Normal, 19}, {Effect::Rare, 50}, {Effect::Pickup, 30}, {Effect::PickupMovie, 1}});
  } else if (hasHighRarity) {
    parameters->TapImage = ChooseRandom<Tap>(random, {{Tap::Normal, 90}, {Tap::Rare, 10}});
    parameters->Effect = ChooseRandom<Effect>(random, {{Effect::Normal, 50}, {Effect::Rare, 50}});
  }
  parameters->ObtainedCardParametersList = std::move(cards);
  return parameters;
}

}  // namespace Lumo
