// The operations of QuestLogic that talk to the server.
#include "api/answer.h"
#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "api/retry_manager.h"
#include "base/format.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/player/recover_time_calc.h"
#include "data/save/save_entries.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/quest_friend_status.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_result_transition_data.h"

namespace Lumo {

namespace {

// The two failure paths of CheckForBattleParameter share this popup. They differ in the pattern
// that reason is put into and in the step passed as onClose.
void OpenStartFailure(const char* pattern, const std::string& reason, Callback<> onClose) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Format(pattern, reason),
                                        QuestUIMessage::QUEST_API_GO_BATTLE_ERROR_POPUP_TITLE, std::move(onClose));
}

// Called once the server has accepted the start and before onSuccess runs. The old result entity
// is read before it is replaced, because the new one takes its deck id and friend from it; a
// further repeat reads both from there again.
void PrepareBattle(int64_t questBattleDataId) {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  const Shared<QuestResultDataEntity> last = temp->QuestResultDataEntity;
  temp->questBattleDataId = questBattleDataId;
  temp->QuestResultDataEntity = MakeShared<QuestResultDataEntity>(last->DeckData->deckDataId, last->FriendData);
  BattleLocalSaveUtility::Instance()->SaveQuestPartyData();
  MdwSoundMng::Instance()->StopBgm(1.0f);
  QuestParameter::Instance()->questBattleDataId = questBattleDataId;
}

}  // namespace

// The chapter, stage and part left in TempDataManager by the last battle decide what is repeated,
// so they must still be set here. The screen stays busy from this point until a callback in
// CheckForBattleParameter releases it.
Routine QuestLogic::ChallengeQuestAgain(Callback<> onSuccess, Shared<QuestResultTransitionData> resultData,
                                        OnError onError) {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  temp->PartyEditOn = false;
  QuestScreen::SetBusy(true);
  const int cost = GetQuestUseAp(temp->SelectQuestMstId, temp->SelectQuestSceneMstId, temp->SelectQuestPartNum);
  // An item is used only if the setting allows it and the AP fall short: at a cost of 20, 19 AP
  // use one and 20 AP use none. Awaiting it keeps the start request from going out before the item
  // request has ended.
  if (PlayerMng::Instance()->AutoLapDataLsd.Value->IsAutoUseApItem && RecoverTimeCalc::recoverAp() < cost)
    co_await UseApRecoverItem();
  CheckForBattleParameter(onSuccess, resultData, onError);
}

Routine QuestLogic::UseApRecoverItem() {
  const auto answer = co_await Answer(UserApi::UseItem, &QuestScreen::Release, CommonConst::AP_ITEM_ID);
  // Without an answer the routine stops here instead of returning, so ChallengeQuestAgain does not
  // go on to the start request.
  if (!answer) co_await StopRoutine();
  if (!answer->isSuccess) AlertMessageManager::Instance()->Show(answer->error);
}

void QuestLogic::CheckForBattleParameter(const Callback<>& onSuccess,
                                         const Shared<QuestResultTransitionData>& resultData, const OnError& onError) {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  const int stageId = temp->SelectQuestSceneMstId;
  // Stage id and result are captured by value, as this runs from a popup or a later request, long
  // after the method has returned.
  const Callback<> backToStages = Unowned([stageId, resultData] {
    QuestScreen::Release();
    SceneLoader::Instance()->StartAddScene(SceneName::QuestSceneList,
                                           QuestTransitionLogic::CreateSceneTransitionData(stageId, resultData));
  });
  const auto onAnswer = Unowned([onSuccess, backToStages](const Shared<QuestToBattleDataRes>& res) {
    QuestScreen::Release();
    if (!res->isSuccess)
      return OpenStartFailure(QuestUIMessage::QUEST_API_GO_BATTLE_FAILURE_POPUP_CONTENTS, res->error, backToStages);
    PrepareBattle(res->questBattleDataId);
    onSuccess();
  });
  const auto onRefusal = Unowned([onError, backToStages](const Errors& errors) {
    QuestScreen::Release();
    // Only a first error with the unjust-data code is handled here; the rest goes to the caller's
    // onError. The empty test comes first because front() needs an element.
    if (errors.empty() || errors.front()->code != CommonConst::SERVER_ERROR_CODE_UNJUST_DATA) return onError(errors);
    // Closing this popup requests the progress list first and enters the stage list from that
    // request's callback.
    OpenStartFailure(QuestUIMessage::QUEST_API_GO_BATTLE_ON_ERROR_POPUP_CONTENTS, errors.front()->reason,
                     Unowned([backToStages] { QuestApi::GetQuestProgressDataList(Unowned(backToStages)); }));
  });
  const QuestResultDataEntity& last = *temp->QuestResultDataEntity;
  QuestApi::GoBattle(onAnswer, onRefusal, stageId, temp->SelectQuestPartNum, last.DeckData->deckDataId,
                     last.FriendData->fixedFriendMstId, last.FriendData->userId, last.FriendData->deckDataId,
                     temp->SelectQuestType);
}

Routine QuestLogic::GetQuestFriendsFromApi(int questSceneMstId, int partNum, int questType, OnFriends onSuccess,
                                           OnError onError) {
  const bool isHideFriend = QuestQuery::Stage(questSceneMstId)->isHideFriend;
  const auto answer = co_await Answer(QuestApi::GetQuestFriendDataList, kErrorsHere, &RetryManager::OfferRetry,
                                      questSceneMstId, partNum, questType);
  if (!answer) co_return onError(answer.errors);
  // On a stage with isHideFriend only fixed support helpers pass: of three helpers with one fixed,
  // the caller gets one. The list can therefore be empty although the request succeeded.
  onSuccess(seq::Where(answer->questFriendList, [&](const auto& helper) {
    return !isHideFriend || helper->friendStatus == FRIEND_FIXED_SUPPORT;
  }));
}

}  // namespace Lumo
