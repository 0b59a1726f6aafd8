// The files that a scenario needs. The game says how each is read, by giving the manager its own kinds of file.
#pragma once

#include <map>
#include <optional>

#include "base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "kits/scenario/scenario_table.h"

namespace Lumo {

enum class ScenarioFileType { Text, Bytes, Image, Sound, Table, Object };
enum class ScenarioFilePriority { Default, Preload, Background, DownloadOnly };

struct ScenarioFileSetting {
  // By the path's ending; nothing for one that scenarios do not use.
  static std::optional<ScenarioFileSetting> Of(const std::string& path);

  ScenarioFileType type = ScenarioFileType::Text;
  bool isAlreadyEncoded = false;
};

// This plain form cannot be read: it fails to load.
class ScenarioFile : public Lifetime {
 public:
  ScenarioFile(std::string path, ScenarioFileSetting setting, ScenarioRow row)
      : fileName(std::move(path)), setting(setting), row(std::move(row)) {}
  virtual ~ScenarioFile() = default;

  virtual Routine CoLoadAsync(float timeOutDownload);
  virtual void LoadComplete() { onComplete(); }
  virtual void Unload() { isLoadEnd = false; }
  virtual void Use(const Ref<Lifetime>& referenceObj) {}
  virtual void Unuse(const Ref<Lifetime>& referenceObj) {}
  // Whether it may be unloaded.
  virtual bool CheckUnuse() { return false; }

  const std::string fileName;
  const ScenarioFileSetting setting;
  const ScenarioRow row;  // Of the settings sheet that declares it.
  ScenarioFilePriority priority = ScenarioFilePriority::Default;
  bool isLoadEnd = false;
  bool isLoadError = false;
  Event<> onComplete;
  Event<> onSubFiles;

  std::string text;
  Bytes bytes;
  ScenarioTable table;
  Shared<Sprite> sprite;
  Ref<SceneObject> object;
};

class ScenarioFileManager : public Component {
 public:
  // Asked first for every file; it may give null.
  Callback<Shared<ScenarioFile>(const std::string&, const ScenarioRow&)> findAsset;

  // The one file object of that path.
  Shared<ScenarioFile> Get(const std::string& path, const ScenarioRow& row = {});
  void Load(const Shared<ScenarioFile>& file, ScenarioFilePriority priority = ScenarioFilePriority::Default);
  int CountLoading() const { return static_cast<int>(loading.size()); }
  void UnloadUnused();
  void UnloadAll();
  // Of every file asked for so far.
  std::vector<std::string> Paths() const;
  // Encoded files are stored as they are.
  static Bytes Decode(Bytes encoded) { return encoded; }

 protected:
  void OnDestroy() override { UnloadAll(); }

 private:
  Routine RunLoad(Shared<ScenarioFile> file);

  std::map<std::string, Shared<ScenarioFile>> files;
  SharedList<ScenarioFile> loading;
};

}  // namespace Lumo
