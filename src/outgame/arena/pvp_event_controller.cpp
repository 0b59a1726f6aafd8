#include "outgame/arena/pvp_event_controller.h"

#include <cmath>

#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/user_api.h"
#include "api/records/limited_arena_records.h"
#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/party_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/arena/challenge_cup_point_logic.h"
#include "outgame/arena/challenge_cup_rank_list_view.h"
#include "outgame/arena/challenge_cup_reward_list_view.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/quest_party_singleton.h"
#include "outgame/party/rules/party_challenge_cup_logic.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "outgame/shop/shop_transition_data.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/format/format_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr char kOutOfBattlePeriod[] = "バトル期間外です。";
constexpr float kReloadDelay = 1;
constexpr int kStreakWindowMinutes = CommonConst::PVP_CONSECUTIVE_WIN_LIMIT_MINUTES;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }
void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }
Ref<QuestPartySingleton> Party() { return QuestPartySingleton::Instance(); }

Shared<CardSerialMstRecord> SerialOfCardMst(int cardMstId) {
  const auto master = CardMstModelRepository::Instance()->GetByCardId(cardMstId);
  return master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
}

Shared<PvpBattleUserInfo> BannerOf(const UserDataRecord& user, int point) {
  return MakeShared<PvpBattleUserInfo>(PvpBattleUserInfo{.name = user.name,
                                                         .rank = "S1",
                                                         .level = user.level,
                                                         .point = point,
                                                         .userIconMstId = user.userIconMstId,
                                                         .symbolMstId = user.symbolMstId});
}

bool IsLimitedArenaEntry(const Shared<BaseInitialData>& data) {
  const auto limited = data.As<LimitedArenaTransitionData>();
  return limited && limited->InitParamType == PvpUtility::InitParamLimitedArena;
}

}  // namespace

void PvpEventController::Initialize(const Shared<BaseInitialData>& data) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetPointActive(HeaderView::PtName::FP);
  header->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpArenaBattle());
  header->SetExplainText(
      Localize("対戦には" + std::string(CommonConst::FP_NAME) + "が必要です。ランキング上位を目指しましょう。"));
  BgmCallLogic::PlayBgmArenaSelect();
  SceneLoader::Instance()->AddBackScene(SceneName::PvpSelect, SceneName::PvpEventTop, nullptr);
  // A reload runs this again on the live screen: the routines of the entry before must not go on beside the new ones.
  if (loading) loading.Stop();
  if (confirming) confirming.Stop();
  if (IsLimitedArenaEntry(data)) {
    Party()->pageMode = PageMode::LimtedArena;
    limitedArenaMstRecord = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
    limitedArenaMstId = limitedArenaMstRecord ? limitedArenaMstRecord->limitedArenaMstId : 0;
    header->SetExplainText(Localize("対戦相手は自動で抽選されます。"));
    header->SetPointHidden();
    view->SetViewMode(false);
    loading = StartRoutine(LimitedArenaLoading());
    return;
  }
  Party()->pageMode = PageMode::ChallengeCup;
  view->SetViewMode(true);
  UserApi::GetUserData(Guard([this](const Shared<UserDataRes>&) {
    HeaderFooterController::Instance()->ReloadHeaderData();
    loading = StartRoutine(ChallengeCupLoading());
  }));
}

// The cup.

Routine PvpEventController::ChallengeCupLoading() {
  challengeCupMstRecord = nullptr;
  const auto event = co_await Answer(ChallengeCupApi::GetEventData, kErrorsHere, -1);
  if (!event) {
    OnShowErrorPopup(event.errors);
    co_await StopRoutine();
  }
  challengeCupMstRecord = event->ChallengeCupMst;
  challengeCupUserSeasonData = event->ChallengeCupUserSeasonData;
  challengeCupUserData = event->ChallengeCupUserData;
  challengeCupRankingData = event->RankingData;
  myRank = event->RankingData ? event->RankingData->rank : 0;
  // The screen needs the running cup; an answer without one leaves nothing to show.
  if (!challengeCupMstRecord || !challengeCupUserSeasonData) {
    SetMiniLoading(false);
    Toast("闘技場は開催されていません。");
    SceneLoader::Instance()->StartChangeScene(SceneName::PvpSelect, MakeShared<BaseInitialData>());
    co_return;
  }
  ChallengeCupEventId = challengeCupMstRecord->challengeCupMstId;
  remainTime = challengeCupMstRecord->closeTime;
  remainBattleTime = challengeCupMstRecord->closeBattleTime;
  isOpenPvpEvent = (remainBattleTime - ServerTimeUtility::Now()).TotalSeconds() > 0;

  const auto decks =
      co_await Answer<ChallengeCupDeckDataListRes>(ChallengeCupApi::GetDeckData, kErrorsHere, ChallengeCupEventId);
  if (!decks) {
    OnShowErrorPopup(decks.errors);
    co_await StopRoutine();
  }
  const int mainDeckDataId = challengeCupUserSeasonData->mainDeckDataId;
  if (mainDeckDataId == 0) co_return TransitionPartyEdit();
  const auto main = seq::Find(decks->contentList,
                              [&](const auto& content) { return content->DeckData->deckDataId == mainDeckDataId; });
  partyDataEntity = MakeShared<PartyDataEntity>();
  deckCardData.clear();
  if (main) {
    SharedList<DeckCardDataRecord> cards;
    for (const auto& card : main->DeckCardDataList) {
      cards.push_back(MakeShared<DeckCardDataRecord>(DeckCardDataRecord{.deckCardDataId = card->deckCardDataId,
                                                                        .deckDataId = card->deckDataId,
                                                                        .deckUnitDataId = card->deckUnitDataId,
                                                                        .deckIndex = card->deckIndex,
                                                                        .cardIndex = card->cardIndex,
                                                                        .userId = card->userId,
                                                                        .cardDataId = card->cardDataId,
                                                                        .cardMstId = card->cardMstId}));
    }
    deckCardData = cards;
    partyDataEntity->CreateDeckData(main->DeckData->deckIndex, main->DeckData, cards, main->DeckUnitDataList);
  }

  HeaderFooterController::Instance()->SetHeaderTextName(Localize("第{0}回 闘技場", ChallengeCupEventId));
  view->SetActiveRuleButton(!PartyChallengeCupLogic(ChallengeCupEventId).RuleList().empty());
  BuildAvatars();
  co_await ArenaPartyStands::LoadBundles(avatarDataList);

  const auto& season = *challengeCupUserSeasonData;
  consecutivePoint = ChallengeCupPointLogic::GetConsecutiveBonusPoint(season.consecutiveVictories);
  iStartBonusVictoryCount = PvpEventController::StartBonusVictoryCount();
  rewardDone = !(challengeCupUserData && challengeCupUserData->rewardChallengeCupMstId == season.challengeCupMstId);
  const int lastPlace = ChallengeCupRankingMstModelRepository::Instance()->GetRewardNotRanking();
  isNotRanking = !(season.afterRanking == 0 || season.afterRanking > lastPlace);
  SetUI();
  SceneOpenAnim();
  SetMiniLoading(false);
}

// The bonus rows are sorted in place by id; the first with a bonus names the streak from which bonuses start.
int PvpEventController::StartBonusVictoryCount() {
  const auto rows = ChallengeCupConsecutiveVictoryBonusMstModelRepository::Instance();
  rows->SortByMstId();
  const auto first = seq::Find(rows->allRecordList(), [](const auto& row) { return row->pointBonus > 0; });
  return first ? first->consecutiveVictories : 0;
}

// One figure per character of the main party, in deck order, then the support member's. Both lists start empty on
// every load, so that a reload shows each figure and icon once.
void PvpEventController::BuildAvatars() {
  avatarDataList.clear();
  deckGearCardDataList.clear();
  for (const auto& card : deckCardData) {
    if (card->cardIndex != 1) continue;
    AvatarData avatar;
    const auto owned =
        card->cardDataId != 0 ? CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId) : nullptr;
    if (owned) {
      if (const auto serial = SerialOfCardMst(owned->cardMstId)) {
        avatar.unitAsset = serial->prefabName;
        avatar.materialAsset = serial->materialName;
      }
      deckGearCardDataList.push_back(owned);
    }
    avatarDataList.push_back(avatar);
  }
  const auto& exCards = partyDataEntity->exCardEntityList;
  if (!exCards.empty() && exCards.front() && exCards.front()->cardMstId != 0) {
    if (const auto serial = SerialOfCardMst(exCards.front()->cardMstId))
      avatarDataList.push_back({serial->prefabName, serial->materialName, true});
  }
}

void PvpEventController::SetUI() {
  const auto& season = *challengeCupUserSeasonData;
  PvpEventView::ClassData data;
  data.iAreaP = season.point;
  data.iAccumulationP = season.accumulationPoint;
  data.iWinNum = season.win;
  data.iLoseNum = season.lose;
  data.iBattleNum = season.win + season.lose;
  data.strRankName = PvpRankLogic::GetRankName(season);
  data.strRanking = FormatUtility::ToStringNumber(myRank);
  data.iWinContinue = season.consecutiveVictories;
  data.iWinNextBonus = consecutivePoint;
  data.iStartBonusVictoryCount = iStartBonusVictoryCount;
  data.dateWinContinueTime = season.lastVictoryTime;
  data.fWinRange = static_cast<float>(PvpViewDataLogic::WinRate(season.win, season.lose));
  const int next =
      ChallengeCupPointAchievementMstModelRepository::Instance()->GetNextAchievedPointId(season.accumulationPoint);
  data.nextRewardList =
      ChallengeCupPointAchievementRewardMstModelRepository::Instance()->GetRewardListByMstId(next).value_or(
          SharedList<ChallengeCupPointAchievementRewardMstRecord>{});
  view->SetUI(data);
  view->SetShopData(challengeCupMstRecord->battleRewardItemMstId);
  view->StandParty(avatarDataList, Object());
}

void PvpEventController::OnFrame() {
  const DateTime now = ServerTimeUtility::Now();
  if (challengeCupUserSeasonData && challengeCupMstRecord && Party()->pageMode == PageMode::ChallengeCup) {
    const TimeSpan ts = remainTime - now;
    const TimeSpan battleTs = remainBattleTime - now;
    isOpenPvpEvent = battleTs.TotalSeconds() > 0;
    view->SetUIRewardGetTime(rewardDone, rewardDone ? Localize("受取り済み") : SetRemainTime(ts));
    const std::string window = SetVictoryTime();
    view->SetUIWInContinueTime(isVictoryTime, window, challengeCupUserSeasonData->consecutiveVictories,
                               consecutivePoint);
    view->SetUIRemainTime(SetRemainTime(battleTs));
    view->SetSearchButtonImage(isOpenPvpEvent);
  }
  if (limitedArenaTopRes && limitedArenaUserSeasonDataRecord && limitedArenaMstRecord) {
    if (now <= limitedArenaMstRecord->closeBattleTime)
      view->SetLimitedArenaRemainTime(SetRemainTime(limitedArenaBattleRemainTime - now));
    if (limitedArenaTopRes->isReceiveRewardTime && now <= limitedArenaRemainTime) {
      if (limitedArenaUserSeasonDataRecord->limitedArenaRankingMstId < 1 || isReceivedLimitedArenaReward) {
        view->SetLimitedArenaRewardButton(false, true, Localize("受取り済み"));
      } else {
        view->SetLimitedArenaRewardButton(true, true, SetRemainTime(limitedArenaRemainTime - now));
      }
    } else {
      view->SetLimitedArenaRewardButton(false, false, "");
    }
  }
}

// The same words as the regular arena's.
std::string PvpEventController::SetRemainTime(TimeSpan span) { return PvpController::SetRemainTime(span); }

std::string PvpEventController::SetVictoryTime() {
  const TimeSpan span =
      challengeCupUserSeasonData->lastVictoryTime.AddMinutes(kStreakWindowMinutes) - ServerTimeUtility::Now();
  isVictoryTime = span.TotalSeconds() > 0;
  return Format("{0}:{1}:{2}", ToText(span.Hours(), "D2"), ToText(span.Minutes(), "D2"), ToText(span.Seconds(), "D2"));
}

void PvpEventController::ShowRank() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, rankListView->Object(), Localize("ランキング"));
  rankListView->Initialize(ChallengeCupEventId);
}

void PvpEventController::ShowRewardList() {
  rewardListView->UserAccPoint = challengeCupUserSeasonData ? challengeCupUserSeasonData->accumulationPoint : 0;
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, rewardListView->Object(), "");
  rewardListView->StartSelectedTabUI();
}

void PvpEventController::ShowRulePopup() {
  PopupRuleView::ClassData data;
  PartyChallengeCupLogic(ChallengeCupEventId).SetRuleViewClassData(data);
  popupRuleView->SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupRuleView->Object(), "");
}

void PvpEventController::OnClickShopButton() {
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_ARENA;
  shop->ItemMstId = challengeCupMstRecord ? challengeCupMstRecord->battleRewardItemMstId : 0;
  Leave(SceneName::ShopList, shop);
}

void PvpEventController::TransitionPartySetting() {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  const auto entity = MakeShared<ChallengeCupBattleEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::ChallengeCup);
  entity->InitParamType = "ChallengeCup";
  entity->challengeCupBattleDataId = challengeBattleId;
  entity->challengeCupMstId = ChallengeCupEventId;
  entity->PlayerInfo = BannerOf(*user, 0);
  entity->isPartyEditFromTop = true;
  entity->battleData = battleData;
  CardLogic::ResetCardFilter();
  GoNextScene(entity);
}

// Without a main party the player builds one first.
void PvpEventController::TransitionPartyEdit() {
  SetMiniLoading(false);
  const auto entity = MakeShared<ChallengeCupBattleEntity>();
  entity->PvpEVENT = static_cast<int>(PvpUtility::PvpEventType::ChallengeCup);
  entity->InitParamType = "ChallengeCup";
  entity->challengeCupMstId = ChallengeCupEventId;
  entity->isPartyEditFromTop = true;
  entity->IsForceTransitionEdit = true;
  Leave(SceneName::PvpParty, entity);
}

void PvpEventController::GoNextScene(const Shared<ChallengeCupBattleEntity>& entity) {
  if (ChallengeCupMstModelRepository::Instance()->IsEventDo() !=
      ChallengeCupMstModelRepository::EVENT_TYPE::BATTLE_CLOSE)
    return Leave(SceneName::PvpParty, entity);
  SetMiniLoading(false);
  Toast(kOutOfBattlePeriod);
  StartRoutine(ReloadLater());
}

Routine PvpEventController::ReloadLater() {
  co_await RealSeconds(kReloadDelay);
  SceneLoader::Instance()->ReloadSamePage(SceneName::PvpEventTop, MakeShared<BaseInitialData>());
}

void PvpEventController::ShowAlertPopup(const std::string& message) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(message), Localize("確認"));
}

void PvpEventController::Leave(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  SceneCloseAnim(Unowned([sceneName, data] {
    SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

}  // namespace Lumo
