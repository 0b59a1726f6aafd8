#include "outgame/title/top_controller.h"

#include "api/endpoints/promotion_api.h"
#include "base/seq.h"
#include "core/application_config.h"
#include "core/common_system_init.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/device_options.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "data/entity/scene_code.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/show_chara_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/storage/rdb.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/host.h"
#include "kits/media/asset_bundle.h"
#include "outgame/home/home_data.h"
#include "outgame/login_bonus/login_bonus_logic.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/title/top_views.h"
#include "outgame/tutorial/tutorial_down_list_add.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "platform/native/notification_manager.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/image_loader.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/loading/loading_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/ui_sound.h"

namespace Lumo {

namespace {

constexpr float kTitleCallDelay = 3.077f;

// The native size is the window's, and the player can change that at any time: a size kept from an earlier title
// would draw the game into a corner of a window made larger since.
void ApplyResolution() {
  const Ref<CommonSystemInit> system = CommonSystemInit::Instance();
  system->isSavedHighResolutionSize = true;
  system->highResolutionWidth = Screen::NativeWidth();
  system->highResolutionHeight = Screen::NativeHeight();
  HighResolutionLogic::SetScreenResolutionFromSetting();
}

// Each background that home may pick, so that the one it picks is already decoded.
void ReadHomeBackgrounds() {
  const auto entity = ShowCharaDataEntity::CreateEntity(SceneCode::Home);
  if (!entity) return;
  for (const auto& detail : ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(entity->ShowCode()))
    ImageLoader::Instance()->SpriteGetAfterLoad(CommonConst::GetBackgroundImagePath(detail->background), nullptr);
}

void PlayTitleCall() {
  if (!LumoShell::Instance()->IsReadySoundSystem()) return;
  const bool hasFinishedTutorial = Preferences::GetInt(PrefStoreKey::TutorialEndKey) == CommonConst::iTutorialEnd;
  // The master data is checked and mended only once the player taps: till then a damaged voice table is no table.
  const auto voices = VoiceMstModelRepository::Instance();
  const bool hasVoices = hasFinishedTutorial && LumoShell::Instance()->IsReadyToPlay() && voices->TryCacheAll() &&
                         voices->allRecordList().size() > 0;
  if (!hasVoices || !VoiceCallLogic::StartTitleVoice()) VoiceCallLogic::StartTitleVoiceNoMasterFixVoice();
}

bool IsCacheEmpty() {
  return Preferences::GetInt(PrefStoreKey::NoCachedData, CommonConst::iCacheisEmpty) == CommonConst::iCacheisEmpty;
}

std::vector<std::string> NotDownloaded(const std::vector<std::string>& paths) {
  return seq::Where(paths, [](const std::string& path) { return !ResourceUtil::IsFileDownloaded(path); });
}

void Queue(const std::vector<std::string>& paths, Callback<> then) {
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  queue->ClearLoadingContents();
  queue->PushNewContents(paths);
  queue->LoadincFinishCallBack = std::move(then);
}

void DownloadUpdate(const std::vector<std::string>& paths, Callback<> then) {
  LumoShell::Instance()->SyncGemBalance();
  Queue(paths, std::move(then));
  const auto data = MakeShared<LoadingSceneInitData>();
  data->isUpdateDownLoad = data->isShowDownloadSizeConfirmPopup = true;
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Loading, data);
}

// The story after a battle that was won in an earlier run, or nothing.
std::string PendingStory() {
  const Shared<QuestAdvEntry> story = PlayerMng::Instance()->QuestAdvDataLsd.Value->advData;
  if (!story) return "";
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(story->QuestSceneMstId);
  return progress && (progress->valid == 0 || progress->progress >= story->PartNum) ? story->StoryName : "";
}

}  // namespace

void TopController::BeforeInit() {
  BaseController::BeforeInit();
  start.onDataReady = Method(this, &TopController::ReadHomeAhead);
  start.onClosing = Method(this, &TopController::OnClosing);
  start.objMenuButton->SetActive(false);
  // Until its opening clip lets it, the title takes no tap.
  StartRoutine(WaitMarks::Hold("the title's opening clip", Guard([this] { return !start.IsBusy(); })));
}

void TopController::Initialize(const Shared<BaseInitialData>&) {
  PopupManager::Instance()->CloseAllPopupViews();
  if (TutorialViewManager::HasInstance()) {
    TutorialViewManager::Instance()->SetActive(false);
    TutorialViewManager::Instance()->SetActiveGuideChara(false);
  }
  ApplyResolution();
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  Rdb::Instance()->FlagDamagedFiles();
  if (PlayerMng::Instance()->CommonFlagOptionLsd.Value->IsErrorLocalDb) {
    Debug::LogError("IsErrorLocalDbフラグが立っていたので強制にキャッシュをクリアする");
    StartRoutine(RecoverLocalDb());
  }
}

Routine TopController::RecoverLocalDb() {
  co_await supportMenu.ClearCache();
  auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
  flags.Value->IsErrorLocalDb = false;
  flags.Save();
}

Routine TopController::Appear() {
  // As the title starts, and not after its call: this makes the manager that schedules them at the next pause, and a
  // tap before the call ends this routine.
  NotificationManager::Instance()->DescribeAllLocalNotifications();
  start.versionText->SetText(ApplicationConfig::Instance()->bundleVersion);
  start.ShowPlayerId();
  co_await Until([] { return Scenes::IsLoaded(SceneName::Common); });
  const TopBackGroundOption background = *PlayerMng::Instance()->TopBackGroundOptionLsd.Value;
  if (background.TopBgPrefabName != TopBgDefaultPrefabName) co_await SwapBackground(background.TopBgPrefabName);

  co_await Until([] { return LumoShell::Instance()->IsReadySoundSystem(); });
  if (objDefaultBg) {
    MdwSoundMng::Instance()->PlayBgmStreamingAssets(TopBgDefaultMusicName, TopBgDefaultMusicName, "", 0, 0, 500);
  } else {
    MdwSoundMng::Instance()->PlayBgm(background.TopBgmName, background.TopBgmName, "", 0, 0, 500);
  }
  co_await Seconds(kTitleCallDelay);
  PlayTitleCall();
}

// A bundle that yields nothing leaves the packaged background, with its music.
Routine TopController::SwapBackground(std::string name) {
  constexpr auto kKind = AssetBundleLoader::BundleDataType::Top;
  Lifetime here;
  bool loaded = false;
  AssetBundleLoader::Instance()->GetBundle(name, here.Guard([&] { loaded = true; }), kKind);
  co_await Until([&] { return loaded; });
  const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(name, kKind);
  const ui::Node bgAssetObject = bundle ? bundle->LoadTemplate(name) : nullptr;
  if (!bgAssetObject) co_return;
  start.topAnimatorController = Instantiate<TopAnimatorController>(bgAssetObject, objDefaultBg->Parent());
  objDefaultBg->DestroyNow();
}

void TopController::OnClickAnyPositionAtScreen() {
  UiSound::PlayConfirm();
  if (!dataNotices.ShowFileNotices() && !dataNotices.OfferWayBack()) StartRoutine(start.startGame());
}

void TopController::OnAnimationEnd() {
  BackButtonManager::Instance()->SetEnable();
  if (!TutorialManager::isTutorial()) return loadingBgAsset();
  if (TutorialManager::GetCurrentStep() > TutorialStep::Start_Adv01) return tutorialOnAnimationEnd();
  TutorialManager::RecordStep(TutorialStep::Start_Adv01);
  TutorialManager::JumpTutorialStep(TutorialStep::Start_Adv01);
}

void TopController::tutorialOnAnimationEnd() {
  const int step = TutorialManager::GetCurrentStep();
  const Callback<> resume = Unowned([step] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    TutorialManager::JumpTutorialStep(step);
  });
  if (!IsCacheEmpty()) return resume();
  const auto missing =
      NotDownloaded(step > TutorialStep::Start_AssetDL ? TutorialDownListAdd::GetAllDownloadPaths()
                                                       : TutorialDownListAdd::GetBeforeBattleDownloadPaths());
  missing.empty() ? resume() : DownloadUpdate(missing, resume);
}

// Home is entered as the closing animation ends. Its backgrounds and the day's bonuses are read from the moment the
// master data is in: a bonus's character takes several frames to set up, longer than the rest of the start.
void TopController::ReadHomeAhead() {
  // Without the downloaded files home is entered after the download, which the pictures may need.
  if (TutorialManager::isTutorial() || IsCacheEmpty()) return;
  ReadHomeBackgrounds();
  LoginBonusLogic::ReadAhead();
}

// What the title asks of the server is fetched while the closing animation plays.
void TopController::OnClosing() {
  if (!TutorialManager::isTutorial()) AskForPromotion();
}

void TopController::AskForPromotion() {
  if (promotion == Promotion::Asked) return;
  promotion = Promotion::Asked;
  isWaitingForPromotion = false;
  PromotionApi::GetTopPromotionMst(
      Guard([this](const Shared<PromotionMstRes>& res) { SettlePromotion(Promotion::Answered, res); }),
      Guard([this](const Errors&) { SettlePromotion(Promotion::Refused, nullptr); }),
      Guard([this] { SettlePromotion(Promotion::Failed, nullptr); }));
}

void TopController::SettlePromotion(Promotion outcome, Shared<PromotionMstRes> answer) {
  promotion = outcome;
  promotionAnswer = answer;
  if (std::exchange(isWaitingForPromotion, false)) LeaveWithPromotion();
}

void TopController::loadingBgAsset() {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (promotion == Promotion::NotAsked) AskForPromotion();
  if (promotion == Promotion::Asked) {
    isWaitingForPromotion = true;
    return;
  }
  LeaveWithPromotion();
}

// Each answer leads on once: a tap on the title after a failed connection asks again.
void TopController::LeaveWithPromotion() {
  const Promotion outcome = std::exchange(promotion, Promotion::NotAsked);
  const Shared<PromotionMstRes> answer = std::exchange(promotionAnswer, nullptr);
  if (outcome == Promotion::Answered) return ApplyPromotion(answer->promotionMst);
  if (outcome == Promotion::Refused) return homeOnAnimationEnd();
  start.GiveUpStart();
}

void TopController::ApplyPromotion(const Shared<PromotionMstRecord>& promotion) {
  auto& stored = PlayerMng::Instance()->TopBackGroundOptionLsd;
  if (!promotion) {
    stored.Value->TopBgPrefabName = TopBgDefaultPrefabName;
    stored.Save();
  }
  if (!promotion || promotion->prefabName == stored.Value->TopBgPrefabName) return homeOnAnimationEnd();

  stored.Value->TopBgPrefabName = promotion->prefabName;
  stored.Value->TopBgmName = promotion->musicFileName;
  stored.Save();
  std::vector<std::string> paths;
  if (promotion->prefabName != TopBgDefaultPrefabName) {
    const std::string music = CommonConst::GetBgmPath(promotion->musicFileName);
    paths = {CommonConst::GetAssetBundlePath(promotion->prefabName), music + ".acb", music + ".awb"};
  }
  Queue(NotDownloaded(paths), [] { LumoShell::Instance()->RestartAppFromSplashScene(); });
  const auto data = MakeShared<LoadingSceneInitData>();
  data->isShowDownloadSizeConfirmPopup = LoadingContentsQueue::Instance()->GetDownLoadFileCount() > 0;
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Loading, data);
}

void TopController::homeOnAnimationEnd() const {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  const auto homeData = HomeData::FromTitle(start.logoutFriendPoint);
  const Callback<> enterHome =
      Unowned([homeData] { SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home, homeData); });

  const auto missing = NotDownloaded(TutorialDownListAdd::GetAllDownloadPaths());
  if (IsCacheEmpty() || !missing.empty()) return DownloadUpdate(missing, enterHome);
  const std::string story = PendingStory();
  if (story.empty()) return enterHome();
  SceneLoader::Instance()->StartAddScene(
      SceneName::Adv, MakeShared<TesselController::iParam>(story, SceneName::Home, homeData, nullptr, false));
}

}  // namespace Lumo
