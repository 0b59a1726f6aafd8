#include "resource/download/resource_entry_manager.h"

#include "api/app_api_operation.h"
#include "base/strings.h"
#include "core/debug.h"
#include "core/save/pref_store_key.h"
#include "core/util/util.h"
#include "engine/storage/preferences.h"
#include "resource/download/cdn_manager.h"
#include "resource/download/resource_api.h"

namespace Lumo {

namespace {

Shared<ResourceEntryRecord> FindEntry(const std::string& path) {
  return path.empty() ? nullptr : ResourceEntryModelRepository::Instance()->GetByPath(path);
}

Routine Reload(Shared<AppApiOperation> operation, std::string version) {
  if (version.empty()) co_return;
  if (ResourceEntryManager::Instance()->LastLoadedEntryVersion() == version) co_return operation->MarkAsSucceeded();

  const Lifetime here;
  std::string url;
  co_await CdnManager::Instance()->BuildShortTimeTokenUrl(ResourceApi::GetResourceEntryUrl(),
                                                          here.Guard([&](const std::string& built) { url = built; }));
  if (url.empty()) co_return;
  try {
    url = ResourceApi::GetVersionedResourceUrl(url, version);
  } catch (const std::invalid_argument& error) {
    co_return Debug::LogError(error.what());
  }

  const Shared<AppApiOperation> download = ResourceApi::GetEntryList(url);
  co_await download;
  if (download->IsFailed()) co_return;
  ResourceEntryManager::Instance()->SetLastLoadedEntryVersion(version);
  operation->MarkAsSucceeded();
}

}  // namespace

Shared<ResourceEntryRecord> ResourceEntryModelRepository::GetByPath(const std::string& path) {
  return First<std::string>(&ResourceEntryRecord::path, Util::TrimLeadingSlashes(path));
}

SharedList<ResourceEntryRecord> ResourceEntryModelRepository::GetTargetStringContain(const std::string& text) {
  return Where([&](const ResourceEntryRecord& entry) { return str::Contains(entry.path, text); });
}

Shared<StoredResourceRecord> StoredResourceModelRepository::GetByPath(const std::string& path) {
  return First<std::string>(&StoredResourceRecord::path, Util::TrimLeadingSlashes(path));
}

Shared<AppApiOperation> ResourceEntryManager::ReloadEntryList(const std::string& entryVersion) {
  return AppApiOperation::Run([&](Shared<AppApiOperation> operation) { return Reload(operation, entryVersion); });
}

std::string ResourceEntryManager::LastLoadedEntryVersion() const {
  return Preferences::GetString(EnumName(PrefStoreKey::ResourceEntryVersion));
}

void ResourceEntryManager::SetLastLoadedEntryVersion(const std::string& version) {
  Preferences::SetString(EnumName(PrefStoreKey::ResourceEntryVersion), version);
}

bool ResourceEntryManager::IsResourceEntryExist(const std::string& path) const {
  return static_cast<bool>(FindEntry(path));
}

Shared<ResourceEntryEntity> ResourceEntryManager::GetModifiedResourceEntry(const std::string& path) const {
  const auto entry = FindEntry(path);
  if (!entry) return nullptr;
  const auto stored = StoredResourceModelRepository::Instance()->GetByPath(path);
  return stored && stored->digest == entry->digest ? nullptr : MakeShared<ResourceEntryEntity>(*entry);
}

Shared<StoredResourceRecord> ResourceEntryManager::GetRegistStoredResourceRecord(
    const Shared<ResourceEntryEntity>& entity) const {
  return entity ? MakeShared<StoredResourceRecord>(StoredResourceRecord{*entity}) : nullptr;
}

Shared<StoredResourceRecord> ResourceEntryManager::GetUpdateStoredResourceRecord(const std::string& path) const {
  return GetRegistStoredResourceRecord(FindEntry(path));
}

uint32_t ResourceEntryManager::getFileSize(const std::string& path) const {
  const auto entry = FindEntry(path);
  return entry ? entry->fileSize : 0;
}

LUMO_RECORD_TYPE(ResourceEntryRecord);
LUMO_RECORD_TYPE(StoredResourceRecord);

}  // namespace Lumo
