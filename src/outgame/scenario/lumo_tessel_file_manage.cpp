/*
 * Loads the scenario's files in two ways. Data files arrive as bytes, are decoded if need be and
 * go to the subclass's Keep, and the last read of each path stays in memory for the next scenario.
 * LumoTesselFileManage gets pictures, models and bundle objects from their own loaders and counts
 * its users: Use and Unuse maintain referenceSet, and CheckUnuse moves a file without users from
 * USING to UNUSED. Both report through isLoadEnd and isLoadError.
 */
#include "outgame/scenario/lumo_tessel_file_manage.h"

#include <filesystem>
#include <map>
#include <optional>

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "resource/file_util.h"
#include "resource/loader/file_loaders.h"
#include "resource/loader/image_loader.h"
#include "resource/loader/own_template.h"
#include "resource/resource_util.h"
#include "screen/character/rich_spine_generator.h"
#include "screen/character/rich_spine_render_spot.h"

namespace Lumo {

namespace {

// The book and its sheets as they were last read, by the path they were read from. Every scenario reads the same few
// small files; one whose file on the device is still current and untouched since is taken from here, where a read
// would wait a frame for a check that finds nothing to do and a frame for the workers.
struct LastRead {
  // Still encoded if the file was, because it is stored before Take decodes it. Take can then
  // treat a remembered read and a fresh one alike.
  Bytes content;
  std::filesystem::file_time_type writtenAt;
  uintmax_t size = 0;
};

// Never freed, so no destructor runs for it at exit while something might still use it.
std::map<std::string, LastRead>& LastReads() {
  static auto* reads = new std::map<std::string, LastRead>;
  return *reads;
}

// The local file as it stands: when it was last written, and its size.
std::optional<std::pair<std::filesystem::file_time_type, uintmax_t>> Stamp(const std::string& path) {
  const std::filesystem::path local = FileUtil::GetLocalPath(path);
  std::error_code timeError;
  std::error_code sizeError;
  const auto writtenAt = std::filesystem::last_write_time(local, timeError);
  const uintmax_t size = std::filesystem::file_size(local, sizeError);
  // The error_code overloads do not throw for a missing file; it simply has no stamp.
  if (timeError || sizeError) return std::nullopt;
  return std::pair(writtenAt, size);
}

void RememberRead(const std::string& path, const Bytes& content) {
  if (const auto stamp = Stamp(path)) LastReads()[path] = {content, stamp->first, stamp->second};
}

// The pointer leads into the map and holds until the same path is remembered again, so use it at
// once.
const Bytes* FindLastRead(const std::string& path) {
  const auto found = LastReads().find(path);
  if (found == LastReads().end() || !ResourceUtil::IsInstalledAndCurrent(path)) return nullptr;
  const LastRead& read = found->second;
  // An empty stamp equals no pair, so a file deleted since counts as a miss. So does one of the
  // same size with another write time.
  return Stamp(path) == std::pair(read.writtenAt, read.size) ? &read.content : nullptr;
}

}  // namespace

Routine LumoTesselDataFile::CoLoadAsync(float) {
  co_await Until([] { return LumoShell::Instance()->IsReadyTelmo() && LumoShell::Instance()->IsReadyMiddleware(); });
  // An encoded file lies under a longer name: "Book.tsv" is read from "Book.tsv.tessel".
  const std::string path = setting.isAlreadyEncoded ? fileName + ".tessel" : fileName;
  if (const Bytes* read = FindLastRead(path)) co_return Take(*read);
  const Callback<void(const Bytes&)> keep = Guard([this, path](const Bytes& content) {
    RememberRead(path, content);
    Take(content);
  });
  if (isFromCache) {
    co_await ByteArrayLoader::loadCachedByteArray(path, keep);
  } else {
    co_await ByteArrayLoader::Instance()->LoadByteArray(path, keep);
  }
  // Take sets isLoadEnd, so a read that delivers no content shows up here as an error.
  isLoadError = !isLoadEnd;
}

void LumoTesselDataFile::Take(const Bytes& content) {
  Keep(setting.isAlreadyEncoded ? ScenarioFileManager::Decode(content) : content);
  isLoadEnd = true;
}

// Clears all three kinds of content, since this class does not know which one its subclass's Keep
// filled.
void LumoTesselDataFile::Unload() {
  ScenarioFile::Unload();
  text.clear();
  bytes.clear();
  table = {};
}

void LumoTesselCsvFileManage::Keep(const Bytes& content) {
  // The test includes the dot after "csv" and ignores case: "Sheet.CSV.txt" is split at commas,
  // "Sheet.tsv.txt" at tabs.
  table = ScenarioTable::Parse(fileName, AsText(content), str::Contains(str::ToLower(fileName), ".csv.") ? ',' : '\t');
}

LumoTesselFileManage::LumoTesselFileManage(std::string path, ScenarioFileSetting setting, ScenarioRow row)
    : ScenarioFile(std::move(path), setting, std::move(row)) {
  priority = ScenarioFilePriority::DownloadOnly;
}

Routine LumoTesselFileManage::CoLoadAsync(float) {
  isLoadError = false;
  status = Status::LOADING;
  if (setting.type == ScenarioFileType::Image) co_await LoadImage();
  if (setting.type == ScenarioFileType::Object)
    co_await (GetRawFileType() == "Spine" ? LoadModel() : LoadBundleObject());
  // A sound plays from its cue sheet.
  isLoadEnd = sprite || object || setting.type == ScenarioFileType::Sound;
  // The loaders below report a failure just by leaving sprite and object null.
  isLoadError = !isLoadEnd;
}

Routine LumoTesselFileManage::LoadImage() {
  const std::string path = str::Replace(fileName, "file://", "");
  // A picture's load is not a server call, so it is not an Answer: its callbacks are waited for here.
  const Lifetime here;
  bool answered = false;
  const Callback<> answer = here.Guard([&] { answered = true; });
  // One callback serves success and failure alike; the outcome shows in whether the loader then
  // has a sprite.
  ImageLoader::Instance()->SpriteGetAfterLoad(path, answer, answer);
  co_await Until([&] { return answered; });
  sprite = ImageLoader::Instance()->GetLoadedSprite(path);
}

Routine LumoTesselFileManage::LoadModel() {
  // A spot still held from an earlier load is used again. Unload gives it back.
  if (!spot) spot = RichSpineRenderSpot::Instance()->GetSpot();
  RichSpineGenerator generator;
  const std::filesystem::path path = fileName;
  // For "Model/hero.skel" the generator gets "hero" and "hero.skel".
  co_await generator.GenerateAdvModel(path.stem().string(), path.filename().string(), spot);
  if (generator.SpinePlayer) object = generator.SpinePlayer->Object();
}

Routine LumoTesselFileManage::LoadBundleObject() {
  ui::Node node;
  co_await LoadOwnTemplate(fileName, AssetBundleLoader::BundleDataType::Adv, &node);
  if (node) object = Instantiate(node.Hidden());
}

void LumoTesselFileManage::LoadComplete() {
  // A file that was only to be downloaded, with nobody listening in onSubFiles, goes back to
  // waiting without calling onComplete.
  if (IsDownloadOnly() && onSubFiles.Count() == 0) {
    status = Status::LOAD_WAIT;
    return;
  }
  status = Status::USING;
  onComplete();
  onSubFiles();
  // Asked again after the callbacks, so a priority that one of them raised keeps the content
  // loaded.
  if (IsDownloadOnly()) return Unload();
  streamingStatus = StreamingStatus::LOADEND;
}

void LumoTesselFileManage::Unload() {
  ScenarioFile::Unload();
  if (object) std::exchange(object, nullptr)->Destroy();
  // The singleton may already be gone when a scene is torn down, and then there is nowhere to
  // return the spot.
  if (spot && RichSpineRenderSpot::HasInstance()) {
    spot->DestroyChildren();  // A model may be half built.
    RichSpineRenderSpot::Instance()->ReturnSpot(std::exchange(spot, nullptr));
  }
  sprite = nullptr;
  status = Status::LOAD_WAIT;
  priority = ScenarioFilePriority::DownloadOnly;
}

void LumoTesselFileManage::Use(const Ref<Lifetime>& referenceObj) {
  // A user is listed once however often it calls Use.
  if (referenceObj && !seq::Contains(referenceSet, referenceObj)) referenceSet.push_back(referenceObj);
  // A file marked unused still has its content, so a new user takes it up without another load.
  if (status == Status::UNUSED) status = Status::USING;
}

void LumoTesselFileManage::Unuse(const Ref<Lifetime>& referenceObj) { seq::Remove(referenceSet, referenceObj); }

bool LumoTesselFileManage::CheckUnuse() {
  // A user destroyed without calling Unuse leaves a null reference. Left in the set, it would keep
  // the file from ever becoming unused.
  if (std::erase_if(referenceSet, [](const Ref<Lifetime>& user) { return !user; }) > 0)
    Debug::LogError(fileName + " was still in use by something destroyed");
  if (status == Status::USING && referenceSet.empty()) {
    status = Status::UNUSED;
    // Numbered only on the change to UNUSED, so repeated checks keep the number, and a lower one
    // means unused for longer.
    unusedSortID = sCommonUnusedSortID++;
  }
  return status == Status::UNUSED;
}

}  // namespace Lumo
