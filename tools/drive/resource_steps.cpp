// Steps about the files that the client has fetched.
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "kits/media/movie_player.h"
#include "resource/loader/image_loader.h"
#include "resource/movie/movie_controller.h"
#include "screen/scene/scene_loader.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

// "expect picture PATH WxH": the picture was loaded with that size, and an image on the screen shows it.
void ExpectPicture(Client& client, Arguments& arguments) {
  const std::string path = arguments.Word();
  const std::string size = arguments.Word();
  client.RunUntil([&] { return static_cast<bool>(ImageLoader::Instance()->GetLoadedSprite(path)); },
                  path + " was not loaded");
  const Shared<Sprite> sprite = ImageLoader::Instance()->GetLoadedSprite(path);
  const std::string loaded = Format("{0}x{1}", RoundToInt(sprite->Size().x), RoundToInt(sprite->Size().y));
  if (loaded != size) throw Failure(path + " is " + loaded);
  if (!seq::Any(Scenes::FindComponents<UiImage>(), [&](const Ref<UiImage>& image) {
        return image->GetSprite() == sprite && image->Object()->IsActiveInHierarchy();
      }))
    throw Failure(path + " is on no image");
}

// "open movies A B C" plays those movies in the movie scene, and then goes home.
void OpenMovies(Client&, Arguments& arguments) {
  const std::vector<std::string> paths = str::Split(arguments.Rest(), " ");
  SceneLoader::Instance()->StartChangeScene(
      "Movie", MakeShared<MovieController::iParam>(std::deque<std::string>(paths.begin(), paths.end()), "Home"));
}

// "wait movie playing", "wait movie ended": the movie scene's player.
void WaitMovie(Client& client, Arguments& arguments) {
  const bool playing = arguments.Word() == "playing";
  client.RunUntil(
      [&] {
        const auto player = Scenes::FindComponent<MoviePlayer>();
        return (player && player->GetStatus() == MoviePlayer::Status::Playing) == playing;
      },
      playing ? "No movie plays" : "The movie plays on");
}

// "server list file PATH": the served entry list names one more file, of a few bytes, under that path.
void ListFile(Supervisor& supervisor, Arguments& arguments) {
  const std::string path = arguments.Rest();
  supervisor.Server().EditData([&](Server::GameData& data) { data.ReplaceFile(path, "listed by a journey"); });
}

const Step<Supervisor> kServerSteps[] = {{"server list file", ListFile}};

const Step<Client> kSteps[] = {
    {"expect picture", ExpectPicture}, {"open movies", OpenMovies}, {"wait movie", WaitMovie}};

}  // namespace
}  // namespace Lumo::Drive
