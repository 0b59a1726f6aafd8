/*
 * Turns the server's detail of a raid battle into display records and puts these on the boss
 * popup. Read fills the records without touching a view; SetUI then shows the battle with its
 * owner, and InitLoop lists the players who joined. SetUI also keeps a copy of the battle record,
 * from which a rescue request takes its battle id, so it must run before the help buttons are
 * used. ShowRaidBoss, LeaderCard and ShowCard use none of the popup's own state, so rows and other
 * screens can call them too.
 */
#include "outgame/raid/raid_top_popup_boss_info.h"

#include "api/answer.h"
#include "api/endpoints/raid_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/raid_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/raid/raid_wait.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/header/user_icon_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "theme/art.h"

namespace Lumo {

using RaidConst::RaidStatus;

// The icon and its flag belong to the caller, one pair for each cover. They must be kept together
// between calls, or a second icon would be made under the same cover.
void RaidTopPopupBossInfo::ShowCard(const Ref<SceneObject>& cover, Ref<CardIconBaseView>& icon, bool& isMade,
                                    const Shared<CardDetailParamEntity>& card) {
  // Returns before the flag is touched, so the icon is still made by the first call that brings a
  // card.
  if (!card) return;
  const auto data = MakeShared<ClassCardCommonData>();
  data->InitData(card, true);
  // The exchange sets the flag and hands back its old value: false on the first call, which makes
  // the icon, and true afterwards, which reuses it.
  if (!std::exchange(isMade, true))
    icon = CardIconGenerator::GenerateCard(cover, data)->GetComponent<CardIconBaseView>();
  icon->SetUI(data, true);
  icon->SetUISortMode(CardIconBaseView::SortVisibleMode::LEVEL);
  icon->SetActiveAll(false);
}

// Gives null when any link down to the card data is missing, and ShowCard and SetUI accept that.
// Each call builds a new entity, and the abilities are added to it because they are held by the
// leader icon and not by its card data.
Shared<CardDetailParamEntity> RaidTopPopupBossInfo::LeaderCard(const Shared<UserLeaderIconRecord>& icon) {
  if (!icon || !icon->CardDataMap || !icon->CardDataMap->GearCardData) return nullptr;
  const auto card = MakeShared<CardDetailParamEntity>(icon->CardDataMap->GearCardData);
  card->specialAbilityDataList = icon->specialAbilityDataList;
  return card;
}

void RaidEnemyInfoView::MakeEnemyIcon(const std::string& iconPath) {
  ShowPicture(enemyIcon, CommonConst::GetRaidIconImagePath(iconPath));
}

void RaidEnemyInfoView::SetEnemyName(const std::string& name) { enemyName->SetText(name); }

void RaidEnemyInfoView::SetAttributeIcon(const std::string& attribute) {
  // The attribute arrives as text; text that is not a number counts as attribute 0.
  enemyAttributeIcon->SetSprite(Art::AttributeOrb(str::TryParseInt(attribute).value_or(0)));
}

void RaidEnemyInfoView::SetLevel(int level) { enemyLevel->SetText(Format("{0}{1}", levelPrefix, level)); }

// The bar takes the share of HP left, so 250 of 1000 gives 0.25. The casts keep the division from
// being cut to a whole number, and a maximum of 0, as when the enemy master is missing, gives an
// empty bar instead of a division by zero.
void RaidEnemyInfoView::SetHealth(int hp, int maxHp) {
  enemyHealth->SetText(FormatUtility::ToStringNumber(hp) + "/" + FormatUtility::ToStringNumber(maxHp));
  enemyHealthBar->SetValueSilently(maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
}

// Leaves the level and the rescue-request mark alone; a caller that needs them sets them itself.
void ShowRaidBoss(RaidEnemyInfoView& enemy, RaidBattleInfoView& battle, const RaidBossFigures& boss) {
  enemy.MakeEnemyIcon(boss.strBossIconPath);
  enemy.SetAttributeIcon(boss.strBossAttribute);
  enemy.SetEnemyName(boss.strEnemyName);
  enemy.SetHealth(boss.iHp, boss.iHpMax);
  battle.SetDifficultyIcon(boss.enumDifficulty);
  battle.SetRemainTime(boss.dateTimeLimit);
}

// The text is worked out at the moment of the call and does not count down by itself.
void RaidBattleInfoView::SetRemainTime(DateTime limit) {
  remainTimeLabel->SetText("あと" + FormatUtility::GetRemainTimeFormat(limit));
}

void RaidBattleInfoView::SetDifficultyIcon(RaidConst::RaidDifficulty difficulty) {
  const auto index = static_cast<size_t>(difficulty);
  // The enum's value is the index of its sprite, so the sprites must stand in the enum's order. A
  // negative value turns into a huge size_t and is caught by the same test.
  if (index >= difficultySprites.size()) {
    Debug::LogError(Format("RaidDifficulty::{0}={1}に該当するSpriteがセットされていません", EnumName(difficulty),
                           static_cast<int>(difficulty)));
    difficultyIcon->SetSprite(nullptr);
    return;
  }
  difficultyIcon->SetSprite(difficultySprites[index]);
  difficultyLabel->SetText(difficulty == RaidConst::RaidDifficulty::easy   ? "初級"
                           : difficulty == RaidConst::RaidDifficulty::hard ? "上級"
                                                                           : "中級");
}

void RaidBattleInfoView::SetActiveHelpRequest(bool isActive) { helpRequestObj->SetActive(isActive); }

// Rows are recycled, so plates, badges and the player's own mark are switched both on and off
// here; otherwise a row would keep marks of the player it showed before.
void RaidTopEntryPlayerListPrefab::SetUI(const ClassData& data) {
  textNum->SetText(ToText(data.iNum));
  textPlayerName->SetText(data.strPlayerName);
  textDamage->SetText(FormatUtility::ToStringNumber(data.iAllDamage));
  objUserFilter->SetActive(data.isUser);
  RaidTopPopupBossInfo::ShowCard(objIconCover, cardIcon, isMake, data.cardParam);
  UserIconUtility::ViewUserIcon(data.iUserIconMstId, imageUserIcon);
  if (userSymbolView) userSymbolView->SetUI(data.classSymbolData);
  // A player without damage gets no rank, whatever the position in the list. Ranking 2 with 500
  // damage lights the plate and badge at index 1; ranking 2 with 0 damage becomes -1 and lights
  // none.
  const int rank = data.iAllDamage < 1 ? -1 : data.iRanking;
  for (size_t index = 0; index < objRankBgPlates.size(); ++index)
    objRankBgPlates[index]->SetActive(rank == static_cast<int>(index) + 1);
  for (size_t index = 0; index < objRankBadges.size(); ++index)
    objRankBadges[index]->SetActive(rank == static_cast<int>(index) + 1);
  // The plain plate stands in whenever no rank plate is lit: with three rank plates, for rank 4
  // and beyond and for -1.
  objNormalBgPlate->SetActive(rank < 1 || rank > static_cast<int>(objRankBgPlates.size()));
}

// On false, neither data nor entries has been changed. The answer must hold its battle data, which
// is read without a null check.
bool RaidTopPopupBossInfo::Read(const RaidBattleDetailDataRes& res, const std::string& enemyName, ClassData& data,
                                Entries& entries) {
  const RaidBattleDataRecord& battle = *res.raidBattleData;
  const auto raid = RaidMstModelRepository::Instance()->GetByMstId(battle.raidMstId);
  if (!raid) {
    Debug::LogError(Format("【Mstエラー】RaidMstのマスタデータが存在しません。raidMstId:{0}", battle.raidMstId));
    return false;
  }
  const int userId = UserDataModelRepository::Instance()->GetUserData()->userId;
  const auto& owner = battle.userLeaderIcon;
  // Replaces the whole record, which also sets the join count and damage back to 0. They stay 0 if
  // the owner is not among the joined players below.
  data = ClassData{.iRaidBattleDataId = battle.raidBattleDataId,
                   .boss = {.strEnemyName = enemyName,
                            .strBossIconPath = raid->bossEnemyIcon,
                            .strBossAttribute = raid->attribute,
                            .iHp = battle.bossEnemyRemnantHp,
                            .iHpMax = battle.raidEnemyMst ? battle.raidEnemyMst->hp : 0,
                            .dateTimeLimit = battle.closeTime,
                            .enumDifficulty = battle.GetRaidDifficulty()},
                   .iBossEnemyMstId = battle.bossEnemyMstId,
                   .enumStatus = battle.GetRaidStatus(),
                   .isOwner = battle.ownerUserId == userId,
                   .strPlayerName = owner ? owner->name : "",
                   .iUserIconMstId = owner ? owner->userIconMstId : 0,
                   .classSymbolData = UserSymbolUtility::GetSymbolDataBySymbolMstId(owner ? owner->symbolMstId : 0),
                   .cardParam = LeaderCard(owner)};
  entries.clear();
  for (const auto& entry : res.raidBattleEntryDataList) {
    // The owner's join count and total damage are taken from the owner's own entry.
    if (entry->userId == battle.ownerUserId) {
      data.iNum = entry->entryNum;
      data.iAllDamage = entry->totalDamage;
    }
    const auto& icon = entry->userLeaderIcon;
    // The rank is the place in the answer's list, as nothing is sorted here. For the third player
    // two entries are already stored, so the rank is 3; equal damage still gives different ranks.
    entries.push_back({.strPlayerName = icon ? icon->name : "",
                       .isUser = entry->userId == userId,
                       .iNum = entry->entryNum,
                       .iAllDamage = entry->totalDamage,
                       .iRanking = static_cast<int>(entries.size()) + 1,
                       .iUserIconMstId = icon ? icon->userIconMstId : 0,
                       .classSymbolData = UserSymbolUtility::GetSymbolDataBySymbolMstId(icon ? icon->symbolMstId : 0),
                       .cardParam = LeaderCard(icon)});
  }
  return true;
}

void RaidTopPopupBossInfo::SetUI(const ClassData& record) {
  data = record;
  ShowCard(objCoverPlayer, cardIcon, isMake, data.cardParam);
  const bool isRescue = data.enumStatus == RaidStatus::rescue || data.enumStatus == RaidStatus::friendRescue;
  // After the limit neither the mark nor the button is shown, whatever status the record carries.
  if (ServerTimeUtility::Now() > data.boss.dateTimeLimit) {
    SetActiveHelpIcon(false);
    SetActiveHelpButton(false);
  } else {
    SetActiveHelpIcon(data.isOwner && isRescue);
    // Help can be asked for only by the owner, after joining at least once, while the boss has HP
    // and the status is still challenge. As the mark above needs a rescue status, the mark and the
    // button are never on together.
    SetActiveHelpButton(data.isOwner && data.iNum >= 1 && data.boss.iHp >= 1 &&
                        data.enumStatus == RaidStatus::challenge);
  }
  ShowRaidBoss(*enemyInfoView, *raidInfoView, data.boss);
  textPlayerName->SetText(data.strPlayerName);
  // Without a card the text is just "Lv.", with no number.
  textPlayerLv->SetText("Lv." + (data.cardParam ? ToText(data.cardParam->currentLevel) : std::string()));
  textAddNum->SetText(Localize("{0}回", data.iNum));
  textAllDamage->SetText(Format("{0:N0}", data.iAllDamage));
  UserIconUtility::ViewUserIcon(data.iUserIconMstId, imageUserIcon);
  if (userSymbolView) userSymbolView->SetUI(data.classSymbolData);
}

void RaidTopPopupBossInfo::InitLoop(const Entries& entries) {
  // There is nothing to reset before the first showing; later ones clear the earlier list first.
  if (isInit) scrollLoopLogic.Reset();
  scrollLoopLogic.Show<RaidTopEntryPlayerListPrefab>(
      scrolLoop, entries, Unowned([](RaidTopEntryPlayerListPrefab& row, const auto& entry) { row.SetUI(entry); }));
  isInit = true;
  objNoneList->SetActive(entries.empty());
  scrolLoop->Object()->SetActive(!entries.empty());
}

void RaidTopPopupBossInfo::OnClickHelpCallAll() { OnClickPopupHelpCall(CommonConst::RAID_REQUEST_RESCUE_ALL); }

void RaidTopPopupBossInfo::OnClickHelpCallFriend() { OnClickPopupHelpCall(CommonConst::RAID_REQUEST_RESCUE_FRIEND); }

void RaidTopPopupBossInfo::OnClickPopupHelpCall(int target) {
  // Raised before the request starts; each way out of the routine relies on it being lowered
  // again.
  SetRaidWait(true);
  StartRoutine(SendRaidBattleRescue(data.iRaidBattleDataId, target));
}

Routine RaidTopPopupBossInfo::SendRaidBattleRescue(int64_t raidBattleDataId, int target) {
  // The wait is lowered in the error callback, so the return on an empty answer below need not do
  // it.
  const auto answer = co_await Answer(RaidApi::SendRaidBattleRescue, Unowned([](const Errors&) { SetRaidWait(false); }),
                                      raidBattleDataId, target);
  if (!answer) co_return;
  // Lowered before the result is looked at, so a refused request and a successful one both end the
  // wait.
  SetRaidWait(false);
  if (!answer->isSuccess) {
    AlertMessageManager::Instance()->Show(answer->error);
    co_return;
  }
  AlertMessageManager::Instance()->Show(Localize("救援要請しました。"));
  SetUIRescue();
}

// Gives the owner's popup the look that SetUI gives a battle with a rescue status, without
// fetching the battle again.
void RaidTopPopupBossInfo::SetUIRescue() {
  SetActiveHelpIcon(true);
  SetActiveHelpButton(false);
}

void RaidTopPopupBossInfo::SetActiveHelpIcon(bool isActive) { raidInfoView->SetActiveHelpRequest(isActive); }
void RaidTopPopupBossInfo::SetActiveHelpButton(bool isActive) { objHelpButton->SetActive(isActive); }

}  // namespace Lumo
