// How a treasure box run is drawn: the door's arrow, chance and finishing cut-in by the box's weights, and the
// presentation's first parameters from the box, the hammer and where the player stood last.
#include "outgame/world_boss/treasure_box_movie_view.h"

#include <stdexcept>

#include "api/records/treasure_box_records.h"
#include "base/random.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/player/user_inventory_manager.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"

namespace Lumo {

namespace {

using Initial = TettsuiMovieInitialParameters;
using FinalParams = TettsuiMovieFinalParameters;
using Style = Initial::DoorStyleType;

// A row's weights need not add up to 100, because the draw runs over that row's own sum. Bronze,
// with a single 50, is therefore as certain to be Blue as Silver with its 100. Gold gives Blue for
// draws 0 to 74 and Gold for 75 to 99.
const std::map<Style, TreasureBoxMovieView::Weights<Initial::ArrowColorType>> arrowColorRatio = {
    {Style::Bronze, {{Initial::ArrowColorType::Blue, 50}}},
    {Style::Silver, {{Initial::ArrowColorType::Blue, 100}}},
    {Style::Gold, {{Initial::ArrowColorType::Blue, 75}, {Initial::ArrowColorType::Gold, 25}}}};
// The first chance draw, made for every style. No row holds Chance: that pattern comes only from
// the gold table below.
const std::map<Style, TreasureBoxMovieView::Weights<Initial::ChancePatternType>> chancePatternRatio = {
    {Style::Bronze, {{Initial::ChancePatternType::None, 100}}},
    {Style::Silver, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Sign, 25}}},
    {Style::Gold, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Sign, 25}}}};
// Only Gold has a row. Looking up another style throws, so the style has to be tested before this
// table is drawn from.
const std::map<Style, TreasureBoxMovieView::Weights<Initial::ChancePatternType>> chancePatternGoldRatio = {
    {Style::Gold, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Chance, 25}}}};
const std::map<Style, TreasureBoxMovieView::Weights<FinalParams::FinishCutInType>> finishCutInPatternRatio = {
    {Style::Bronze, {{FinalParams::FinishCutInType::Iron, 100}}},
    {Style::Silver, {{FinalParams::FinishCutInType::Iron, 50}, {FinalParams::FinishCutInType::Gold, 50}}},
    {Style::Gold, {{FinalParams::FinishCutInType::Gold, 100}}}};
// A second draw for Gold doors, made when the result asks for a cut-in. None here means that the
// first draw stands, not that the cut-in is dropped.
const std::map<Style, TreasureBoxMovieView::Weights<FinalParams::FinishCutInType>> finishCutInPatternGoldRatio = {
    {Style::Gold, {{FinalParams::FinishCutInType::None, 20}, {FinalParams::FinishCutInType::Rainbow, 80}}}};
// The box shown at the end is one grade above its door, so a Bronze door gives a Silver box.
const std::map<Style, FinalParams::TreasureBoxStyleType> treasureBoxTypeMap = {
    {Style::Bronze, FinalParams::TreasureBoxStyleType::Silver},
    {Style::Silver, FinalParams::TreasureBoxStyleType::Gold},
    {Style::Gold, FinalParams::TreasureBoxStyleType::Rainbow}};

// The lookup uses at(), which throws std::out_of_range for a style without a row instead of
// drawing from an empty list.
template <class Key>
Key Draw(const std::map<Style, TreasureBoxMovieView::Weights<Key>>& table, Style style) {
  return TreasureBoxMovieView::DrawAtRandom(table.at(style));
}

auto& StartingPoint() { return PlayerMng::Instance()->TreasureBoxOptionLsd; }

}  // namespace

// Walks the table, taking each passed weight off the draw, until a weight is larger than what
// remains. With weights 75 and 25, a draw of 74 returns the first key. A draw of 80 passes the
// first, becomes 5, and returns the second since 25 is more than 5. The comparison must stay
// strict: otherwise a draw of 75 would give the first key a 76th chance.
template <class Key>
Key TreasureBoxMovieView::chooseOneInRangeAtRandom(const Weights<Key>& weights, int draw) {
  for (const auto& [key, weight] : weights) {
    if (weight > draw) return key;
    draw -= weight;
  }
  // Reached when the draw is not below the sum of the weights. The list must not be empty, as
  // front() has nothing to return then.
  return weights.front().first;
}

// Every value from 0 to the sum of the weights less one is drawn: Range leaves out its upper bound.
template <class Key>
Key TreasureBoxMovieView::DrawAtRandom(const Weights<Key>& weights) {
  int total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  return chooseOneInRangeAtRandom(weights, Random::Host().Range(0, total));
}

// The template bodies live in this source file, so another source file can link only against the
// key types instantiated here. A new key type used elsewhere needs its own pair of lines.
template Initial::ChancePatternType TreasureBoxMovieView::chooseOneInRangeAtRandom(
    const Weights<Initial::ChancePatternType>&, int);
template Initial::ChancePatternType TreasureBoxMovieView::DrawAtRandom(const Weights<Initial::ChancePatternType>&);

// Any type other than 2 or 3, unknown values included, becomes Bronze, so the result always has a
// row in the tables that cover all three styles.
Initial::DoorStyleType TreasureBoxMovieView::DoorStyleOf(int treasureBoxType) {
  switch (treasureBoxType) {
    case 2:
      return Style::Silver;
    case 3:
      return Style::Gold;
    default:
      return Style::Bronze;
  }
}

// Builds the parameters that StartSet plays, so it has to finish before StartSet is run. The
// random looks are drawn once per call and stay fixed for that run.
Routine TreasureBoxMovieView::Prepare(Ref<TreasureBoxController> controller,
                                      Shared<TreasureBoxScheduleMstRecord> scheduleMstRecord,
                                      Shared<TreasureBoxMstRecord> mstRecord,
                                      Shared<TreasureBoxOpenItemMstRecord> openItemMstRecord,
                                      Shared<TreasureBoxUserDataRecord> treasureBoxUserData) {
  if (!controller || !scheduleMstRecord || !mstRecord || !openItemMstRecord || !treasureBoxUserData)
    throw std::invalid_argument("a treasure box needs its schedule, box, hammer and the player's box");
  const Style style = DoorStyleOf(mstRecord->treasureBoxType);
  treasureBoxController = controller;
  totalDamage = treasureBoxUserData->totalDamage;
  auto chance = Draw(chancePatternRatio, style);
  // The style test comes first so that Bronze and Silver never reach the gold table. For Gold the
  // second draw overrides the first: Chance comes up 25% of the time, Sign 25% of the remaining
  // 75%, which is 18.75%, and None 56.25%.
  if (style == Style::Gold && Draw(chancePatternGoldRatio, style) == Initial::ChancePatternType::Chance)
    chance = Initial::ChancePatternType::Chance;

  // Kept in a member because the handler for a missing hammer reads it when the event fires, long
  // after this record is out of scope.
  hammerItemMstId = openItemMstRecord->itemMstId;
  const auto parameters = MakeShared<Initial>();
  parameters->treasureBoxUserDataId = treasureBoxUserData->treasureBoxUserDataId;
  parameters->treasureBoxMstId = mstRecord->treasureBoxMstId;
  // The saved enum and the presentation's enum are converted by number here and back in
  // SaveStartingPoint, so their values must stay in step.
  parameters->startAt = static_cast<Initial::StartingPointType>(StartingPoint().Value->startingPointType);
  parameters->eventName = Localize(scheduleMstRecord->titleText);
  parameters->doorStyle = style;
  parameters->doorName = Localize(mstRecord->treasureBoxName);
  // A box of 10 HP that has already taken 3 damage opens with its door at 7 of 10.
  parameters->doorHp = mstRecord->hp - totalDamage;
  parameters->doorMaxHp = mstRecord->hp;
  // Every hammer deals 1: the row's attack is not used.
  parameters->tettsuiItemList = {MakeShared<TettsuiItem>(
      0, openItemMstRecord->itemMstId, 1, UserInventoryManager::Instance()->NumItem(openItemMstRecord->itemMstId))};
  parameters->usingTettsuiIndex = 0;
  parameters->arrowColor = Draw(arrowColorRatio, style);
  parameters->chancePattern = chance;

  parameters->OnTapBack.Add(Guard([this](const Initial::Controller&) { onTapBack(); }));
  parameters->OnTapHome.Add(Guard([this](const Initial::Controller&) { onTapHome(); }));
  parameters->OnFacingDoor.Add(Guard([this](const Initial::Controller&) { onFacingDoor(); }));
  parameters->OnNotEnoughToUseItem.Add(
      Guard([this](const Initial::Controller&) { onNotEnoughToUseItem(hammerItemMstId); }));
  parameters->OnLeave.Add(
      Guard([this](const Initial::Controller&, const Initial::CheckPoint& checkPoint) { onLeave(checkPoint); }));
  parameters->OnAttackDoor.Add(Guard([this](const Initial::Controller& presentation, const Initial::CheckPoint& point) {
    onAttackDoor(presentation, point);
  }));
  parameters->OnExit.Add(Guard([this](const Initial::Controller&) { onExit(); }));
  // Assigned last, so an exception thrown above leaves the previous parameters in place.
  initialParams = parameters;
  co_await NextFrame();
}

Routine TreasureBoxMovieView::SetFinishData(Shared<TreasureBoxPlayRes> result, std::vector<int> notOwnedCardMstIdList) {
  // A finish needs a strike that broke the door: onAttackDoor sets both isBreakDoor and
  // movieController. In other cases nothing is drawn and the presentation is not continued.
  if (!isBreakDoor || !initialParams || !movieController) co_return;
  const Style style = initialParams->doorStyle;
  auto finish = Draw(finishCutInPatternRatio, style);
  // With a cut-in, a Gold door ends in Rainbow 80 times in 100 and otherwise keeps the Gold of the
  // first draw. Without one it is always Gold.
  if (result->isCutIn && style == Style::Gold &&
      Draw(finishCutInPatternGoldRatio, style) == FinalParams::FinishCutInType::Rainbow)
    finish = FinalParams::FinishCutInType::Rainbow;
  // This also clears isBreakDoor, so a second call for the same door stops at the check above.
  GenerateCardDetails(result->cardDataList, notOwnedCardMstIdList);
  co_await NextFrame();
  // Stored as well as passed on, since onExit reads the box style from it for the result screen.
  finalParams = MakeShared<FinalParams>(finish, treasureBoxTypeMap.at(style));
  movieController->Continue(finalParams);
}

}  // namespace Lumo
