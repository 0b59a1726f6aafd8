// Steps about the files that the client has fetched.
#include <filesystem>

#include "base/crypto.h"
#include "base/files.h"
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

// Whether an image on screen shows the sprite.
bool IsShown(const Shared<Sprite>& sprite) {
  return seq::Any(Scenes::FindComponents<UiImage>(), [&](const Ref<UiImage>& image) {
    return image->GetSprite() == sprite && image->Object()->IsActiveInHierarchy();
  });
}

// "expect picture PATH WxH": the picture was loaded with that size, and an image on the screen shows it.
void ExpectPicture(Client& client, Arguments& arguments) {
  const std::string path = arguments.Word();
  const std::string size = arguments.Word();
  client.RunUntil([&] { return static_cast<bool>(ImageLoader::Instance()->GetLoadedSprite(path)); },
                  path + " was not loaded");
  const Shared<Sprite> sprite = ImageLoader::Instance()->GetLoadedSprite(path);
  const std::string loaded = Format("{0}x{1}", RoundToInt(sprite->Size().x), RoundToInt(sprite->Size().y));
  if (loaded != size) throw Failure(path + " is " + loaded);
  if (!IsShown(sprite)) throw Failure(path + " is on no image");
}

// "expect no picture PATH": no image on screen shows the picture, loaded or not.
void ExpectNoPicture(Client&, Arguments& arguments) {
  const std::string path = arguments.Word();
  const Shared<Sprite> sprite = ImageLoader::Instance()->GetLoadedSprite(path);
  if (sprite && IsShown(sprite)) throw Failure(path + " is shown");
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

// "expect fetched files whole [PATH...]": each file that the client keeps of those the served entry list names has the
// listed size and hash, so that nothing the content network sent in a file's place was kept as the file; each PATH of
// the list, such as Common/Asset/Sound/Voice/cv_lumi.acb, is kept.
void ExpectFetchedFilesWhole(Supervisor& supervisor, Arguments& arguments) {
  std::string list;
  supervisor.Server().EditData(
      [&](Server::GameData& data) { list = data.ServedFile("Android/Version.txt").value_or(""); });
  const std::filesystem::path files = std::filesystem::path(supervisor.clientSetup.dataFolder) / "files";
  std::vector<std::string> wanted = str::Split(arguments.Rest(), " ");
  std::erase(wanted, "");
  std::string faults;
  for (const std::string& line : str::Split(list, "\n")) {
    const std::vector<std::string> columns = str::Split(line, "\t");
    if (columns.size() != 3) continue;
    const std::optional<std::string> kept =
        KindAt(files / columns[0]) == PathKind::File ? ReadFile(files / columns[0]) : std::nullopt;
    const bool isWanted = std::erase(wanted, columns[0]) > 0;
    if (!kept) {
      if (isWanted) faults += "\n" + columns[0] + " is not kept";
    } else if (std::to_string(kept->size()) != columns[2] || ToHex(Sha1(*kept)) != columns[1]) {
      faults += Format("\n{0} is kept as {1} bytes, not the {2} listed", columns[0], kept->size(), columns[2]);
    }
  }
  for (const std::string& path : wanted) faults += "\n" + path + " is not listed";
  if (!faults.empty()) throw Failure("Not as the entry list gives them:" + faults);
}

const Step<Supervisor> kServerSteps[] = {
    {"server list file", "PATH: the served entry list names one more small file under that path", ListFile},
    {"expect fetched files whole",
     "[PATH...]: each listed file that the client keeps has the listed size and hash; each PATH is kept",
     ExpectFetchedFilesWhole}};

const Step<Client> kSteps[] = {
    {"expect picture", "PATH WxH: the picture was loaded with that size, and an image on screen shows it",
     ExpectPicture},
    {"expect no picture", "PATH: no image on screen shows the picture", ExpectNoPicture},
    {"open movies", "NAME...: plays those movies in the movie scene, and then goes home", OpenMovies},
    {"wait movie", "playing|ended: runs frames until the movie scene's player is so", WaitMovie}};

}  // namespace
}  // namespace Lumo::Drive
