// The scenario's files, read through the game's installer and loaders.
#pragma once

#include "kits/scenario/scenario_file.h"

namespace Lumo {

// A file whose bytes are its content.
class LumoTesselDataFile : public ScenarioFile {
 public:
  using ScenarioFile::ScenarioFile;
  Routine CoLoadAsync(float timeOutDownload) override;
  void Unload() override;

  // Read from the device without asking the server for a newer copy.
  bool isFromCache = false;

 private:
  // The file's content as it was read: decoded, kept, and the file marked loaded.
  void Take(const Bytes& content);
  virtual void Keep(const Bytes& content) = 0;
};

class LumoTesselTextFileManage : public LumoTesselDataFile {
 public:
  using LumoTesselDataFile::LumoTesselDataFile;

 private:
  void Keep(const Bytes& content) override { text = AsText(content); }
};

class LumoTesselBytesFileManage : public LumoTesselDataFile {
 public:
  using LumoTesselDataFile::LumoTesselDataFile;

 private:
  void Keep(const Bytes& content) override { bytes = content; }
};

class LumoTesselCsvFileManage : public LumoTesselDataFile {
 public:
  using LumoTesselDataFile::LumoTesselDataFile;

 private:
  void Keep(const Bytes& content) override;
};

// A picture, a sound, a character's model or a bundle's template. It may be unloaded once nothing uses it.
class LumoTesselFileManage : public ScenarioFile {
 public:
  enum class Status { LOAD_WAIT, LOADING, LOAD_END, USING, UNUSED };
  enum class StreamingStatus { NONE, LOADING, READY, LOADEND, DONE };

  LumoTesselFileManage(std::string path, ScenarioFileSetting setting, ScenarioRow row);

  Routine CoLoadAsync(float timeOutDownload) override;
  void LoadComplete() override;
  void Unload() override;
  void Use(const Ref<Lifetime>& referenceObj) override;
  void Unuse(const Ref<Lifetime>& referenceObj) override;
  bool CheckUnuse() override;
  bool IsDownloadOnly() const { return priority == ScenarioFilePriority::DownloadOnly; }
  int UnusedSortID() const { return unusedSortID; }
  std::string GetRawFileType() const { return row.Text("FileType"); }

  Status status = Status::LOAD_WAIT;
  StreamingStatus streamingStatus = StreamingStatus::NONE;

 private:
  Routine LoadImage();
  Routine LoadModel();
  Routine LoadBundleObject();

  static inline int sCommonUnusedSortID = 0;
  std::vector<Ref<Lifetime>> referenceSet;
  int unusedSortID = 0;
  Ref<SceneObject> spot;
};

}  // namespace Lumo
