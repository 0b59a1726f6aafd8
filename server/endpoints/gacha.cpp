// The gachas: what is on offer to a player, and the desired card of a step-up. The draw is in gacha_draw.cpp, the page
// of drop rates in gacha_rates.cpp.
#include "server/endpoints/gacha.h"
#include "api/records/gacha_records.h"
#include "api/records/misc_records.h"
#include "base/format.h"
#include "base/strings.h"
#include "data/master/records/card.h"
#include "data/master/records/shop.h"
#include "data/player/records/tutorial_step.h"
#include "server/frame/endpoint.h"
#include "server/player/card_protection.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/player/texts.h"
#include "server/tables.h"

namespace Lumo::Server::Gachas {

// Decides which gachas a player may draw from now and describes them for the gacha page. A gacha
// is tested by IsOpen against its period, the tutorial, its step and its limit, and OnOffer then
// hides open draws behind those of higher priority. The counts come from the player's history
// rows, which the draw updates, so an offer can change after each draw. The steps of a step-up are
// separate gachas joined by a grouping key, and the desired card is stored under that key so that
// it holds for all of them. The pool, bonus and card lookups here also serve the draw and the page
// of rates.
struct DesiredCard {
  std::string groupingKey;
  int cardMstId = 0;
};
LUMO_RECORD(DesiredCard, void, groupingKey, cardMstId);
LUMO_RECORD_TYPE(DesiredCard);

// An empty grouping key means that the gacha is no step-up. Callers take null as the sign to use
// the ordinary rules.
Shared<GachaStepUpMstRecord> StepUpOf(Player& player, const Gacha& gacha) {
  return gacha->groupingKey.empty() ? nullptr
                                    : FindMaster(player, &GachaStepUpMstRecord::groupingKey, gacha->groupingKey);
}

// The stored count isn't reset at midnight. A daily gacha whose row was last updated on another
// date simply reads as 0, and the next draw writes the new count. A missing row reads as 0 too.
int DrawCount(Player& player, const Gacha& gacha) {
  const auto history = FindOwn(player, &GachaUserDataRecord::gachaMstId, gacha->gachaMstId);
  const bool isStale = history && gacha->releaseLimit == "daily" && history->updatedTime.Date() != player.Now().Date();
  return history && !isStale ? history->count : 0;
}

// Adds up the draws of every gacha with the same key, so three draws of step 1 and two of step 2
// give 5. Callers first make sure that the gacha is a step-up, because ungrouped gachas would
// share the empty key.
int StepsTaken(Player& player, const Gacha& gacha) {
  return seq::Sum(FindAll(player.Master<GachaMstRecord>(), &GachaMstRecord::groupingKey, gacha->groupingKey),
                  [&](const Gacha& step) { return DrawCount(player, step); });
}

// Gives 0 when no card was chosen, the same value that SetDesiredCard stores when the choice is
// taken back.
int DesiredCardOf(Player& player, const Gacha& gacha) {
  const auto desired = FindOwn(player, &DesiredCard::groupingKey, gacha->groupingKey);
  return desired ? desired->cardMstId : 0;
}

bool IsOpen(Player& player, const Gacha& gacha) {
  // Both ends belong to the period: a gacha is open at exactly its start time and at exactly its
  // close time.
  if (player.Now() < gacha->startTime || gacha->closeTime < player.Now()) return false;
  // A tutorial gacha also needs the player to be at a step that offers the draw. A step that can't
  // be read as a number counts as step 0.
  if (gacha->gachaType.starts_with("tutorial") &&
      !TutorialStep::OffersTutorialDraw(str::TryParseInt(player.One<TutorialDataRecord>()->tutorialStep).value_or(0)))
    return false;
  if (const auto stepUp = StepUpOf(player, gacha))
    return gacha->overridePriority == StepsTaken(player, gacha) % stepUp->stepUpNum + 1;
  // A limit of 0 or less means no limit.
  return gacha->limit <= 0 || DrawCount(player, gacha) < gacha->limit;
}

SharedList<GachaMstRecord> OnOffer(Player& player) {
  // The open gachas are gathered first, so that a closed one of higher priority can't hide an open
  // one. Of two open draws of the same type and size with priorities 1 and 2, only the second
  // remains; equal priorities leave both.
  const auto open =
      seq::Where(player.Master<GachaMstRecord>(), [&](const Gacha& gacha) { return IsOpen(player, gacha); });
  return seq::Where(open, [&](const Gacha& gacha) {
    return !seq::Any(open, [&](const Gacha& other) {
      return other->gachaType == gacha->gachaType && other->drawNum == gacha->drawNum &&
             other->overridePriority > gacha->overridePriority;
    });
  });
}

// The pool belongs to the gacha's type and not to its id, so a single draw and a draw of ten of
// one type share the same cards and weights.
Pool PoolOf(Player& player, const Gacha& gacha) {
  return FindAll(player.Master<GachaPoolRecord>(), &GachaPoolRecord::gachaType, gacha->gachaType);
}

int TotalWeight(const Pool& pool) {
  return seq::Sum(pool, [](const auto& entry) { return entry->weight; });
}

// A gacha without a bonus gets an empty record, so callers read its fields without testing for
// null.
Shared<GachaBonusRecord> BonusOf(Player& player, const Gacha& gacha) {
  const auto bonus = FindMaster(player, &GachaBonusRecord::gachaMstId, gacha->gachaMstId);
  return bonus ? bonus : MakeShared<GachaBonusRecord>();
}

Shared<CardMstRecord> CardOf(Player& player, int cardMstId) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, cardMstId));
}

// Keeps the weights as they are, so the remaining cards stay as likely relative to each other and
// their total must be taken anew.
Pool AtLeast(Player& player, const Pool& pool, int rarity) {
  return seq::Where(pool, [&](const auto& entry) { return CardOf(player, entry->cardMstId)->rarity >= rarity; });
}

namespace {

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
  // The count and the chosen card are filled in for step-ups alone, since both are looked up by
  // the grouping key.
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
LUMO_ENDPOINT(Endpoints::GachaIndex, GetIndex);

GachaSetDesiredCardRes SetDesiredCard(Player& player, const GachaSetDesiredCardReq& request) {
  const auto stepUp = Require(StepUpOf(player, RequireOnOffer(player, request.gachaMstId)));
  // The id 0 skips the list and clears the choice. Any other card must be one that the step-up
  // names.
  if (request.cardMstId != 0 && !seq::Contains(stepUp->cardMstId, request.cardMstId))
    throw Refusal("このカードは選択できません。");
  // Stored under the grouping key, so a choice made at one step still stands when the last step is
  // drawn.
  FindOrAdd(player, &DesiredCard::groupingKey, stepUp->groupingKey)->cardMstId = request.cardMstId;
  return {};
}
LUMO_ENDPOINT(Endpoints::GachaSetDesiredCard, SetDesiredCard);

}  // namespace
}  // namespace Lumo::Server::Gachas
