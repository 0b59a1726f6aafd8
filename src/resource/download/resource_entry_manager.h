// The content network's entry list ("Version.txt") mirrored in a table, and a second table of what has been installed.
// A file is due when it is listed and no stored record has its digest.
#pragma once

#include <string>

#include "base/record.h"
#include "core/singleton.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class AppApiOperation;

struct ResourceEntryEntity : RecordBase {
  std::string path;  // without its platform folder
  std::string serverPath;
  std::string localPath;
  std::string digest;
  uint32_t fileSize = 0;
};

struct ResourceEntryRecord : ResourceEntryEntity {};
LUMO_RECORD(ResourceEntryRecord, RecordBase, path, serverPath, localPath, digest, fileSize);

struct StoredResourceRecord : ResourceEntryEntity {};
LUMO_RECORD(StoredResourceRecord, RecordBase, path, serverPath, localPath, digest, fileSize);

class ResourceEntryModelRepository : public ModelRepositoryBase<ResourceEntryModelRepository, ResourceEntryRecord> {
 public:
  Shared<ResourceEntryRecord> GetByPath(const std::string& path);
  SharedList<ResourceEntryRecord> GetTargetStringContain(const std::string& text);
};

class StoredResourceModelRepository : public ModelRepositoryBase<StoredResourceModelRepository, StoredResourceRecord> {
 public:
  Shared<StoredResourceRecord> GetByPath(const std::string& path);
};

class ResourceEntryManager : public Telmo::SingletonSceneAgent<ResourceEntryManager> {
 public:
  // Downloads the list unless this version is the one loaded last.
  Shared<AppApiOperation> ReloadEntryList(const std::string& entryVersion);
  std::string LastLoadedEntryVersion() const;
  void SetLastLoadedEntryVersion(const std::string& version);
  void Invalidate() { SetLastLoadedEntryVersion(""); }

  bool IsResourceEntryExist(const std::string& path) const;
  // The entry to install, or null when the path is unlisted or its stored digest is current.
  Shared<ResourceEntryEntity> GetModifiedResourceEntry(const std::string& path) const;
  Shared<StoredResourceRecord> GetRegistStoredResourceRecord(const Shared<ResourceEntryEntity>& entity) const;
  Shared<StoredResourceRecord> GetUpdateStoredResourceRecord(const std::string& path) const;
  uint32_t getFileSize(const std::string& path) const;
};

}  // namespace Lumo
