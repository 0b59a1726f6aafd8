/*
 * Fills one mission row and turns taps on it into events. SetUI takes the mission's record and
 * derives the target scene and its menu lock first, because the progress part needs the target to
 * choose a button; the reward icon follows. From then on the deadline text is renewed every frame
 * from the same stored mission. A tap on the receive button packs the reward's text, ids and
 * amounts into one record for the listener, so the screen can show its popup without asking the
 * row again.
 */
#include "outgame/mission/mission_element_view.h"

#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/reward/reward_name.h"
#include "data/master/box_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/item_repositories.h"
#include "engine/ui/controls.h"
#include "screen/item/item_icon_generator.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

// Maps a destination to the menu lock that covers it. Targets not listed, such as the main story,
// get None.
MenuRestrictionType RestrictionOf(SceneCode target) {
  using Lock = MenuRestrictionType;
  switch (target) {
    case SceneCode::Guild:
      return Lock::GuildMenuTop;
    case SceneCode::EnhancementCharacterList:
      return Lock::EnhancementCharacter;
    case SceneCode::EnhancementMagicItemList:
      return Lock::EnhancementMagicItem;
    case SceneCode::StoryOriginal:
      return Lock::StoryOriginal;
    case SceneCode::StoryCharacter:
      return Lock::StoryCharacter;
    case SceneCode::BattleOriginal:
      return Lock::BattleOriginal;
    case SceneCode::BattleCharacter:
      return Lock::BattleCharacter;
    case SceneCode::QuestBoard:
      return Lock::GuildQuestBoard;
    case SceneCode::RaidBattle:
      return Lock::GuildRaidQuest;
    case SceneCode::Labyrinth:
      return Lock::GuildWorldBoss;
    case SceneCode::ArenaBattle:
      return Lock::GuildArena;
    default:
      return Lock::None;
  }
}

SceneCode TargetOf(const UserMissionDataEntity& mission) {
  // The number comes from data and may name no scene, so it is checked against the enum's values.
  // An unknown one is logged and becomes None, for which SetUIProgress hides the move button.
  const auto code = static_cast<SceneCode>(mission.targetSceneCodeId);
  if (seq::Contains(EnumValues<SceneCode>(), code)) return code;
  Debug::LogError(Format("SceneCode = {0} が定義されてない！！", mission.targetSceneCodeId));
  return SceneCode::None;
}

// A missing stage is logged and gets a placeholder name, so the remaining lines of a box are still
// shown.
std::string StageLine(int questSceneMstId) {
  if (const auto stage = QuestQuery::Stage(questSceneMstId)) return stage->name + "を開放しました\n";
  Debug::LogError(Format("QuestSceneMstRecordが存在しない！QuestSceneMstId = {0}", questSceneMstId));
  return "【仮のクエスト名】を開放しました\n";
}

// Makes the text for one item of a box. The lines carry their own line break because RewardText
// simply joins them; an unknown or unhandled type gives an empty string and so leaves no gap.
std::string BoxLine(const BoxItemMstRecord& content) {
  const int id = content.objectId;
  const auto counted = [&](const std::string& name) { return Format("{0} × {1}\n", name, content.num); };
  const std::optional<PresentType> type = ParseEnum<PresentType>(content.presentType);
  if (!type) return "";
  switch (*type) {
    case PresentType::friendPoint:
      // The grouped format writes 1500 as 1,500.
      return Format("フレンドP × {0:#,0}\n", content.num);
    case PresentType::virtualMoney:
      return Format("魔力 × {0:#,0}\n", content.num);
    case PresentType::freeCoin:
      return Format("zar × {0}\n", content.num);
    case PresentType::item:
    case PresentType::dress:
      return counted(RewardName(*type, id));
    case PresentType::voice:
      return counted("【ボイス】" + RewardName(*type, id));
    case PresentType::music:
      return counted("【記憶】" + RewardName(*type, id));
    case PresentType::symbol:
      return counted("【称号】" + RewardName(*type, id));
    case PresentType::icon:
      return "【" + UserIconMstModelRepository::Instance()->GetMstById(id)->description + "】\n";
    case PresentType::card: {
      const auto card = CardMstModelRepository::Instance()->GetByCardId(id);
      return card->type == "gear" ? Format("{0} x {1}\n", CardUtility::GetCardFullName(card), content.num) : "\n";
    }
    case PresentType::questScene:
      return StageLine(id);
    default:
      return "";
  }
}

std::string RewardText(const UserMissionDataEntity& mission) {
  // A box is described by its contents, one line per item, and not by its own name and number.
  if (FindPresentType(mission.presentType) == PresentType::box) {
    std::string contents;
    for (const auto& content : BoxItemMstModelRepository::Instance()->GetByBoxMstId(mission.objectId))
      contents += BoxLine(*content);
    return contents;
  }
  const std::optional<PresentType> type = ParseEnum<PresentType>(mission.presentType);
  // Depends on the order of PresentType: types up to and including item show an amount, later ones
  // just the name. A counted reward with num 1500 gets "×1,500" after its name. Moving enum values
  // would change this.
  const bool isCounted = type && *type <= PresentType::item;
  return mission.presentName + (isCounted ? Format("×{0:#,0}", mission.num) : "");
}

}  // namespace

void MissionElementView::SetUI(const ClassMissionElementData& record, bool isUnknown, bool isLocation) {
  mission = record.entity;
  // Kept for receiveLimitTime, which works out a different deadline for location missions.
  isLocationMission = isLocation;
  objRightElement->SetActive(!isUnknown);
  objTextUnknown->SetActive(isUnknown);
  objTextUnknown->SetText(mission->isOpen ? "???" : Localize("期間限定で開放可能"));
  // Must be set before SetUIProgress, which reads it to decide on the move button.
  targetSceneCode = TargetOf(*mission);
  menuRestrictionElementView->menuType = RestrictionOf(targetSceneCode);
  missionTitleText->SetText(mission->missionTitle);
  SetUIProgress();
  SetUIReward();
}

void MissionElementView::SetUIProgress() {
  // A target of 0 would divide by zero, so the gauge is shown full instead. With 3 of 10 it stands
  // at 0.3.
  const int target = mission->conditionsCount;
  progressGaugeSlider->SetValue(target > 0 ? static_cast<float>(mission->currentCount) / static_cast<float>(target)
                                           : 1);
  // The count is capped at the target: 12 of 10 reads "10 / 10".
  countText->SetText(Format("{0:#,0} / {1:#,0}", std::min(mission->currentCount, target), target));

  // Cleared is not enough: status must also be 0. The receive and move buttons exclude each other
  // through this value, and with no target scene the move button stays hidden too.
  const bool canReceive = mission->IsMissionCleared() && mission->status == 0;
  objComplete->SetActive(canReceive);
  objReceiveButton->SetActive(canReceive);
  objMoveButton->SetActive(!canReceive && targetSceneCode != SceneCode::None);
  limitTimeText->SetActive(mission->noDeadline == 0);
  limitTimeText->color = mission->IsMissionCleared() ? limitRecieveColor : limitTimeColor;
}

void MissionElementView::SetUIReward() {
  // SetUI can be called again on the same row; without this the new icon would be added to the old
  // one.
  iconCommonEleObject->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(iconCommonEleObject,
                                         ItemIconData::Of(mission->presentType, mission->objectId, mission->num));
  // Reset first, so that a row which showed a card before does not keep the card's long tap for
  // another kind of reward.
  longtap->actionLogTap = nullptr;
  if (mission->presentType == EnumName(PresentType::card))
    longtap->actionLogTap = Method(this, &MissionElementView::SetActionLongTap);
}

void MissionElementView::receiveLimitTime() {
  // Runs every frame, possibly before SetUI has given the row a mission. Missions without a
  // deadline have their text hidden and need no update.
  if (!mission || mission->noDeadline != 0) return;
  if (!mission->IsMissionCleared())
    return limitTimeText->SetText(Localize("あと {0}", GetRemainTimeFormat(mission->limitTime)));
  // A cleared mission counts down to the end of receiving, seven days after its limit. A limit on
  // Monday at 15:00 gives the next Monday at 15:00; for a location mission this is stretched to
  // that day's last second, 23:59:59.
  DateTime deadline = mission->limitTime.AddDays(7);
  if (isLocationMission) deadline = deadline.Date().AddDays(1).AddSeconds(-1);
  limitTimeText->SetText(Localize("報酬受け取りあと{0} ", GetRemainTimeFormat(deadline)));
}

void MissionElementView::TapRecieveButton() {
  const std::optional<PresentType> type = FindPresentType(mission->presentType);
  // These kinds are worded as unlocked, the rest as received. An unrecognised type matches none of
  // them and counts as received.
  const bool isUnlocked = seq::Contains(
      std::array{PresentType::music, PresentType::questScene, PresentType::voice, PresentType::dress}, type);
  // isSendPresentBox keeps its default of false, as it is known only from the server's answer. A
  // box sends num 0, because its amounts are already in the name text.
  OnRecieveBtnAction({.ids = {mission->userMissionDataId},
                      .middionMstId = mission->missionMstId,
                      .name = RewardText(*mission),
                      .message = Localize(isUnlocked ? "を開放しました。" : "を受け取りました。"),
                      .obj = iconCommonEleObject,
                      .serial = mission->cardSerial,
                      .objectId = mission->objectId,
                      .num = type == PresentType::box ? 0 : mission->num,
                      .presentType = mission->presentType});
}

void MissionElementView::SetActionLongTap() {
  OnShowCardDetailAction(CardDetailLogic::Instance()->GetCardDetailParamEntityRouteE(mission->objectId));
}

// Drops the listeners, so that a row which is hooked up again does not call the earlier ones as
// well.
void MissionElementView::ClearEvent() {
  OnRecieveBtnAction.Clear();
  OnMoveBtnAction.Clear();
  OnShowCardDetailAction.Clear();
}

}  // namespace Lumo
