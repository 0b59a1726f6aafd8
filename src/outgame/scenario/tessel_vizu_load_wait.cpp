/*
 * Takes a scenario scene from boot to the start of the main game, fetching what the scenario needs
 * on the way. The boot step waits for the record and the engine, then opens the game directly or
 * hands over to the waiting view, asking first if there is a download size to confirm. The view
 * steps from Start (load the engine) through Downloding (fetch and count) to DownlodFinished,
 * where its type decides whether the game opens or the view just closes. The labels and extra
 * files come from queues in CommonSystemInit, and two counters feed the progress bar each frame.
 */
#include "outgame/scenario/tessel_vizu_load_wait.h"

#include "base/seq.h"
#include "base/strings.h"
#include "battle/state/random_tool.h"
#include "core/common_system_init.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/routine/wait_marks.h"
#include "kits/device/device.h"
#include "outgame/scenario/adv_engine_starter.h"
#include "outgame/scenario/scenario_views.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/scenario/tessel_vizu_main_game.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/loading/loading_view.h"
#include "screen/overlay/popup_mini_loading.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

std::deque<std::string>& PreDownloads() { return CommonSystemInit::Instance()->tesselPreDownLoadFileQueue; }

bool HasFreeInstaller() { return ResourceUtil::NumStartedInstalls() <= CommonConst::RESOURCE_DOWNLOAD_MULTIPLE_NUM; }

struct PreloadList {
  std::vector<std::pair<std::string, std::string>> sounds;  // kind and cue sheet
  std::vector<std::string> paths;

  void Add(const ScenarioCommand& command) {
    for (const ScenarioCommand::NeededSound& sound : command.sounds) {
      // Sounds are installed by whole cue sheet, so two cues of one kind from the same sheet make
      // one entry. The same sheet under another kind makes a second one.
      const std::pair entry(sound.kind, AdvSoundName(sound.fileName).sheet);
      if (!seq::Contains(sounds, entry)) sounds.push_back(entry);
    }
    if (!command.getMoviePath().empty()) paths.push_back(command.getMoviePath());
  }
};

}  // namespace

Routine TesselVizuBoot::Boot() {
  mainGame->SetActive(false);
  // Taking the record empties the picture cache and fills the queues.
  const Ref<TesselController> controller = TesselController::FindTessel(Object());
  co_await Until([&] { return controller->IsInitialize(); });
  co_await While([&] { return isWaitBoot && controller->engine->IsWaitBootLoading(); });
  if (!isWaitDownLoad || !loadWait) co_return mainGame->OpenStartGame();
  const int64_t size = CommonSystemInit::Instance()->GetPreDownLoadFileSize();
  // With nothing to download there is no size to confirm, so the popup is skipped.
  if (size < 1) co_return loadWait->OpenOnBoot();
  loadWait->ShowLoadingCover();
  PopupManager::Instance()->OpenDownloadSizeConfirmPopup(size, false,
                                                         Method(loadWait, &TesselVizuLoadWait::OpenOnBoot));
}

void TesselVizuLoadWait::MakeLoadingBar() {
  // Both ShowLoadingCover and OpenOnBoot may ask for the bar during one boot; the second call
  // keeps the first bar.
  if (loadingView) return;
  loadingView = Instantiate<LoadingView>(ui::View<LoadingView>(), transLoadingCover);
  loadingView->SetUISlider(0);
}

void TesselVizuLoadWait::ShowLoadingCover() {
  MakeLoadingBar();
  LoadingTipsGo->SetActive(false);
  miniLoading->SetActiveMiniLoading(false);
  SetActive(true);
}

void TesselVizuLoadWait::OpenOnBoot() {
  device::KeepAwake(true);
  if (!PreDownloads().empty()) MakeLoadingBar();
  objDownloadButtons->SetActive(!PreDownloads().empty());
  LoadingTipsGo->SetActive(false);
  miniLoading->SetActiveMiniLoading(true);
  Open(Type::Boot);
}

void TesselVizuLoadWait::LoadCapter(const std::string& capterURL) {
  // Preload comes before Open so that the files it starts loading are counted when CoUpdateLoading
  // takes its total.
  EngineOf(*this)->Preload(capterURL);
  Open(Type::ChapterDownload);
}

void TesselVizuLoadWait::Open(Type type) {
  engine = EngineOf(*this);
  DownloadType = type;
  SetActive(true);
  // An engine that has already started, as for a later chapter, is not loaded again.
  ChangeState(engine->IsStarted() ? State::Downloding : State::Start);
}

void TesselVizuLoadWait::Close() {
  DownloadType = Type::Default;
  objDownloadButtons->SetActive(false);
  SetActive(false);
}

// The tests use the argument and not CurrentState on purpose. StartLoadEngine can move on to
// Downloding before it returns, and testing the field would then start CoUpdateLoading a second
// time.
void TesselVizuLoadWait::ChangeState(State state) {
  CurrentState = state;
  if (state == State::Start) StartLoadEngine();
  if (state == State::Downloding) StartRoutine(CoUpdateLoading());
  if (state == State::DownlodFinished) OnFished();
}

void TesselVizuLoadWait::StartLoadEngine() {
  const Ref<AdvEngineStarter> starter = engine->GetComponent<AdvEngineStarter>();
  if (starter->scenarioLoadType == AdvEngineStarter::ScenarioLoadType::Server) {
    StartRoutine(LoadEngineFromServer());
    return;
  }
  starter->LoadEngine();
  ChangeState(State::Downloding);
}

Routine TesselVizuLoadWait::LoadEngineFromServer() {
  const Ref<AdvEngineStarter> starter = engine->GetComponent<AdvEngineStarter>();
  // Must be set before the boot starts, since the boot is what may need to ask about the copy on
  // the device.
  starter->onCacheDialog = Method(this, &TesselVizuLoadWait::OpenCacheDialog);
  co_await starter->BootFromServer(isAutoCacheFileLoad);
  ChangeState(State::Downloding);
}

void TesselVizuLoadWait::OpenCacheDialog(Callback<> useCache, Callback<> retry) {
  miniLoading->SetActiveMiniLoading(false);
  cacheDialog->onUseCache = useCache;
  cacheDialog->onRetry = retry;
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, cacheDialog->Object(), Localize("通信エラー"));
}

Routine TesselVizuLoadWait::CoUpdateLoading() {
  // The same view serves several downloads, so the counts of the previous one must not leak into
  // this one's bar.
  AllContentsCount = AlreadyDownLoadCount = 0;
  downLoadFilePathForProgress.clear();
  co_await While([this] { return engine->IsWaitBootLoading(); });
  co_await NextFrame();
  const WaitMarks::Working working("the scenario's files");

  const std::deque<std::string> labels = CommonSystemInit::Instance()->tesselOpenSceneNameQueue;
  // Only the first label is preloaded through the engine, while sounds and movies are gathered for
  // every label in the queue.
  if (!labels.empty()) engine->Preload(labels.front());
  PreloadList list;
  for (const std::string& label : labels) {
    for (const Shared<ScenarioCommand>& command : engine->book.CommandsFrom(label)) list.Add(*command);
  }
  seq::Append(list.paths, PreDownloads());
  // Taken once as a fixed base. With 10 own files, 4 sheets and 6 paths the total is 20, and when
  // 3 own files are still loading the count is 10 - 3 = 7.
  const int ownFiles = engine->files->CountLoading();
  AllContentsCount = ownFiles + seq::Size(list.sounds) + seq::Size(list.paths);

  while (engine->files->CountLoading() > 0) {
    co_await NextFrame();
    AlreadyDownLoadCount = ownFiles - engine->files->CountLoading();
  }
  for (const auto& [kind, sheet] : list.sounds) co_await InstallSound(kind, sheet);
  for (const std::string& path : list.paths) {
    // Set only while this file installs, so that DownLoadPercentage can add its partial progress.
    // It is cleared before the count goes up, or the file would count twice.
    downLoadFilePathForProgress = path;
    co_await ResourceUtil::CheckInstallCo(path);
    downLoadFilePathForProgress.clear();
    ++AlreadyDownLoadCount;
  }

  // Emptied only once the files have been gone through, so the next scenario does not fetch this
  // one's extras again.
  PreDownloads().clear();
  device::KeepAwake(false);
  ResourceUtil::InsertOrReplaceStoredResourceRecordList();
  ChangeState(State::DownlodFinished);
}

// The strings are taken by value so that the coroutine keeps its own copies across the waits.
Routine TesselVizuLoadWait::InstallSound(std::string kind, std::string sheet) {
  const Ref<MdwSoundMng> sound = MdwSoundMng::Instance();
  sound->DownloadAcbAsync(sheet, kind);
  co_await Until(&HasFreeInstaller);
  sound->DownloadAwbAsync(sheet, kind);
  // Started on the sound manager and not awaited, so several sheets can download at once; the
  // callback counts each one as it ends. The waits around it only hold back new installs while too
  // many are running.
  sound->StartRoutine(sound->DownloadSoundFileCo(sheet, sheet, kind), Guard([this] { ++AlreadyDownLoadCount; }));
  co_await Until(&HasFreeInstaller);
}

float TesselVizuLoadWait::DownLoadPercentage() const {
  // The bar asks every frame, also before the total is known, and this avoids dividing by zero.
  if (AllContentsCount == 0) return 0;
  const float current =
      downLoadFilePathForProgress.empty() ? 0 : ResourceUtil::GetTargetDownloadProgress(downLoadFilePathForProgress);
  // With 3 of 8 items done and the current file half finished, this gives 3.5 / 8 = 0.4375.
  return Clamp01((static_cast<float>(AlreadyDownLoadCount) + current) / static_cast<float>(AllContentsCount));
}

void TesselVizuLoadWait::OnFrame() {
  if (loadingView) loadingView->SetUISlider(DownLoadPercentage());
}

void TesselVizuLoadWait::OnFished() {
  miniLoading->SetActiveMiniLoading(false);
  // Close resets DownloadType to Default, so the next test fails after a chapter download and the
  // main game is not opened again.
  if (DownloadType == Type::ChapterDownload) Close();
  if (DownloadType == Type::Boot) OnTapSkip();
}

// Also the normal end of a boot download. Because Close clears the type, a download that finishes
// after a skip finds neither type in OnFished and does not open the game twice.
void TesselVizuLoadWait::OnTapSkip() {
  Close();
  mainGame->OpenStartGame();
}

// Everything the scenario has fetched is fetched again, from the start.
void TesselVizuLoadWait::OnTapReDownload() {
  // Files are unloaded first so that none is still held when it is deleted from the device.
  engine->files->UnloadAll();
  for (const std::string& path : engine->files->Paths()) FileUtil::Delete(str::Replace(path, "file://", ""));
  SceneLoader::Instance()->StartChangeSceneClearHistory(bootSceneName.empty() ? SceneName::SplashScreen
                                                                              : bootSceneName);
}

void AdvLoadingTipsPrefab::SetAtRandom() {
  static const std::vector<std::pair<std::string, std::string>> tipsArray = {
      {"星灯", "カゲリを遠ざける、ルーモの灯台。\n灯守たちが代々その火を守ってきた。"},
      {"オート", "「オート」を押すと、会話が自動で進みます。"},
      {"ログ", "読み逃した会話は「ログ」で読み返せます。"},
      {"回想", "一度読んだ物語は、何度でも見返せます。"},
  };
  const auto [title, comment] = RandomTool::PickupAtRandom(tipsArray);
  SetUI(title, comment);
}

void AdvLoadingTipsPrefab::SetUI(const std::string& strTitle, const std::string& strComment) {
  textTitle->SetText("【" + strTitle + "】");
  textComment->SetText(strComment);
  loading->SetActiveMiniLoading(true);
}

void AdvLoadingTipsPrefab::DestroyTips() {
  loading->SetActiveMiniLoading(false);
  // The object is gone as soon as this returns, so the loading mark is switched off first and no
  // member may be used afterwards.
  Object()->DestroyNow();
}

}  // namespace Lumo
