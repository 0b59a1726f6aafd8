/*
 * Plays a queue of movies in order and then changes to the next scene. Initialize supplies the
 * parameters; Run starts on the first frame and waits for them, and for the answer to a download
 * prompt, before the first movie. Each movie that did not end in an error joins a list of watched
 * stories, sent once after the last movie and before the scene change. A skip confirmed in the
 * popup sets a flag that is stored with that movie.
 */
#include "resource/movie/movie_controller.h"

#include "api/endpoints/quest_api.h"
#include "base/engine_log.h"
#include "base/strings.h"
#include "core/app.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "kits/device/device.h"
#include "kits/media/movie_player.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

bool IsAlbumScene(const std::string& scene) {
  return scene == "MovieSceneList" || scene == "RadioSceneList" || scene == "MenuTopRemain";
}

}  // namespace

MovieController::iParam::iParam(const std::string& scenario, const std::string& nextScene, Shared<BaseInitialData> bid,
                                SceneAction nsa) {
  SetParam(scenario, nextScene, bid, nsa);
}

MovieController::iParam::iParam(std::deque<std::string> queue, const std::string& nextScene,
                                Shared<BaseInitialData> bid, SceneAction nsa, bool es, bool backGroundDownload) {
  SetParam(std::move(queue), nextScene, bid, nsa, es, backGroundDownload);
}

void MovieController::iParam::SetParam(const std::string& scenario, const std::string& nextScene,
                                       Shared<BaseInitialData> bid, SceneAction nsa) {
  // A single scenario becomes a queue of one, so every overload ends in the deque version.
  SetParam(std::deque{scenario}, nextScene, bid, nsa);
}

void MovieController::iParam::SetParam(const std::vector<std::string>& list, const std::string& nextScene,
                                       Shared<BaseInitialData> bid, SceneAction nsa) {
  SetParam(std::deque<std::string>(list.begin(), list.end()), nextScene, bid, nsa);
}

void MovieController::iParam::SetParam(std::deque<std::string> queue, const std::string& nextScene,
                                       Shared<BaseInitialData> bid, SceneAction nsa, bool es, bool backGroundDownload) {
  ParamQueue = std::move(queue);
  NextScene = nextScene;
  NextSceneParam = bid;
  NextSceneAction = nsa;
  EnableStop = es;
  isBackGroundDownload = backGroundDownload;
}

void MovieController::Initialize(const Shared<BaseInitialData>& data) {
  MdwSoundMng::Instance()->StopBgm();
  // Data that is missing or of another type gives an empty parameter object, so Param can be read
  // without null checks. The empty queue is logged, but Run still goes on to the next scene.
  Param = data.As<iParam>() ? data.As<iParam>() : MakeShared<iParam>();
  if (Param->ParamQueue.empty()) Debug::LogError("MovieController.iParamが無効です");
  if (Param->isBackGroundDownload) StartBackgroundDownload();
  skipButton->SetActive(Param->EnableStop);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
  // Set last, because Run continues once it is true and then relies on Param and
  // waitDownloadConfirm being settled.
  isInitialized = true;
}

void MovieController::StartBackgroundDownload() {
  const auto start = Guard([this] {
    LoadingContentsQueue::Instance()->StartLoadContents();
    waitDownloadConfirm = false;
  });
  const int64_t size = LoadingContentsQueue::Instance()->GetDownloadFileSize();
  // With nothing to download the queue starts at once, without a popup, and Run is not held up.
  if (size < 1) return start.function();
  // Raised before the popup opens, so that an immediate answer is not overwritten.
  waitDownloadConfirm = true;
  PopupManager::Instance()->OpenDownloadSizeConfirmPopup(size, true, start);
}

void MovieController::OnFirstFrame() { StartRoutine(Run()); }

Routine MovieController::Run() {
  co_await WaitForInitialization();
  co_await While([&] { return waitDownloadConfirm; });
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_news");
  device::KeepAwake(true);
  // Iterates over a copy, so changes to the queue during the long waits cannot upset the loop.
  for (const std::string& path : std::deque(Param->ParamQueue)) co_await PlayMovie(path);
  device::KeepAwake(false);
  QuestApi::SendPotDataStoryWatch([] {}, [] {}, [] {}, viewedStoryDataList);
  ToNextScene();
}

Routine MovieController::WaitForInitialization() {
  co_await Until([] { return App::IsInstanced() && App::Instance()->IsInit; });
  // The common scene has to be loaded before its UI can be hidden; OnDestroy shows it again.
  if (!Scenes::IsLoaded("CommonScene")) co_await Scenes::Load("CommonScene", LoadMode::Additive);
  SetActiveCommonCamCan(false);
  co_await Until([&] { return isInitialized; });
}

// A copy that cannot be played was damaged on disk, where a change that keeps its size passes the install's check: it
// is fetched again and played once more. A movie that did not play is not reported as watched.
Routine MovieController::PlayMovie(std::string movieFilePath) {
  // Reset for each movie, so that skipping one does not mark the next as skipped.
  isStop = false;
  movieComponent->isFailureLogged = false;
  // At most two passes: the first failure is a warning and leads to a new fetch, the second is an
  // error and ends this movie. The queue then moves on.
  for (const bool isFetchedAgain : {false, true}) {
    PopupManager::Instance()->SetActiveMiniLoading(true);
    co_await ResourceUtil::CheckInstallCo(movieFilePath);
    movieComponent->SetFile(FileUtil::GetLocalPath(movieFilePath));
    movieComponent->Play();
    PopupManager::Instance()->SetActiveMiniLoading(false);
    co_await Until([&] { return IsEnd(); });
    // A skipped movie gets here as well and is told apart by isStop. "Asset/Movie/intro.mp4" is
    // recorded as "intro.mp4".
    if (movieComponent->GetStatus() != MoviePlayer::Status::Error) {
      viewedStoryDataList.push_back(MakeShared<StoryData>(
          StoryData{str::Replace(movieFilePath, "Asset/Movie/", ""), isStop, IsAlbumScene(Param->NextScene)}));
      co_return;
    }
    if (isFetchedAgain) {
      EngineLog::Error(movieComponent->lastError);
      co_return;
    }
    EngineLog::Warning(movieComponent->lastError + "\nIt is fetched again.");
    // Makes the install check in the second pass fetch the file instead of accepting the copy on
    // disk.
    ResourceUtil::ForgetInstalledFile(movieFilePath);
  }
}

bool MovieController::IsEnd() const { return movieComponent->IsEnd(); }

void MovieController::Stop() {
  // Ignored when this movie's skip is already confirmed or nothing is playing.
  if (isStop || movieComponent->GetStatus() != MoviePlayer::Status::Playing) return;
  movieComponent->Pause(true);
  const auto skip = Guard([this] {
    // The flag goes up before the player stops, so it is already set when PlayMovie sees the end
    // and records it.
    isStop = true;
    movieComponent->Stop();
  });
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize("ムービーをスキップしますか？"),
                                          Localize("スキップ確認"), skip,
                                          Guard([this] { movieComponent->Pause(false); }));
}

void MovieController::ToNextScene(const std::string& scene, const Shared<BaseInitialData>& bid) {
  // Scene and data fall back to the parameters independently, so a caller may override just one. A
  // NextSceneAction, if given, replaces the ordinary scene change.
  const std::string next = scene.empty() ? Param->NextScene : scene;
  const Shared<BaseInitialData> data = bid ? bid : Param->NextSceneParam;
  if (Param->NextSceneAction) return Param->NextSceneAction(next, data);
  SceneLoader::Instance()->StartChangeScene(next, data);
}

void MovieController::SetActiveCommonCamCan(bool enable) {
  if (commonUiRoot) commonUiRoot->SetActive(enable);
}

void MovieController::OnDestroy() { SetActiveCommonCamCan(true); }

}  // namespace Lumo
