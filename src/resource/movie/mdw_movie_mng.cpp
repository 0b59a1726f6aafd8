/*
 * Installs a movie and stores its local path on the object's player, which PlayCo then starts and
 * watches until it stops playing.
 */
#include "resource/movie/mdw_movie_mng.h"

#include "kits/media/movie_player.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"

namespace Lumo {

Routine MdwMovieMng::StandbyCo(Ref<SceneObject> go, std::string path) {
  co_await ResourceUtil::CheckInstallCo(path);
  // The object may be destroyed during the install.
  if (go) go->GetOrAddComponent<MoviePlayer>()->moviePath = FileUtil::GetLocalPath(path);
}

Routine MdwMovieMng::PlayCo(const Ref<SceneObject>& go) { return PlayCo(go->GetComponent<MoviePlayer>()); }

Routine MdwMovieMng::PlayCo(Ref<MoviePlayer> component) {
  if (!component || component->moviePath.empty()) co_return;
  component->Play();
  // The player is tested on each pass because it can disappear mid-movie.
  co_await While([&] { return component && component->GetStatus() == MoviePlayer::Status::Playing; });
}

}  // namespace Lumo
