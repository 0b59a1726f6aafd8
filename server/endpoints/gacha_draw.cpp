// A gacha's draw: the price, the cards with the one that a draw promises, the extras, and the review asked for after
// enough draws.
#include "api/records/gacha_records.h"
#include "api/records/misc_records.h"
#include "base/format.h"
#include "base/strings.h"
#include "data/master/records/card.h"
#include "data/master/records/shop.h"
#include "server/endpoints/gacha.h"
#include "server/frame/endpoint.h"
#include "server/player/card_protection.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/texts.h"
#include "server/tables.h"

namespace Lumo::Server::Gachas {

namespace {

// Runs a draw from the check to the reply. RequireOnOffer confirms that the gacha can be drawn
// now, the price is charged, and the cards are picked one by one from the weighted pool, with the
// last under its own rule. Cards go to the player's box or, when it is full, to the presents, and
// the extras follow. CountDraw then updates the history that the limits, the steps and the request
// for a review are read from.
constexpr int kUnknownGacha = 100, kCannotPay = 101, kNotOnOffer = 102;
constexpr int kDrawsBeforeReview = 30;
constexpr const char* kNote = "ガチャ";

}  // namespace

// It stands outside the unnamed namespace because the choice of a desired card uses the same
// check. An unknown id and a gacha not on offer carry different codes.
Gacha RequireOnOffer(Player& player, int gachaMstId) {
  const Gacha gacha = FindMaster(player, &GachaMstRecord::gachaMstId, gachaMstId);
  if (!gacha) throw Refusal(kUnknownGacha, "ガチャが見つかりません。");
  const auto stepUp = StepUpOf(player, gacha);
  // IsOpen lets the steps go round without end, so the number of rounds is capped here. With 5
  // steps and 3 rounds, the gacha is refused once 15 draws are taken.
  if (!seq::Contains(OnOffer(player), gacha) ||
      (stepUp && StepsTaken(player, gacha) >= stepUp->stepUpNum * stepUp->maxStepUp))
    throw Refusal(kNotOnOffer, "このガチャは現在引けません。");
  return gacha;
}

namespace {

int Pick(Player& player, const Pool& pool) {
  // Each entry takes its weight off the number, and the one that brings it below 0 is drawn. With
  // weights 3, 5 and 2 a number of 6 leaves 3 after the first and -2 after the second, so the
  // second wins. The number has to be below the total, or no entry would be found.
  int drawn = player.Random().Range(0, TotalWeight(pool));
  return Require(seq::Find(pool, [&](const auto& entry) { return (drawn -= entry->weight) < 0; }))->cardMstId;
}

// The last card is the one that a draw promises.
int PickLast(Player& player, const Gacha& gacha, const Pool& pool) {
  const auto stepUp = StepUpOf(player, gacha);
  // The chosen card is given only at the last step of a step-up that has cards to choose from.
  // Other draws pick from the cards of the promised rarity or higher.
  if (!stepUp || stepUp->cardMstId.empty() || gacha->overridePriority != stepUp->stepUpNum)
    return Pick(player, AtLeast(player, pool, BonusOf(player, gacha)->promisedRarity));
  if (DesiredCardOf(player, gacha) < 1) throw Refusal(kNotOnOffer, "確定枠が選択されていません。");
  return DesiredCardOf(player, gacha);
}

void GiveCard(Player& player, int cardMstId, GachaDrawRes& response) {
  // The room is tested for each card, so one draw can be split: with 2 free slots, a draw of ten
  // puts 2 cards in the box and sends 8 as presents. The reply lists the two groups apart.
  if (FreeCardSlots(player) > 0) {
    response.CardDataList.push_back(AddCard(player, cardMstId));
    return ProtectAsConfigured(player, *response.CardDataList.back());
  }
  SendPresent(player, {"card", cardMstId, 1, kNote});
  response.PresentCardMstIdList.push_back(cardMstId);
}

void GiveExtras(Player& player, const Gacha& gacha, GachaDrawRes& response) {
  response.PresentList = MakeShared<ObtainedStuffs>();
  for (const auto& icon :
       FindAll(player.Master<GachaIconMstRecord>(), &GachaIconMstRecord::gachaMstId, gacha->gachaMstId)) {
    // The probability is in percent, and each icon has its own roll, so one draw can give several
    // icons or none. At 25 the numbers 0 to 24 win.
    if (player.Random().Range(0, 100) < icon->probability)
      Grant(player, {"icon", icon->userIconMstId, 1, kNote}, *response.PresentList);
  }
  const auto bonus = BonusOf(player, gacha);
  // An item id of 0 means no bonus, which is also how a gacha without a bonus row ends here.
  if (bonus->itemMstId == 0) return;
  Grant(player, {"item", bonus->itemMstId, bonus->num, kNote}, *response.PresentList);
  response.GachaPresent.push_back(MakeShared<GachaPresentMst>(PresentType::item, bonus->itemMstId, bonus->num));
}

// Gives the number of draws that the player has ever made.
int CountDraw(Player& player, const Gacha& gacha) {
  // The count is read before the row is touched, because DrawCount judges by the old update time
  // whether a daily count is stale. If yesterday's row says 3, this gives 1; with the time set
  // first it would give 4. The total goes on growing either way.
  const int count = DrawCount(player, gacha) + 1;
  const auto history = FindOrAdd(player, &GachaUserDataRecord::gachaMstId, gacha->gachaMstId);
  history->count = count;
  ++history->totalCount;
  history->updatedTime = player.Now();
  return seq::Sum(player.Rows<GachaUserDataRecord>(), [](const auto& row) { return row->totalCount; });
}

GachaDrawRes Draw(Player& player, const GachaDrawReq& request) {
  const Gacha gacha = RequireOnOffer(player, request.gachaMstId);
  // A cost type that can't be parsed is charged as free friend points.
  const CostType cost = ParseEnum<CostType>(gacha->costType).value_or(CostType::freeFriendPoint);
  if (!Charge(player, cost, gacha->objectId, gacha->num, kNote))
    throw Refusal(kCannotPay, "ガチャを引くための残高が足りません。");

  GachaDrawRes response;
  const Pool pool = PoolOf(player, gacha);
  // The last card goes to PickLast, so a draw of one card consists of the promised card alone.
  for (int i = 1; i <= gacha->drawNum; ++i)
    GiveCard(player, i < gacha->drawNum ? Pick(player, pool) : PickLast(player, gacha, pool), response);
  GiveExtras(player, gacha, response);
  // The stack is read after the payment and the extras, so the reply shows what is left at the
  // end.
  if (cost == CostType::item) response.ItemDataList.push_back(ItemStack(player, gacha->objectId));
  response.UserData = player.One<UserDataRecord>();
  // The total rises by one with each draw, whatever its number of cards, so the equality holds for
  // the 30th draw and no later one.
  response.shouldBeOpenReviewPopup = CountDraw(player, gacha) == kDrawsBeforeReview;
  return response;
}
LUMO_ENDPOINT(Endpoints::GachaDraw, Draw);

// Nobody reads the comments here, but they are checked as if somebody would.
ReviewSendMessageRes ReceiveReview(Player&, const ReviewSendMessageReq& request) {
  RequireTypedText(request.message, "ご意見");
  return {};
}
LUMO_ENDPOINT(Endpoints::ReviewSendMessage, ReceiveReview);

}  // namespace
}  // namespace Lumo::Server::Gachas
