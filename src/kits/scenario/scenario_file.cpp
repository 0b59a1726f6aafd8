/*
 * Keeps one file object for each path and loads it in a routine, with the list of running loads as
 * the count that callers wait on. A load reports success by setting isLoadEnd, from which RunLoad
 * works out isLoadError.
 */
#include "kits/scenario/scenario_file.h"

#include "base/seq.h"
#include "base/strings.h"

namespace Lumo {
namespace {

constexpr float kDownloadTimeOut = 30;

}  // namespace

std::optional<ScenarioFileSetting> ScenarioFileSetting::Of(const std::string& path) {
  using enum ScenarioFileType;
  static constexpr std::pair<const char*, ScenarioFileType> kEndings[] = {
      {".csv.txt", Table}, {".csv.bytes", Table}, {".csv", Table},    {".tsv", Table},
      {".txt", Text},      {".bytes", Bytes},     {".png", Image},    {".jpg", Image},
      {".wav", Sound},     {".asset", Object},    {".prefab", Object}};
  // The first match wins, so the longer endings stand first: Talk.CSV.TXT is a Table, where .txt
  // alone would make it Text.
  for (const auto& [ending, type] : kEndings) {
    if (str::ToLower(path).ends_with(ending)) return ScenarioFileSetting{.type = type};
  }
  return std::nullopt;
}

Routine ScenarioFile::CoLoadAsync(float) {
  isLoadError = true;
  co_return;
}

// The row counts only when the path is first asked for; later calls get the same object whatever
// they pass.
Shared<ScenarioFile> ScenarioFileManager::Get(const std::string& path, const ScenarioRow& row) {
  Shared<ScenarioFile>& file = files[path];
  if (!file) file = findAsset(path, row);
  if (!file) file = MakeShared<ScenarioFile>(path, ScenarioFileSetting(), row);
  return file;
}

void ScenarioFileManager::Load(const Shared<ScenarioFile>& file, ScenarioFilePriority priority) {
  file->priority = std::min(file->priority, priority);
  // A failed file is neither loaded nor in the list, so a later Load tries it again.
  if (file->isLoadEnd || seq::Contains(loading, file)) return;
  loading.push_back(file);
  StartRoutine(RunLoad(file));
}

Routine ScenarioFileManager::RunLoad(Shared<ScenarioFile> file) {
  // As a routine of its own, so that a load which throws ends too.
  co_await StartRoutine(file->CoLoadAsync(kDownloadTimeOut));
  seq::Remove(loading, file);
  file->isLoadError = !file->isLoadEnd;
  if (file->isLoadEnd) file->LoadComplete();
}

void ScenarioFileManager::UnloadUnused() {
  for (const auto& [path, file] : files) {
    if (file->isLoadEnd && file->CheckUnuse()) file->Unload();
  }
}

void ScenarioFileManager::UnloadAll() {
  for (const auto& [path, file] : files) file->Unload();
}

std::vector<std::string> ScenarioFileManager::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, file] : files) paths.push_back(path);
  return paths;
}

}  // namespace Lumo
