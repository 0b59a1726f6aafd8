// The regular arena's screen: its loading, the view's figures, the timers of each frame and the ways out.
#include "outgame/arena/pvp_controller.h"

#include <algorithm>
#include <cmath>

#include "api/answer.h"
#include "api/endpoints/pvp_api.h"
#include "api/endpoints/user_api.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "battle/mode/arena_kept_finish.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/pvp_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/arena_leave.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_view.h"
#include "outgame/scenario/tessel_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

constexpr char kOutOfPeriod[] = "バトル期間外です。";
// Seconds of real time between the toast and the reload in ReloadLater.
constexpr float kReloadDelay = 1;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

// Half away from zero, as the screen rounds its own rate.
float WinRate(int win, int lose) {
  // A player without battles has a rate of 0, which also avoids dividing by zero. One win and
  // seven losses make 12.5 and show as 13.
  if (win + lose == 0) return 0;
  return std::round(static_cast<float>(win) / static_cast<float>(win + lose) * 100.0f);
}

// The master rows are shared and never change, so both rules walk a copy in id order.
SharedList<PvpConsecutiveVictoryBonusMstRecord> BonusRows() {
  return seq::SortedBy(PvpConsecutiveVictoryBonusMstModelRepository::Instance()->allRecordList(),
                       [](const auto& row) { return row->pvpConsecutiveVictoryBonusMstId; });
}

// The type under which the party editor saves the regular arena's decks; AddAvatars finds the
// player's party by it.
constexpr char kDeckType[] = "pvp_2";

void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

// Goes from the player's card to its master row and from there to the serial row that names the
// model. A gap at any step gives null, which callers have to check.
Shared<CardSerialMstRecord> SerialOfCard(int64_t cardDataId) {
  const auto card = CardDataModelRepository::Instance()->GetCardDataById(cardDataId);
  const auto master = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
  return master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
}
}  // namespace

// The shortest streak that earns anything: the first row in id order with a bonus above 0, or 0
// when no row has one.
int PvpController::startBonusVictoryCount() {
  const auto rows = BonusRows();
  const auto first = seq::Find(rows, [](const auto& row) { return row->pointBonus > 0; });
  return first ? first->consecutiveVictories : 0;
}

// Takes the bonus of the last row the streak has reached. With rows of 2 wins for 5 points and 5
// wins for 10, a streak of 4 gives 5, and a streak of 1 gives 0.
int PvpController::GetpointVictory(int consecutiveVictories) {
  int bonus = 0;
  for (const auto& row : BonusRows()) {
    // Stopping at the first row out of reach is right only while the required victories rise with
    // the row ids.
    if (row->consecutiveVictories > consecutiveVictories) break;
    bonus = row->pointBonus;
  }
  return bonus;
}

// Needs the player's record and the values InitData works out before it: the streak bonus, the
// first bonus streak and the avatars. It copies them into the view's data in one go.
void PvpController::SetUI() {
  const auto& record = *standing.myPvpData;
  PvpView::ClassData data;
  data.iAreaP = record.point;
  data.iWinNum = record.win;
  data.iLoseNum = record.lose;
  data.iBattleNum = record.win + record.lose;
  // A player without a ranking entry is shown with 0.
  data.strRanking = myRanking ? FormatUtility::ToStringNumber(myRanking->rank) : "0";
  data.iWinContinue = record.consecutiveVictories;
  data.iWinNextBonus = standing.consecutivePoint;
  data.iStartBonusVictoryCount = iStartBonusVictoryCount;
  data.enumRank = static_cast<int>(PvPRankEntity::GetRankImage(record.rank));
  data.iRankNo = PvPRankEntity::RankNo(record.rank);
  data.fWinRange = WinRate(record.win, record.lose);
  data.limitedArenaSymbolType = record.limitedArenaSymbolType;
  data.dateWinContinueTime = record.lastVictoryTime;
  const auto ranks = PvpRankMstModelRepository::Instance();
  // Finds the rank whose rewards are shown as the next goal. S1 leads to M1 by name, and M1 has
  // nothing above it and looks up 0. Elsewhere the id one lower is taken as the higher rank, so id
  // 5 looks up 4; a new rank in the master has to keep that order.
  const int higher = record.rank == "S1"   ? ranks->GetByRankMstId("M1")
                     : record.rank == "M1" ? 0
                                           : ranks->GetByRankMstId(record.rank) - 1;
  data.nextRewardList = PvpRankRewardMstModelRepository::Instance()->GetListByPvpRankMstId(higher);
  view->SetUI(data);
  view->SetShopData(CommonConst::ARENA_MEDAL_ITEM_ID);
  view->StandParty(avatarDataList, Object());
}

void PvpController::OnFrame() {
  // LoadPvpData empties the record while it waits for the server, so frames during a load pass
  // without touching the view.
  if (!standing.myPvpData || !view) return;
  const std::string remain = SetRemainTime(remainTime - ServerTimeUtility::Now());
  // The remaining time decides whether battles are possible: an empty text means the term is over.
  // SetRemainTime must therefore never return an empty text while time is left that should count.
  standing.isBattleTime = !remain.empty();
  view->SetUIRemainTime(remain);
  // A reward already received replaces the countdown; otherwise the label shows the same remaining
  // time as the term.
  if (rewards.rewardDone) {
    view->SetUIRewardGetTime(true, Localize("受取り済み"));
  } else {
    view->SetUIRewardGetTime(false, remain);
  }
  const bool wasVictoryTime = isVictoryTime;
  const std::string window = SetVictoryTime();
  view->SetUIWInContinueTime(wasVictoryTime, window, standing.myPvpData->consecutiveVictories,
                             standing.consecutivePoint);
  view->SetSearchButtonImage(standing.isBattleTime);
  view->SetAlphaPartyEditButton(!standing.isBattleTime);
}

// Names the largest unit only, except that a single day also shows its hours. 2 days 23 hours
// reads as 2 days, 1 day 5 hours as both, and 59 minutes 30 seconds as 59 minutes.
std::string PvpController::SetRemainTime(TimeSpan span) {
  if (span.TotalSeconds() < 0) return "";
  if (span.Days() > 1) return Localize("あと{0}日", span.Days());
  if (span.Days() == 1) return Localize("あと{0}日{1}時間", span.Days(), span.Hours());
  if (span.Hours() >= 1) return Localize("あと{0}時間", span.Hours());
  if (span.Minutes() >= 1) return Localize("あと{0}分", span.Minutes());
  if (span.Seconds() >= 1) return Localize("あと{0}秒", span.Seconds());
  // Less than a full second left already counts as over, and OnFrame closes the battle time with
  // it.
  return "";
}

// A last victory long ago gives a span far below zero, which still compares as it should.
std::string PvpController::SetVictoryTime() {
  // A streak is kept for 60 minutes after the last victory: one won 20 minutes ago leaves 40:00.
  const TimeSpan span = standing.myPvpData->lastVictoryTime.AddMinutes(60) - ServerTimeUtility::Now();
  isVictoryTime = span.TotalSeconds() > 0 && span.Hours() < 1;
  return Format("{0}:{1}", ToText(span.Minutes(), "D2"), ToText(span.Seconds(), "D2"));
}

void PvpController::OnClickPartyEdit() {
  // This flag is the server's answer from the load. GoNextScene tests the clock's own flag
  // afterwards, as the term may have run out while the screen was open.
  if (!standing.isOpenPvp) return Toast(kOutOfPeriod);
  TransitionPartySetting();
}

// Opens the editor without an opponent: only the player's banner is filled, and isPartyEditFromTop
// tells the editor that it was not entered for a battle.
void PvpController::TransitionPartySetting() {
  const auto entity = MakeShared<PvpBattleEntity>();
  entity->PvpEVENT = 0;
  entity->InitParamType = "pvp";
  entity->pvpBattleDataId = matching.PvpBattleId();
  entity->pvpDataId = standing.pvpEntity->pvpDataId;
  entity->PlayerInfo = MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = userData->name,
                                                                       .level = userData->level,
                                                                       .userIconMstId = userData->userIconMstId,
                                                                       .symbolMstId = userData->symbolMstId});
  entity->isPartyEditFromTop = true;
  CardLogic::ResetCardFilter();
  GoNextScene(entity);
}

// The campaign is attached here, whatever the entity was made for, and the party editor passes it
// on to its slots.
void PvpController::GoNextScene(const Shared<PvpBattleEntity>& entity) {
  entity->ArenaCampaignData = campaign;
  if (standing.isBattleTime) return LeaveArenaScreen(*this, SceneName::PvpParty, entity);
  // The term ended while the screen was open: the player is told, and the screen reloads to show
  // the new state.
  Toast(kOutOfPeriod);
  StartRoutine(ReloadLater());
}

// The reload enters the same scene again, so Initialize fetches everything anew.
Routine PvpController::ReloadLater() {
  co_await RealSeconds(kReloadDelay);
  SceneLoader::Instance()->ReloadSamePage(SceneName::PvpTop, MakeShared<BaseInitialData>());
}

void PvpController::OnClickMoviePlay() {
  // The scene changes in the callback, after the closing animation. The film is told to return to
  // this screen.
  SceneCloseAnim(Unowned([] {
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Adv, MakeShared<TesselController::iParam>(CommonConst::PVP_MOVIE_ADV_ID, SceneName::PvpTop, nullptr,
                                                             nullptr, false));
  }));
}

// The arena's medal serves as both the currency of the shop list and the figure shown on this
// screen, hence the same item id as in SetUI.
void PvpController::OnClickShopButton() {
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_ARENA;
  shop->ItemMstId = CommonConst::ARENA_MEDAL_ITEM_ID;
  shop->ShopHeaderName = Localize("アリーナメダルで購入");
  LeaveArenaScreen(*this, SceneName::ShopList, shop);
}

void PvpController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::BP);
  HeaderFooterController::Instance()->SetExplainText(Localize("全国のプレイヤーと対戦することができます。"));
  BgmCallLogic::PlayBgmGuildSelect();
  SceneLoader::Instance()->AddBackScene(SceneName::PvpSelect, SceneName::PvpTop, nullptr);
  // A reload runs this again on the live screen: the loading before it must not go on beside the new one.
  if (initData) initData.Stop();
  // The user's data is fetched before the arena's, so the header and the later read of the user
  // repository see fresh values. The routine's handle is kept so that the next run can stop it.
  UserApi::GetUserData(Guard([this](const Shared<UserDataRes>&) {
    HeaderFooterController::Instance()->ReloadHeaderData();
    initData = StartRoutine(InitData());
  }));
}

// Loads one term and the player's record in it. InitData passes -1 at first and a definite term
// number when it needs the term before.
Routine PvpController::LoadPvpData(bool save, int pvpDataId) {
  // Emptied before the request, so that OnFrame does not go on drawing the old term beside the new
  // one.
  standing.pvpEntity = nullptr;
  standing.myPvpData = nullptr;
  const auto answer = co_await Answer(PvpApi::GetPvpUserData, kErrorsHere, save, pvpDataId);
  if (!answer) {
    OnShowErrorPopup(answer.errors);
    // InitData reads the results without a check, so it relies on this stop ending the whole load,
    // not just this step.
    co_await StopRoutine();
  }
  standing.pvpEntity = answer->PvpData;
  standing.myPvpData = answer->PvpUserData;
  myRanking = answer->RankingData;
  campaign = answer->PvpCampaignData;
  // Without the term and the player's record there is nothing to show.
  if (!standing.pvpEntity || !standing.myPvpData) co_await StopRoutine();
}

// Loads in a fixed order, since each step uses earlier results, and shows the screen only at the
// end. A refused answer ends it on the way, before SetUI.
Routine PvpController::InitData() {
  // A battle whose finish the server has not taken yet is recorded first, so that the standing shows how it ended.
  co_await ArenaKeptFinish::SendRegularAgain();
  co_await LoadPvpData(true, -1);
  userData = UserDataModelRepository::Instance()->GetUserData();
  // Done before the second LoadPvpData below, so the figures come from the deck recorded in the
  // first answer. The bundles can be loaded only once the list names them.
  AddAvatars();
  co_await ArenaPartyStands::LoadBundles(avatarDataList);

  const auto open = co_await Answer(PvpApi::IsOpenPvp);
  if (!open) co_await StopRoutine();
  standing.isOpenPvp = open->isPvpOpen;
  // Between a term's close and its end the arena shows the term before, whose ranking is final.
  if (!standing.isOpenPvp && (standing.pvpEntity->closeTime - ServerTimeUtility::Now()).TotalSeconds() > 0)
    co_await LoadPvpData(false, standing.pvpEntity->pvpDataId - 1);

  // Worked out after the term is settled, so the bonus belongs to the streak that is shown.
  standing.consecutivePoint = GetpointVictory(standing.myPvpData->consecutiveVictories);
  iStartBonusVictoryCount = startBonusVictoryCount();
  // Opponents are sought only in an open term.
  if (standing.isOpenPvp) matching.PvpMatch(false);
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("第{0}回 闘技場", standing.pvpEntity->pvpDataId));
  // A point in time, not a span: OnFrame subtracts the server's clock from it each frame.
  remainTime = standing.pvpEntity->closeTime;
  // The reward of any finished term that waits is offered, not only the term's just before: a player away for a
  // whole term would otherwise see it as received, and never have it.
  rewards.rewardDone = standing.myPvpData->rewardPvpDataId == 0;
  // The view is filled before the opening animation, and the loading sign goes last.
  SetUI();
  SceneOpenAnim();
  SetMiniLoading(false);
}

// One figure per filled slot of the chosen arena party, then the ex card's. The list starts empty on every load.
void PvpController::AddAvatars() {
  avatarDataList.clear();
  const auto decks = DeckDataModelRepository::Instance()->GetListByType(kDeckType);
  // The record names the deck by data id. If no arena deck has that id, the list stays empty and
  // no figures stand.
  const auto deck =
      seq::Find(decks, [&](const auto& row) { return row->deckDataId == standing.myPvpData->mainDeckDataId; });
  if (!deck) return;
  for (const auto& card : DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(deck->deckDataId)) {
    // A slot can hold several cards; the one with index 1 stands for it.
    if (card->cardIndex != 1) continue;
    AvatarData avatar;
    // A card id of 0, or a card without master rows, leaves the asset names empty, yet the entry
    // is still added, so the figures after it keep their places.
    if (const auto serial = card->cardDataId != 0 ? SerialOfCard(card->cardDataId) : nullptr) {
      avatar.unitAsset = serial->prefabName;
      avatar.materialAsset = serial->materialName;
    }
    avatarDataList.push_back(avatar);
  }
  const auto ex = ExUserDeckDataModelRepository::Instance()->GetDataByDeckDataId(deck->deckDataId, 0, kDeckType);
  // Only the first ex card is shown, and 0 means that none is set.
  if (!ex || ex->cardMstId_1 == 0) return;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(ex->cardMstId_1);
  const auto serial = master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
  // Unlike the slots above, an ex card without a serial row adds no entry at all. The true sets
  // the entry's third field, which the slot figures leave at its default.
  if (serial) avatarDataList.push_back({serial->prefabName, serial->materialName, true});
}

}  // namespace Lumo
