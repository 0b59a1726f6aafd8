// The gachas: what is on offer to a player, the draw, the desired card of a step-up, and the page of drop rates.
#include "api/records/gacha_records.h"
#include "api/records/misc_records.h"
#include "base/format.h"
#include "base/strings.h"
#include "data/master/records/card.h"
#include "data/master/records/shop.h"
#include "server/frame/endpoint.h"
#include "server/player/card_protection.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/texts.h"
#include "server/tables.h"

namespace Lumo::Server {

struct DesiredCard {
  std::string groupingKey;
  int cardMstId = 0;
};
LUMO_RECORD(DesiredCard, void, groupingKey, cardMstId);
LUMO_RECORD_TYPE(DesiredCard);

namespace {

using Gacha = Shared<GachaMstRecord>;
using Pool = SharedList<GachaPoolRecord>;

constexpr int kUnknownGacha = 100, kCannotPay = 101, kNotOnOffer = 102;
constexpr int kTutorialDrawStep = 106;
constexpr int kDrawsBeforeReview = 30;
constexpr const char* kNote = "ガチャ";

Shared<GachaStepUpMstRecord> StepUpOf(Player& player, const Gacha& gacha) {
  return gacha->groupingKey.empty() ? nullptr
                                    : FindMaster(player, &GachaStepUpMstRecord::groupingKey, gacha->groupingKey);
}

// The draws that count against the limit, which for a daily gacha are today's.
int DrawCount(Player& player, const Gacha& gacha) {
  const auto history = FindOwn(player, &GachaUserDataRecord::gachaMstId, gacha->gachaMstId);
  const bool isStale = history && gacha->releaseLimit == "daily" && history->updatedTime.Date() != player.Now().Date();
  return history && !isStale ? history->count : 0;
}

int StepsTaken(Player& player, const Gacha& gacha) {
  return seq::Sum(FindAll(player.Master<GachaMstRecord>(), &GachaMstRecord::groupingKey, gacha->groupingKey),
                  [&](const Gacha& step) { return DrawCount(player, step); });
}

int DesiredCardOf(Player& player, const Gacha& gacha) {
  const auto desired = FindOwn(player, &DesiredCard::groupingKey, gacha->groupingKey);
  return desired ? desired->cardMstId : 0;
}

// Of a step-up only the next step is open; its rows carry their step as `overridePriority`.
bool IsOpen(Player& player, const Gacha& gacha) {
  if (player.Now() < gacha->startTime || gacha->closeTime < player.Now()) return false;
  if (gacha->gachaType.starts_with("tutorial") &&
      str::TryParseInt(player.One<TutorialDataRecord>()->tutorialStep) > kTutorialDrawStep)
    return false;
  if (const auto stepUp = StepUpOf(player, gacha))
    return gacha->overridePriority == StepsTaken(player, gacha) % stepUp->stepUpNum + 1;
  return gacha->limit <= 0 || DrawCount(player, gacha) < gacha->limit;
}

// An open draw hides those of its gacha with as many cards and a lower priority.
SharedList<GachaMstRecord> OnOffer(Player& player) {
  const auto open =
      seq::Where(player.Master<GachaMstRecord>(), [&](const Gacha& gacha) { return IsOpen(player, gacha); });
  return seq::Where(open, [&](const Gacha& gacha) {
    return !seq::Any(open, [&](const Gacha& other) {
      return other->gachaType == gacha->gachaType && other->drawNum == gacha->drawNum &&
             other->overridePriority > gacha->overridePriority;
    });
  });
}

Pool PoolOf(Player& player, const Gacha& gacha) {
  return FindAll(player.Master<GachaPoolRecord>(), &GachaPoolRecord::gachaType, gacha->gachaType);
}

int TotalWeight(const Pool& pool) {
  return seq::Sum(pool, [](const auto& entry) { return entry->weight; });
}

Shared<GachaBonusRecord> BonusOf(Player& player, const Gacha& gacha) {
  const auto bonus = FindMaster(player, &GachaBonusRecord::gachaMstId, gacha->gachaMstId);
  return bonus ? bonus : MakeShared<GachaBonusRecord>();
}

Shared<CardMstRecord> CardOf(Player& player, int cardMstId) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, cardMstId));
}

Pool AtLeast(Player& player, const Pool& pool, int rarity) {
  return seq::Where(pool, [&](const auto& entry) { return CardOf(player, entry->cardMstId)->rarity >= rarity; });
}

Shared<GachaData> Describe(Player& player, const Gacha& gacha) {
  const auto row = MakeShared<GachaData>();
  row->GachaMst = gacha;
  row->GachaDetailMst = FindMaster(player, &GachaDetailMstRecord::gachaType, gacha->gachaType);
  row->GachaUserData = FindOwn(player, &GachaUserDataRecord::gachaMstId, gacha->gachaMstId);
  for (const auto& entry : PoolOf(player, gacha)) {
    if (entry->isPickup) row->pickupCardMstIdList.push_back(entry->cardMstId);
  }
  row->windowDisplayCardMstIdList = row->pickupCardMstIdList;
  if (const std::string lines = BonusOf(player, gacha)->drawList; !lines.empty())
    row->gachaDrawList = str::Split(lines, "\n");
  row->GachaStepUpMst = StepUpOf(player, gacha);
  if (row->GachaStepUpMst) {
    row->stepUpCount = StepsTaken(player, gacha);
    row->setCardMstId = DesiredCardOf(player, gacha);
  }
  return row;
}

GachaIndexRes GetIndex(Player& player, const GachaIndexReq&) {
  return {.GachaList = seq::Select(OnOffer(player), [&](const Gacha& gacha) { return Describe(player, gacha); }),
          .GachaNameMstList = player.Master<GachaNameMstRecord>(),
          .GachaImageMstList = player.Master<GachaImageMstRecord>(),
          .TreasureBoxScheduleMstList = player.Master<TreasureBoxScheduleMstRecord>(),
          .TreasureBoxMstList = player.Master<TreasureBoxMstRecord>(),
          .TreasureBoxOpenItemMstList = player.Master<TreasureBoxOpenItemMstRecord>()};
}

Gacha RequireOnOffer(Player& player, int gachaMstId) {
  const Gacha gacha = FindMaster(player, &GachaMstRecord::gachaMstId, gachaMstId);
  if (!gacha) throw Refusal(kUnknownGacha, "ガチャが見つかりません。");
  const auto stepUp = StepUpOf(player, gacha);
  if (!seq::Contains(OnOffer(player), gacha) ||
      (stepUp && StepsTaken(player, gacha) >= stepUp->stepUpNum * stepUp->maxStepUp))
    throw Refusal(kNotOnOffer, "このガチャは現在引けません。");
  return gacha;
}

int Pick(Player& player, const Pool& pool) {
  int drawn = player.Random().Range(0, TotalWeight(pool));
  return Require(seq::Find(pool, [&](const auto& entry) { return (drawn -= entry->weight) < 0; }))->cardMstId;
}

// The last card is the one that a draw promises.
int PickLast(Player& player, const Gacha& gacha, const Pool& pool) {
  const auto stepUp = StepUpOf(player, gacha);
  if (!stepUp || stepUp->cardMstId.empty() || gacha->overridePriority != stepUp->stepUpNum)
    return Pick(player, AtLeast(player, pool, BonusOf(player, gacha)->promisedRarity));
  if (DesiredCardOf(player, gacha) < 1) throw Refusal(kNotOnOffer, "確定枠が選択されていません。");
  return DesiredCardOf(player, gacha);
}

void GiveCard(Player& player, int cardMstId, GachaDrawRes& response) {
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
    if (player.Random().Range(0, 100) < icon->probability)
      Grant(player, {"icon", icon->userIconMstId, 1, kNote}, *response.PresentList);
  }
  const auto bonus = BonusOf(player, gacha);
  if (bonus->itemMstId == 0) return;
  Grant(player, {"item", bonus->itemMstId, bonus->num, kNote}, *response.PresentList);
  response.GachaPresent.push_back(MakeShared<GachaPresentMst>(PresentType::item, bonus->itemMstId, bonus->num));
}

// Gives the number of draws that the player has ever made.
int CountDraw(Player& player, const Gacha& gacha) {
  const int count = DrawCount(player, gacha) + 1;
  const auto history = FindOrAdd(player, &GachaUserDataRecord::gachaMstId, gacha->gachaMstId);
  history->count = count;
  ++history->totalCount;
  history->updatedTime = player.Now();
  return seq::Sum(player.Rows<GachaUserDataRecord>(), [](const auto& row) { return row->totalCount; });
}

GachaDrawRes Draw(Player& player, const GachaDrawReq& request) {
  const Gacha gacha = RequireOnOffer(player, request.gachaMstId);
  const CostType cost = ParseEnum<CostType>(gacha->costType).value_or(CostType::freeFriendPoint);
  if (!Charge(player, cost, gacha->objectId, gacha->num, kNote))
    throw Refusal(kCannotPay, "ガチャを引くための残高が足りません。");

  GachaDrawRes response;
  const Pool pool = PoolOf(player, gacha);
  for (int i = 1; i <= gacha->drawNum; ++i)
    GiveCard(player, i < gacha->drawNum ? Pick(player, pool) : PickLast(player, gacha, pool), response);
  GiveExtras(player, gacha, response);
  if (cost == CostType::item) response.ItemDataList.push_back(ItemStack(player, gacha->objectId));
  response.UserData = player.One<UserDataRecord>();
  response.shouldBeOpenReviewPopup = CountDraw(player, gacha) == kDrawsBeforeReview;
  return response;
}

GachaSetDesiredCardRes SetDesiredCard(Player& player, const GachaSetDesiredCardReq& request) {
  const auto stepUp = Require(StepUpOf(player, RequireOnOffer(player, request.gachaMstId)));
  if (request.cardMstId != 0 && !seq::Contains(stepUp->cardMstId, request.cardMstId))
    throw Refusal("このカードは選択できません。");
  FindOrAdd(player, &DesiredCard::groupingKey, stepUp->groupingKey)->cardMstId = request.cardMstId;
  return {};
}

std::string RateTable(Player& world, const Pool& pool) {
  std::string rows;
  for (const auto& entry :
       seq::SortedByDescending(pool, [&](const auto& each) { return CardOf(world, each->cardMstId)->rarity; })) {
    const auto card = CardOf(world, entry->cardMstId);
    rows += Format(
        R"(<tr><td style="white-space:nowrap">★{0}</td><td style="width:100%">{1} {2}</td><td style="white-space:nowrap;text-align:right">{3:F2}%</td></tr>)",
        card->rarity, card->cardSkillName, card->cardName, 100.0 * entry->weight / TotalWeight(pool));
  }
  // As wide as the page, so that the rates line up at its right edge.
  return R"(<table style="width:94%">)" + rows + "</table>";
}

WebResponse GetRatePage(Call& call) {
  Player& world = call.World();
  const Gacha gacha =
      FindMaster(world, &GachaMstRecord::gachaMstId, str::TryParseInt(call.query["gachaMstId[]"]).value_or(0));
  if (!gacha) return {"no such gacha", "text/plain", 404};
  const Pool pool = PoolOf(world, gacha);
  std::string page =
      R"(<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="/site.css"><h1>提供割合</h1><h2>通常枠</h2>)" +
      RateTable(world, pool);
  const auto draws = FindAll(world.Master<GachaMstRecord>(), &GachaMstRecord::gachaType, gacha->gachaType);
  for (int rarity :
       seq::Distinct(seq::Select(draws, [&](const Gacha& draw) { return BonusOf(world, draw)->promisedRarity; }))) {
    if (rarity > 0)
      page += Format("<h2>★{0}以上確定枠</h2>{1}", rarity, RateTable(world, AtLeast(world, pool, rarity)));
  }
  return {page, "text/html; charset=utf-8"};
}

// Nobody reads the comments here, but they are checked as if somebody would.
ReviewSendMessageRes ReceiveReview(Player&, const ReviewSendMessageReq& request) {
  RequireTypedText(request.message, "ご意見");
  return {};
}

LUMO_ENDPOINT(Endpoints::GachaIndex, GetIndex);
LUMO_ENDPOINT(Endpoints::GachaDraw, Draw);
LUMO_ENDPOINT(Endpoints::GachaSetDesiredCard, SetDesiredCard);
LUMO_ENDPOINT(Endpoints::ReviewSendMessage, ReceiveReview);
LUMO_ENDPOINT("/gacha-probability", GetRatePage);

}  // namespace
}  // namespace Lumo::Server
