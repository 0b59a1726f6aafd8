/*
 * Shows a movie through its own prefab and camera while the engine is marked as playing one.
 * MovieFileInit finds the engine, listens for its taps and starts the routine, which installs the
 * file, plays it and waits for its end. A tap opens the skip question, and its answer stops the
 * movie or lets it run on.
 */
#include "outgame/scenario/adv_movie_controller.h"

#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "engine/render/camera.h"
#include "kits/media/movie_player.h"
#include "kits/scenario/scenario_engine.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr float kMovieDepth = -10;

}  // namespace

void AdvMovieController::MovieFileInit(const std::string& movieName, bool isStopMovieDisplaySkipMenu) {
  this->isStopMovieDisplaySkipMenu = isStopMovieDisplaySkipMenu;
  engine = Scenes::FindComponent<ScenarioEngine>();
  engine->onMovieTap.Add(Method(this, &AdvMovieController::Stop));
  StartRoutine(Play(movieName));
}

Routine AdvMovieController::Play(std::string movieFielFullPath) {
  movieViewGo = GoUtil::CreatePrefab("Movie/MovieModulePF");
  cmmc = GoUtil::GetChildComponent<MoviePlayer>(movieViewGo, "ViewObject");
  movieViewGo->GetComponent<Camera>()->depth = kMovieDepth;
  // The file must be on the device before its local path is handed to the player.
  co_await ResourceUtil::CheckInstallCo(movieFielFullPath);
  cmmc->SetFile(FileUtil::GetLocalPath(movieFielFullPath), MoviePlayer::SetMode::Append);
  cmmc->Play();
  // Set only now, so that during the install IsEnd stays false and taps do nothing.
  isMovieStarted = engine->isMoviePlaying = true;
  co_await Until([this] { return IsEnd(); });
  engine->isMoviePlaying = false;
}

bool AdvMovieController::IsEnd() const { return isMovieStarted && cmmc->IsEnd(); }

void AdvMovieController::Stop() {
  if (!isMovieStarted) return;
  if (isStopMovieDisplaySkipMenu) cmmc->Pause(true);
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize("スキップしますか？"),
                                          Localize("スキップ確認"), Method(cmmc, &MoviePlayer::Stop),
                                          Guard([this] { cmmc->Pause(false); }));
}

void AdvMovieController::OnDestroy() {
  // The object can go in the middle of a movie, before the routine clears the mark itself.
  if (engine) engine->isMoviePlaying = false;
  if (movieViewGo) movieViewGo->Destroy();
}

}  // namespace Lumo
