/*
 * Fills a campaign banner with its name and its limit, which is either the time left or a player
 * level. The chapter variant adjusts its own copy of the data and then goes through the scene
 * variant. closeTime links the setters to the routine that rewrites the remaining time every
 * second.
 */
#include "outgame/quest/parts/quest_campaign_prefab.h"

#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "data/player/home_repositories.h"
#include "screen/format/format_utility.h"

namespace Lumo {

namespace {

using CampaignType = QuestCommonConst::QuestCampaignType;

bool IsMain(const QuestCampaignData& data, CampaignType type) {
  return data.strCampaignType == EnumName(type) &&
         data.questType == static_cast<int>(QuestCommonConst::QuestType::MAIN);
}

std::string NameOf(const QuestCampaignData& data) {
  // A type without a wording below, or a beginner campaign outside the main quests, shows its raw
  // type string.
  const auto type = ParseEnum<CampaignType>(data.strCampaignType);
  if (type == CampaignType::apDown) return Localize(std::string("クエスト消費") + CommonConst::AP_NAME + "半分");
  if (type == CampaignType::dropRateUp) return Localize("報酬ドロップ率UP");
  if (type == CampaignType::expRateUp) return Localize("獲得経験値{0}倍！", data.value);
  if (IsMain(data, CampaignType::beginner)) return Localize("初心者応援！\n獲得経験値{0}倍！", data.value);
  return data.strCampaignType;
}

}  // namespace

void QuestCampaignPrefab::SetSceneListUI(const ClassData& data) {
  textCampaignName->SetText(NameOf(data));
  // A main beginner campaign ends by level. On a fresh banner closeTime stays empty, so the
  // routine leaves the level text alone.
  if (!IsMain(data, CampaignType::beginner)) {
    closeTime = data.dtCloseTime;
    ShowRemainTime();
  } else if (const auto boost = BeginnerBoostRepository::Instance()->GetData()) {
    textLimitTime->SetText(Localize("PLAYER Lv.{0}まで", boost->beginnerBoostMaxLevel));
  }
}

void QuestCampaignPrefab::SetChapterListUI(ClassData data) {
  // An experience rate of 2 with a beginner's rate of 3 is shown as 6.
  if (IsMain(data, CampaignType::expRateUp) && QuestCommonConst::IsBeginnerQuestBadge())
    data.value *= QuestCampaignLogic::GetBeginnerCampaign().value;
  SetSceneListUI(data);
}

Routine QuestCampaignPrefab::keepRemainTimeUpToDate() {
  // May start before a setter has run; ShowRemainTime then does nothing.
  while (true) {
    ShowRemainTime();
    co_await Seconds(1);
  }
}

void QuestCampaignPrefab::ShowRemainTime() {
  if (closeTime) textLimitTime->SetText(Localize("あと{0}", FormatUtility::GetRemainTimeFormat(*closeTime)));
}

}  // namespace Lumo
