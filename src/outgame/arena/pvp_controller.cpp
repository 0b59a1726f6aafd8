#include "outgame/arena/pvp_controller.h"

#include <algorithm>
#include <cmath>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/master/pvp_repositories.h"
#include "data/player/arena_repositories.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_view.h"
#include "outgame/scenario/tessel_controller.h"
#include "screen/format/format_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

constexpr char kOutOfPeriod[] = "バトル期間外です。";
constexpr float kReloadDelay = 1;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

// Half away from zero, as the screen rounds its own rate.
float WinRate(int win, int lose) {
  if (win + lose == 0) return 0;
  return std::round(static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f);
}

// The master rows are shared and never change, so both rules walk a copy in id order.
SharedList<PvpConsecutiveVictoryBonusMstRecord> BonusRows() {
  return seq::SortedBy(PvpConsecutiveVictoryBonusMstModelRepository::Instance()->allRecordList(),
                       [](const auto& row) { return row->pvpConsecutiveVictoryBonusMstId; });
}

}  // namespace

int PvpController::startBonusVictoryCount() {
  const auto rows = BonusRows();
  const auto first = seq::Find(rows, [](const auto& row) { return row->pointBonus > 0; });
  return first ? first->consecutiveVictories : 0;
}

int PvpController::GetpointVictory(int consecutiveVictories) {
  int bonus = 0;
  for (const auto& row : BonusRows()) {
    if (row->consecutiveVictories > consecutiveVictories) break;
    bonus = row->pointBonus;
  }
  return bonus;
}

void PvpController::SetUI() {
  const auto& record = *myPvpData;
  PvpView::ClassData data;
  data.iAreaP = record.point;
  data.iWinNum = record.win;
  data.iLoseNum = record.lose;
  data.iBattleNum = record.win + record.lose;
  data.strRanking = myRanking ? FormatUtility::ToStringNumber(myRanking->rank) : "0";
  data.iWinContinue = record.consecutiveVictories;
  data.iWinNextBonus = consecutivePoint;
  data.iStartBonusVictoryCount = iStartBonusVictoryCount;
  data.enumRank = static_cast<int>(PvPRankEntity::GetRankImage(record.rank));
  data.iRankNo = PvPRankEntity::RankNo(record.rank);
  data.fWinRange = WinRate(record.win, record.lose);
  data.limitedArenaSymbolType = record.limitedArenaSymbolType;
  data.dateWinContinueTime = record.lastVictoryTime;
  const auto ranks = PvpRankMstModelRepository::Instance();
  const int higher = record.rank == "S1"   ? ranks->GetByRankMstId("M1")
                     : record.rank == "M1" ? 0
                                           : ranks->GetByRankMstId(record.rank) - 1;
  data.nextRewardList = PvpRankRewardMstModelRepository::Instance()->GetListByPvpRankMstId(higher);
  view->SetUI(data);
  view->SetShopData(CommonConst::ARENA_MEDAL_ITEM_ID);
  view->StandParty(avatarDataList, Object());
}

void PvpController::OnFrame() {
  if (!myPvpData || !view) return;
  const std::string remain = SetRemainTime(remainTime - ServerTimeUtility::Now());
  isBattleTime = !remain.empty();
  view->SetUIRemainTime(remain);
  if (rewardDone) {
    view->SetUIRewardGetTime(true, Localize("受取り済み"));
  } else {
    view->SetUIRewardGetTime(false, remain);
  }
  const bool wasVictoryTime = isVictoryTime;
  const std::string window = SetVictoryTime();
  view->SetUIWInContinueTime(wasVictoryTime, window, myPvpData->consecutiveVictories, consecutivePoint);
  view->SetSearchButtonImage(isBattleTime);
  view->SetAlphaPartyEditButton(!isBattleTime);
}

std::string PvpController::SetRemainTime(TimeSpan span) {
  if (span.TotalSeconds() < 0) return "";
  if (span.Days() > 1) return Localize("あと{0}日", span.Days());
  if (span.Days() == 1) return Localize("あと{0}日{1}時間", span.Days(), span.Hours());
  if (span.Hours() >= 1) return Localize("あと{0}時間", span.Hours());
  if (span.Minutes() >= 1) return Localize("あと{0}分", span.Minutes());
  if (span.Seconds() >= 1) return Localize("あと{0}秒", span.Seconds());
  return "";
}

// A last victory long ago gives a span far below zero, which still compares as it should.
std::string PvpController::SetVictoryTime() {
  const TimeSpan span = myPvpData->lastVictoryTime.AddMinutes(60) - ServerTimeUtility::Now();
  isVictoryTime = span.TotalSeconds() > 0 && span.Hours() < 1;
  return Format("{0}:{1}", ToText(span.Minutes(), "D2"), ToText(span.Seconds(), "D2"));
}

void PvpController::OnClickPartyEdit() {
  if (!isOpenPvp) return Toast(kOutOfPeriod);
  TransitionPartySetting();
}

void PvpController::TransitionPartySetting() {
  const auto entity = MakeShared<PvpBattleEntity>();
  entity->PvpEVENT = 0;
  entity->InitParamType = "pvp";
  entity->pvpBattleDataId = pvpBattleId;
  entity->pvpDataId = pvpEntity->pvpDataId;
  entity->PlayerInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = userData->name,
                                                                       .level = userData->level,
                                                                       .userIconMstId = userData->userIconMstId,
                                                                       .symbolMstId = userData->symbolMstId});
  entity->isPartyEditFromTop = true;
  CardLogic::ResetCardFilter();
  GoNextScene(entity);
}

void PvpController::GoNextScene(const Shared<PvpBattleEntity>& entity) {
  if (isBattleTime) return Leave(SceneName::PvpParty, entity);
  Toast(kOutOfPeriod);
  StartRoutine(ReloadLater());
}

Routine PvpController::ReloadLater() {
  co_await RealSeconds(kReloadDelay);
  SceneLoader::Instance()->ReloadSamePage(SceneName::PvpTop, MakeShared<BaseInitialData>());
}

void PvpController::OnClickMoviePlay() {
  SceneCloseAnim(Unowned([] {
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Adv, MakeShared<TesselController::iParam>(CommonConst::PVP_MOVIE_ADV_ID, SceneName::PvpTop, nullptr,
                                                             nullptr, false));
  }));
}

void PvpController::OnClickShopButton() {
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_ARENA;
  shop->ItemMstId = CommonConst::ARENA_MEDAL_ITEM_ID;
  shop->ShopHeaderName = Localize("アリーナメダルで購入");
  Leave(SceneName::ShopList, shop);
}

void PvpController::Leave(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  SceneCloseAnim(Unowned([sceneName, data] {
    SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
