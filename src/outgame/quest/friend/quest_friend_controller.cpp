/*
 * Runs the choice of a helper, for a quest or for a world boss, depending on which of two
 * parameters Initialize receives. The candidates come from the server, become rows in
 * FriendViewDataList, are ranked, and for quests get their event bonuses; only then are they
 * filtered by tab, sorted and shown. Changes of tab work on the stored rows without a new request.
 * A chosen helper is packed with the battle's parameters and handed to the matching party scene.
 */
#include "outgame/quest/friend/quest_friend_controller.h"

#include "api/endpoints/friend_api.h"
#include "api/endpoints/world_boss_api.h"
#include "api/retry_manager.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/event_repositories.h"
#include "outgame/quest/parts/quest_detail_popup_view.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestFriendController2::Initialize(const Shared<BaseInitialData>& data) {
  if (data && data->InitParamType == "worldBoss") {
    WorldBossParam = data.As<WorldBossFriendTransitionData>();
  } else {
    // Any other data is taken to be for a quest. If neither parameter results, the check below
    // sends the player Home, so the code after it can count on having one of them.
    QuestParam = data.As<QuestFriendTransitionData>();
  }
  if (!WorldBossParam && !QuestParam)
    return SceneLoader::Instance()->StartChangeScene(SceneName::Home, MakeShared<BaseInitialData>());

  friendListView->SetActiveQuestInfo(QuestParam != nullptr);
  friendListView->SetActiveHexaText(QuestType() == Kind::TYPE_HEXA);
  // Init comes before the sort is read, because the name in the next line depends on the popup's
  // current index.
  questFriendPopupFilter->Init(QuestType());
  friendListView->sortCategoryText->SetText(QuestFriendSort::NameOf(questFriendPopupFilter->GetSortIndex()));
  if (QuestParam) {
    BgmCallLogic::PlayQuestSceneBgm(QuestType());
    StartRoutine(SetQuestInfoData());
  } else {
    BgmCallLogic::PlayBgmGuildSelect();
  }
  QuestScreen::SetHeader(Localize("フレンド選択"),
                         Localize(QuestParam ? "バトルに連れていくフレンドを選択してください。"
                                             : "バトルに連れていくプレイヤーを選択してください。"));
  // The tutorial waits until the rows are on screen; if the request fails it is not offered.
  GetQuestFriendList(Guard([this] { tutorial->PlayIfDue(); }));
}

Routine QuestFriendController2::SetQuestInfoData() {
  questInfo->SetUI(QuestStageDetailLogic::GetQuestDetailPopupData(QuestParam->QuestSceneMstId, QuestParam->QuestPartNum,
                                                                  QuestParam->QuestMstId));
  // The texts are filled in above without waiting; the popup's images follow once the queued ones
  // have loaded.
  co_await QuestScreen::LoadQueuedImages();
  questInfo->LoadImageLoader();
}

void QuestFriendController2::GetQuestFriendList(Callback<> onShown) {
  const auto onAnswer = Guard([this, onShown](const SharedList<QuestFriendListDataRecord>& candidates) {
    // The rows are put in place before the opening animation, so the page does not open on an
    // empty list and then fill.
    ShowCandidates(candidates);
    SceneOpenAnim();
    QuestScreen::Release();
    onShown();
  });
  // The page opens even without a list, to offer the way back and the reload button.
  const auto onError = Guard([this] {
    SceneOpenAnim();
    QuestScreen::Release();
  });
  // Both handlers above end this state with Release. A new way out of the request has to do the
  // same, or the page stays busy.
  QuestScreen::SetBusy(true);
  if (QuestParam) {
    StartRoutine(QuestLogic::GetQuestFriendsFromApi(QuestParam->QuestSceneMstId, QuestParam->QuestPartNum, QuestType(),
                                                    onAnswer, onError));
    return;
  }
  // The boss answer wraps its list in a larger record, so a small adapter takes the list out and
  // passes it to the handler that OnFriends makes from onAnswer.
  WorldBossApi::GetWorldBossFriendDataList(
      WorldBossParam->worldBossMstId,
      Guard([show = QuestLogic::OnFriends(onAnswer)](const Shared<WorldBossFriendDataRes>& res) {
        show(res->worldBossFriendList);
      }),
      onError, &RetryManager::OfferRetry);
}

void QuestFriendController2::ShowCandidates(const SharedList<QuestFriendListDataRecord>& candidates) {
  FriendViewDataList = seq::Select(candidates, QuestFriendData::Of);
  // Ranks the whole list before any tab filter, since the places for strangers are counted over
  // all candidates. The sort reads the rank, so this must come first.
  QuestFriendSort::Rank(FriendViewDataList);
  if (QuestParam) {
    // Done before sorting, because the bonus sort adds up values held on the cards.
    for (const auto& row : FriendViewDataList) AddEventBonuses(*row);
  }
  SortAndFilterView();
}

void QuestFriendController2::AddEventBonuses(QuestFriendData& row) const {
  const auto effectsOf = [this](const CardDetailParamEntity& card) {
    return EventSpecialEffectMstModelRepository::Instance()->GetListByCardMstIdAndEventTypeAndEventMstId(
        card.cardMstId, CommonConst::EVENT_SPECIAL_EFFECT_QUEST, QuestParam->QuestMstId);
  };
  // Relies on the leader card that QuestFriendData::Of stores in the record. The leader's effects
  // are looked up for every quest, even where the cards below are skipped.
  row.eventSpecialEffectMstRecords = effectsOf(*row.Entity->cardDetail);
  // Prologue stages, quests without a chapter id and the hexa type give the single cards no event
  // effects.
  if (QuestQuery::Stage(QuestParam->QuestSceneMstId)->isPrologue || QuestParam->QuestMstId == 0 ||
      QuestType() == Kind::TYPE_HEXA)
    return;
  for (const auto& card : row.listCardParam) {
    card->lstEventEffect = effectsOf(*card);
    card->eventEffectFlg = !card->lstEventEffect.empty();
    card->SetEventEffectValue(card->lstEventEffect);
  }
}

void QuestFriendController2::SortAndFilterView() {
  const int sortId = questFriendPopupFilter->GetSortIndex();
  const auto isOnTab = [this](const auto& row) {
    // Tab 0 lets every row through; tab 3 keeps the rows whose gear has attribute number 3.
    return SelectedTabNo == 0 || static_cast<int>(row->GetGear()->attribute) == SelectedTabNo;
  };
  friendListView->sortCategoryText->SetText(QuestFriendSort::NameOf(sortId));
  // Filters first and then sorts a separate list, so FriendViewDataList keeps all rows for the
  // next tab.
  friendListView->InitLoop(QuestFriendSort::SortData(sortId, seq::Where(FriendViewDataList, isOnTab)));
}

void QuestFriendController2::ChangeTab(int tabNo) {
  // A tap on the current tab makes no sound and does not rebuild the list.
  if (tabNo == SelectedTabNo) return;
  QuestScreen::PlaySe("se_menu_tap");
  SelectedTabNo = tabNo;
  SortAndFilterView();
}

void QuestFriendController2::OnClickReloadButton() { GetQuestFriendList(nullptr); }

void QuestFriendController2::OnClickFilter() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, questFriendPopupFilter->Object());
}

void QuestFriendController2::OnClickQuestInfo() { questInfo->Open(); }

void QuestFriendController2::FavoriteRequest(const Shared<QuestFriendData>& row) {
  // The id and the old mark are copied now: the mark is flipped before the answer arrives, and a
  // reload may have replaced the rows by then.
  const int playerId = row->iPlayerId;
  const bool wasFavorite = row->isFavorite;
  const auto onAnswer = Guard([=, this](const Shared<FriendFavoriteRes>& res) {
    QuestScreen::SetSpinner(false);
    if (res->isSuccess)
      return QuestScreen::Toast(
          Localize(wasFavorite ? "「お気に入り」の設定を解除しました。" : "「お気に入り」に設定しました。"));
    // Puts back the remembered value instead of flipping again, so the undo does not depend on
    // what the row shows now.
    SetFavorite(playerId, wasFavorite);
    QuestScreen::Toast(res->error);
  });
  const auto onError = Guard([=, this] {
    QuestScreen::SetSpinner(false);
    SetFavorite(playerId, wasFavorite);
  });
  QuestScreen::SetSpinner(true);
  SetFavorite(playerId, !wasFavorite);
  (wasFavorite ? FriendApi::RemoveFavorite : FriendApi::RequestFavorite)(onAnswer, onError, playerId);
}

void QuestFriendController2::SetFavorite(int playerId, bool isFavorite) {
  // Looks the player up in the present list, so a late answer also finds the row made by a reload.
  // If the player is no longer there, no mark changes. The rows are not sorted again here,
  // although favourites sort higher.
  for (const auto& row : FriendViewDataList) {
    if (row->iPlayerId == playerId) row->isFavorite = isFavorite;
  }
  friendListView->Redraw();
}

void QuestFriendController2::GoNextStep(const Shared<QuestFriendData>& row) {
  QuestParam ? GoToQuestParty(*row) : GoToWorldBossParty(*row);
}

void QuestFriendController2::GoToWorldBossParty(const QuestFriendData& row) {
  const auto data = MakeShared<WorldBossPartyTransitionData>();
  data->InitParamType = "WorldBossFriendController";
  data->RecOpenData = WorldBossParam->RecOpenData;
  data->WorldBossMstId = WorldBossParam->worldBossMstId;
  data->AdvantageAttributeList = WorldBossParam->AdvantageAttributeList;
  data->UseStamina = WorldBossParam->UseStamina;
  data->FriendUserId = row.iPlayerId;
  // This is the server's record with the leader's cardDetail added to it, so the party scene
  // receives both.
  data->FriendRecord = row.Entity;
  LeaveForParty(SceneName::WorldBossParty, data);
}

void QuestFriendController2::GoToQuestParty(const QuestFriendData& row) {
  const auto data = MakeShared<QuestPartyTransitionData>();
  data->InitParamType = "QuestFriendController";
  data->QuestType = QuestType();
  data->QuestMstId = QuestParam->QuestMstId;
  data->QuestSceneMstId = QuestParam->QuestSceneMstId;
  data->QuestPartNum = QuestParam->QuestPartNum;
  data->FriendUserId = row.iPlayerId;
  data->FriendRecord = row.Entity;
  // The hexa party leaves here, without the clear state and the missions that the other quest
  // parties get.
  if (QuestType() == Kind::TYPE_HEXA) return LeaveForParty(SceneName::HexaQuestParty, data);

  data->IsQuestClear = QuestParam->IsQuestClear;
  data->QuestMissions = QuestParam->QuestMissions;
  const auto chapter = QuestQuery::Chapter(data->QuestMstId);
  // The type in the chapter's master data decides here, not the type that the page was opened
  // with. A chapter that is not found counts as having no conditions and goes to the normal party.
  const bool hasConditions = chapter && chapter->questType == Kind::TYPE_CONDITIONS;
  if (hasConditions) data->QuestType = Kind::TYPE_CONDITIONS;
  LeaveForParty(hasConditions ? SceneName::ConditionsQuestParty : SceneName::QuestParty, data);
}

void QuestFriendController2::LeaveForParty(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  // Both kinds of party pass through here, so a card filter set earlier is reset whichever scene
  // comes next.
  CardLogic::ResetCardFilter();
  QuestScreen::Leave(*this, sceneName, data);
}

}  // namespace Lumo
