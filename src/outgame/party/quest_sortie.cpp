/*
 * Takes the party into a quest battle and handles the ways this can fail. TakeQuest stores the
 * stage and the friend, and must run before CheckForBattleParameter, which sends them to the
 * server with the chosen deck. The answer leads to EnterBattle, which saves what the battle needs
 * and closes the screen, or to LeaveRefused, which returns to the stage list. A call that fails
 * either reloads the quest progress or goes to the caller's own handler. All of these paths
 * release the screen's busy state.
 */
#include "outgame/party/quest_sortie.h"

#include "api/endpoints/quest_api.h"
#include "api/records/quest_records.h"
#include "battle/core/battle_loading.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "battle/unit/unit_bundles.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/quest_part_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/save/save_entries.h"
#include "data/save/temp_data_manager.h"
#include "engine/scene/scenes.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

void ShowError(const std::string& text, Callback<> onClose) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, text, Localize("エラー"), std::move(onClose));
}

// The quest type comes from the temp data, whatever the caller left in data. The page-back history
// is removed, so going back doesn't lead to the party screen.
void LeaveFor(const std::string& sceneName, const Shared<QuestTransitionData>& data) {
  PartyScreen::SetBusy(false);
  data->QuestType = TempDataManager::Instance()->SelectQuestType;
  SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(sceneName, data);
}

}  // namespace

// Static and without use of its second parameter, so it can be handed to the story scene as a
// plain callback that outlives this object.
void QuestSortie::NextSceneAction(const std::string& nextScene, const Shared<BaseInitialData>&) {
  Scenes::Load(nextScene);
}

// Without a quest the earlier values stay. A quest that is given must carry a friend record, since
// its user id is read at once.
void QuestSortie::TakeQuest(const Shared<QuestPartyTransitionData>& quest) {
  if (!quest) return;
  QuestType = quest->QuestType;
  QuestMstId = quest->QuestMstId;
  QuestSceneMstId = quest->QuestSceneMstId;
  QuestPartNum = quest->QuestPartNum;
  friendDataRecord = quest->FriendRecord;
  FriendUserId = friendDataRecord->userId;
}

int QuestSortie::getBattleStamina() const {
  const auto part = QuestPartMstModelRepository::Instance()->GetByMstIdAndPartNum(QuestSceneMstId, QuestPartNum);
  // An unknown stage or part costs 0 instead of failing.
  return part ? QuestCampaignLogic::CalcCampaignStamina(QuestMstId, part->stamina) : 0;
}

EnemyAttributeLogic QuestSortie::Enemies(int partNum) const {
  if (QuestSceneMstId == 0) return {};
  return QuestEnemyAttributeLogic(QuestSceneMstId, partNum);
}

namespace {

// The members' figures and materials, with the common material and the state icons: what the battle will load first
// for the party, each as the kind it lists it under. Its enemies, cut-ins and backgrounds come with its record.
void LoadPartyBundlesAhead(int deckDataId) {
  std::vector<std::string> materials, figures;
  for (const auto& slot : DeckCardDataModelRepository::Instance()->GetCardByDeckDataId(deckDataId)) {
    if (slot->cardIndex != CommonConst::CARDINDEX_GEAR) continue;
    const auto card = CardDataModelRepository::Instance()->GetCardDataById(slot->cardDataId);
    // Each lookup passes on a null from the one before, so a slot without a card, or a card
    // without master data, is skipped and the other members still load.
    const auto master = card ? CardMstModelRepository::Instance()->GetByCardId(card->cardMstId) : nullptr;
    const auto serial = master ? CardSerialMstModelRepository::Instance()->GetBySerial(master->serial) : nullptr;
    if (!serial) continue;
    UnitBundles::AddName(materials, serial->materialName);
    UnitBundles::AddName(figures, serial->prefabName);
  }
  using Kind = AssetBundleLoader::BundleDataType;
  BattleLoading::LoadAhead({{BattleLoading::kCommonMaterials, Kind::Material},
                            {std::move(materials), Kind::Material},
                            {std::move(figures), Kind::Unit},
                            {BattleLoading::kIcons, Kind::Icon}});
}

}  // namespace

// The party's bundles load during the call and the screen's closing.
Routine QuestSortie::CheckForBattleParameter(Ref<BaseController> screen, Battle battle) {
  LoadPartyBundlesAhead(battle.deckDataId);
  co_await NextFrame();
  // Both handlers keep their own copy of battle, because this routine ends right after sending the
  // call and its parameters end with it.
  const auto onAnswer = screen->Guard([this, screen, battle](const Shared<QuestToBattleDataRes>& res) {
    res->isSuccess ? EnterBattle(*screen, battle, res->questBattleDataId) : LeaveRefused(res->error);
  });
  const auto onError = screen->Guard([battle](const Errors& errors) {
    PartyScreen::SetBusy(false);
    // The list is tested before its first entry is read. That first error alone decides: the code
    // for unjust data reloads the progress, and anything else, an empty list included, goes to
    // onOtherError.
    const bool isStale = !errors.empty() && errors.front()->code == CommonConst::SERVER_ERROR_CODE_UNJUST_DATA;
    isStale ? ReloadProgress(errors.front()->reason) : battle.onOtherError(errors);
  });
  QuestApi::GoBattle(onAnswer, onError, QuestSceneMstId, QuestPartNum, battle.deckDataId,
                     friendDataRecord->fixedFriendMstId, FriendUserId, friendDataRecord->deckDataId,
                     battle.requestedQuestType);
}

// The temp data are filled in before SaveQuestPartyData, which gets no arguments and so depends on
// what is already stored.
void QuestSortie::SaveLocalData(int deckDataId, int64_t battleId) const {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  temp->SelectQuestMstId = QuestMstId;
  temp->SelectQuestSceneMstId = QuestSceneMstId;
  temp->SelectQuestPartNum = QuestPartNum;
  temp->SelectQuestType = QuestType;
  temp->questBattleDataId = battleId;
  temp->QuestResultDataEntity = MakeShared<QuestResultDataEntity>(deckDataId, friendDataRecord);
  BattleLocalSaveUtility::Instance()->SaveQuestPartyData();
}

void QuestSortie::EnterBattle(BaseController& screen, const Battle& battle, int64_t battleId) const {
  SaveLocalData(battle.deckDataId, battleId);
  MdwSoundMng::Instance()->StopBgm(PartyLogic::StopBgmFadeBattleStart);
  PartyScreen::SetBusy(false);
  auto& newMarks = PlayerMng::Instance()->QuestNewGetDataLsd;
  newMarks.Value->SetSceneData(QuestSceneMstId, false);
  newMarks.Save();

  const Ref<QuestParameter> parameter = QuestParameter::Instance();
  parameter->questBattleDataId = battleId;
  parameter->questType = QuestType;
  parameter->isTutorial = TutorialManager::isTutorial();
  const auto part = QuestPartMstModelRepository::Instance()->GetByMstIdAndPartNum(QuestSceneMstId, QuestPartNum);
  // The part must exist in the master data here. Its closing story is saved with the stage and
  // part number before the battle, so that it is still known afterwards.
  if (!part->afterTalkName.empty()) {
    auto& story = PlayerMng::Instance()->QuestAdvDataLsd;
    story.Value->SetQuestAdvData(QuestSceneMstId, part->partNum, part->afterTalkName);
    story.Save();
  }
  battle.onStarted();

  // The callback runs after the closing animation, when battle, a mere reference, may be gone. It
  // therefore copies the scene name and the story name and doesn't capture this.
  screen.SceneCloseAnim(Unowned([sceneName = battle.sceneName, talk = part->beforeTalkName] {
    TutorialViewManager::Instance()->SetActive(false);
    if (talk.empty()) return NextSceneAction(sceneName, nullptr);
    // With an opening story, the story scene comes first and receives the battle's scene name and
    // NextSceneAction to go on with; without one, the battle scene loads directly.
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Adv, MakeShared<TesselController::iParam>(talk, sceneName, nullptr, &NextSceneAction, false));
  }));
}

void QuestSortie::LeaveRefused(const std::string& reason) const {
  PartyScreen::SetBusy(false);
  const auto stages = MakeShared<QuestSceneTransitionData>();
  stages->QuestMstId = QuestMstId;
  // The callback shares ownership of stages, which keeps the data alive until the popup is closed.
  ShowError(reason + Localize("\n[OK]タップで画面を移動します。"),
            Unowned([stages] { LeaveFor(SceneName::QuestSceneList, stages); }));
}

void QuestSortie::ReloadProgress(const std::string& reason) {
  ShowError(reason + Localize("\n[OK]タップで正常なデータを再取得します。"), [] {
    // The chapter list opens from the call's own callback, so it is built on the progress that has
    // just been fetched.
    QuestApi::GetQuestProgressDataList(
        [] { LeaveFor(SceneName::QuestChapterList, MakeShared<QuestChapterTransitionData>()); });
  });
}

}  // namespace Lumo
