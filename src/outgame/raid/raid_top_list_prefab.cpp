/*
 * Draws one row of the raid top from the record bound to it and keeps its remaining time running.
 * SetUI stores the record, resets what an earlier record may have left, picks the buttons for the
 * tab and then fills either the stage block or the battle block. The campaign and gauge components
 * get their values from it too. OnFrame refreshes the time until the limit passes, and taps go to
 * the list view together with the stored record. Result stamps also depend on a saved table of
 * battle ids, which the filter trims.
 */
#include "outgame/raid/raid_top_list_prefab.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/raid/raid_top_list_view.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/widget/button_ext.h"
#include "screen/widget/long_tap_view.h"
#include "theme/art.h"

namespace Lumo {

using RaidConst::RaidStatus;
using RaidConst::RaidTabType;

namespace {

// The default covers normal and also any number outside the enum, so a row always has a name to
// show.
std::string DifficultyName(RaidConst::RaidDifficulty difficulty) {
  switch (difficulty) {
    case RaidConst::RaidDifficulty::easy:
      return "初級";
    case RaidConst::RaidDifficulty::hard:
      return "上級";
    default:
      return "中級";
  }
}

}  // namespace

// Both numbers become floats before the division; as ints, any HP below the maximum would give 0.
// With borders 20, 50 and 100, 450 of 1000 is 45 percent and takes the entry of 50. A maximum of 0
// counts as 0 percent, which avoids dividing by zero.
void RaidEnemyGaugeColor::SetEnemyGaugeColor(const Ref<UiImage>& gaugeImage, int now, int max) const {
  if (!gaugeImage) return;
  const float ratio = max == 0 ? 0.0f : static_cast<float>(now) / static_cast<float>(max) * 100.0f;
  for (const ColorValue& entry : hpGaugeColors) {
    if (static_cast<float>(entry.borderValue) >= ratio) {
      gaugeImage->color = entry.color;
      return;
    }
  }
}

bool RaidCampaignPartsElement::SetUp(const CampaignRaidMasterEntity& campaign) {
  const bool isShown = campaignType == campaign.CampaignType;
  SetVisible(isShown);
  // A plain decimal number: 1.5 stays 1.5, 2 is written 2.
  if (isShown && labelUpRate) labelUpRate->SetText(Format("{0}", campaign.Value));
  return isShown;
}

void RaidCampaignPartsElement::SetVisible(bool isVisible) { Object()->SetActive(isVisible); }

// Everything is hidden first because a recycled row may still show the campaigns of its last
// record; an empty list leaves it so.
void RaidCampaignParts::SetUp(const std::vector<CampaignRaidMasterEntity>& campaigns) {
  ResetVisible();
  if (campaigns.empty()) return;
  SetVisible(true);
  for (const auto& campaign : campaigns) SetUp(campaign);
}

// Fills the first element of the campaign's type and ignores a type without one. With two
// campaigns of one type, the later value replaces the earlier.
void RaidCampaignParts::SetUp(const CampaignRaidMasterEntity& campaign) {
  for (const auto& element : campaignElements) {
    if (element->CampaignType() == campaign.CampaignType) {
      element->SetUp(campaign);
      return;
    }
  }
}

void RaidCampaignParts::SetVisible(bool isVisible) { Object()->SetActive(isVisible); }

void RaidCampaignParts::ResetVisible() {
  SetVisible(false);
  for (const auto& element : campaignElements) element->SetVisible(false);
}

// Must run after Layout has bound the members, and after SetView if the row is to take taps.
void RaidTopListPrefab::SetUI(const ClassRaidData& data) {
  raidData = data;
  hasData = true;
  // The row object may have shown an expired battle before: count again for this one.
  isCountTime = true;
  textCp->SetText(ToText(data.iUseCp));
  const bool isQuest = data.tabType == RaidTabType::QuestTab;
  objQuest->SetActive(isQuest);
  objBattle->SetActive(!isQuest);

  // The image stays off until the new picture has loaded, or a recycled row would show the
  // previous boss in the meantime.
  bossImage->SetEnabled(false);
  ShowPicture(bossImage, CommonConst::GetRaidIconImagePath(data.strBossIconPath),
              Guard([this] { bossImage->SetEnabled(true); }));

  // Switching all of these off first means that each tab below names only what it shows.
  for (const auto& hidden : {objCp, objButtonRewardInfo, objButtonGetReward, objButtonBattle, objButtonInfo,
                             objButtonDeck, objButtonPlayInfo, objResultImage})
    hidden->SetActive(false);
  objBossHpBar->SetActive(true);
  if (data.tabType == RaidTabType::ResultTab) {
    objButtonGetReward->SetActive(true);
    objButtonInfo->SetActive(true);
    objResultImage->SetActive(true);
  } else {
    objCp->SetActive(true);
    objButtonBattle->SetActive(true);
    if (isQuest) {
      objButtonPlayInfo->SetActive(true);
      objButtonRewardInfo->SetActive(true);
      objButtonDeck->SetActive(true);
      // Dimmed when the stage is already entered or its challenges have reached the maximum.
      SetButtonMask(objButtonBattle, data.isEntry || data.iChallengeCount == CommonConst::RAID_CHALLENGE_MAX_COUNT);
    } else {
      objButtonInfo->SetActive(true);
      // Undoes the dimming that a stage may have left on this recycled row.
      SetButtonMask(objButtonBattle, false);
    }
  }

  objWinImage->SetActive(false);
  objLoseImage->SetActive(false);
  bossAttributeIcon->SetEnabled(true);
  // An attribute that is not a number draws the orb of attribute 0.
  bossAttributeIcon->SetSprite(Art::AttributeOrb(str::TryParseInt(data.strBossAttribute).value_or(0)));
  campaignParts->SetUp(data.CampaignList);
  objCampaignOpen->SetActive(data.IsCampaign());

  if (isQuest) {
    SetQuestUI();
  } else {
    SetBattleUI();
  }
  textRecommendStrength->SetText(ToText(data.iRecommendStrength));
}

void RaidTopListPrefab::SetQuestUI() {
  const auto difficulty = static_cast<size_t>(raidData.enumDifficulty);
  // The check keeps a difficulty without a sprite from reading past the list; the icon then keeps
  // its last picture.
  if (difficulty < spriteBossTypeIconArr.size()) imageQuestBossTypeIcon->SetSprite(spriteBossTypeIconArr[difficulty]);
  textQuestDifficulty->SetText(DifficultyName(raidData.enumDifficulty));
  textQuestName->SetText(raidData.strBattleName);
  textQuestBossName->SetText(raidData.strBossName);
  // A count of 2 lights the stamps at index 0 and 1 and turns the third off.
  for (size_t index = 0; index < challengeStamps.size(); ++index)
    challengeStamps[index]->SetEnabled(static_cast<int>(index) < raidData.iChallengeCount);
}

void RaidTopListPrefab::SetBattleUI() {
  SetOwnerCard();
  textName->SetText(raidData.strBattleName);
  // The range goes first, so that the value is set against this battle's maximum and not that of
  // the row's last battle.
  gaugeHp->SetRange(0, static_cast<float>(raidData.iMaxHp));
  gaugeHp->SetValueSilently(static_cast<float>(raidData.iNowHp));
  textHp->SetText(Format("{0} / {1}", FormatUtility::ToStringNumber(raidData.iNowHp),
                         FormatUtility::ToStringNumber(raidData.iMaxHp)));
  ShowLimitTime();
  const auto difficulty = static_cast<size_t>(raidData.enumDifficulty);
  if (difficulty < spriteBossTypeIconArr.size()) imageBossTypeIcon->SetSprite(spriteBossTypeIconArr[difficulty]);
  textDifficulty->SetText(DifficultyName(raidData.enumDifficulty));
  textUserName->SetText(raidData.strUserName);
  SetResultStamp();
  // Only the owner sees the mark, and only while the battle is still open to rescue by everyone or
  // by friends.
  SetActiveHelpIcon(raidData.tabType != RaidTabType::ResultTab && raidData.isOwner &&
                    (raidData.enumStatus == RaidStatus::rescue || raidData.enumStatus == RaidStatus::friendRescue));
  raidEnemyGaugeColor->SetEnemyGaugeColor(gaugeImage, raidData.iNowHp, raidData.iMaxHp);
}

void RaidTopListPrefab::ShowLimitTime() {
  textLimitTime->SetText(Localize("あと{0}", FormatUtility::GetRemainTimeFormat(raidData.dtLimitTime)));
}

// The icon is kept between records, so it has to be hidden when the new one has no card. It is
// still empty on the row's first use.
void RaidTopListPrefab::SetOwnerCard() {
  if (cardIcon) cardIcon->Object()->SetActive(raidData.cardParam != nullptr);
  RaidTopPopupBossInfo::ShowCard(objCardCover, cardIcon, isMaked, raidData.cardParam);
}

void RaidTopListPrefab::LongTapCard() {
  if (raidData.cardParam && raidData.tabType != RaidTabType::QuestTab)
    PopupManager::Instance()->ShowPopUp(raidData.cardParam, CardDetailRoute::RouteD);
}

// Starts the stamp's animation once per battle and shows a still stamp from then on. If battle 42
// is not in the table, its state is played and 42 is saved; when scrolling binds it again, the id
// is found and the stamp is simply switched on. HP below 1 counts as a win.
void RaidTopListPrefab::SetResultStamp() {
  objWinImage->SetActive(false);
  objLoseImage->SetActive(false);
  // The animator is off by default, so a recycled row does not go on with the animation of its
  // last battle.
  resultStampAnim->SetEnabled(false);
  if (raidData.tabType != RaidTabType::ResultTab) return;
  auto& displayed = PlayerMng::Instance()->RaidResultDisplayedDataLsd;
  auto& table = displayed.Value->displayTable;
  const bool isWin = raidData.iNowHp < 1;
  if (std::ranges::find(table, raidData.iBattleDataId) != table.end()) {
    objWinImage->SetActive(isWin);
    objLoseImage->SetActive(!isWin);
    return;
  }
  resultStampAnim->SetEnabled(true);
  resultStampAnim->SetBool(stampAnimBoolName, isWin);
  resultStampAnim->Play(isWin ? "Win" : "Lose");
  table.push_back(raidData.iBattleDataId);
  displayed.Save();
}

// A button without an image is left alone entirely, its material included.
void RaidTopListPrefab::SetButtonMask(const Ref<SceneObject>& button, bool mask) {
  const auto image = button->GetComponentInChildren<UiImage>(true);
  if (!image) return;
  image->color = mask ? buttonMaskColor : buttonDefaultColor;
  if (const auto ext = button->GetComponentInChildren<ButtonExt>(true)) ext->SetActiveMaterial(!mask);
}

void RaidTopListPrefab::SetActiveHelpIcon(bool isActive) { objHelpIcon->SetActive(isActive); }

// Stages have no running limit. Once the limit passes, the last text stays and counting stops
// until SetUI binds a record again.
void RaidTopListPrefab::OnFrame() {
  if (!hasData || !isCountTime || raidData.tabType == RaidTabType::QuestTab) return;
  if (FormatUtility::IsActiveTime(raidData.dtLimitTime)) {
    ShowLimitTime();
  } else {
    isCountTime = false;
  }
}

// These calls use listView unchecked, so SetView must come before the first tap; FillRow sees to
// that.
void RaidTopListPrefab::OnClickRewardInfo() { listView->OnClickListRewardInfo(raidData); }
void RaidTopListPrefab::OnClickInfo() { listView->OnClickListBossInfo(raidData); }
void RaidTopListPrefab::OnClickDeck() { listView->OnClickListDeck(raidData); }
void RaidTopListPrefab::OnClickBattle() { listView->OnClickListBattle(raidData); }
void RaidTopListPrefab::OnClickGetReward() { listView->OnClickListGetReward(raidData); }
void RaidTopListPrefab::OnclickPlayInfo() { listView->onclickListPlayInfo(raidData); }
void RaidTopListPrefab::Se() { SeCallLogic::PlaySeCommonConfirm(); }

}  // namespace Lumo
