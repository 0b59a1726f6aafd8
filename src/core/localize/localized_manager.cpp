/*
 * Keeps the current culture and the message catalogues that are read for it, and finds or makes
 * the component that localizes prefabs. The culture is loaded on first use and written through to
 * the preferences when it changes. A catalogue's file is chosen by the culture in force when it is
 * first asked for, and then stays in cacheTable. Both live in variables of this file, so all
 * callers share them, and nothing here locks them.
 */
#include "core/localize/localized_manager.h"

#include "base/files.h"
#include "base/json.h"
#include "core/file_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace Lumo {
namespace {

constexpr const char* kCultureKey = "current_culture";

std::optional<std::string> currentCulture;
std::map<std::string, Shared<MessageCatalog>> cacheTable;

std::string DefaultDomain() { return LocalizeConfigManager::GetConfig()->GetDefaultMessageCatalogDomainName(); }

}  // namespace

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDirectoryPath() const {
  return FileManager::GetPersistentDataPath("locales");
}

std::string LocalizedManager::GetCurrentLanguageCulture() {
  if (!currentCulture) {
    // Going through the setter also stores the default, so from then on the preference decides,
    // even if the configured default changes.
    SetCurrentLanguageCulture(Preferences::HasKey(kCultureKey)
                                  ? Preferences::GetString(kCultureKey)
                                  : LocalizeConfigManager::GetConfig()->GetDefaultLanguageCulture());
  }
  return *currentCulture;
}

void LocalizedManager::SetCurrentLanguageCulture(const std::string& targetCulture) {
  // An unset culture equals no string, so the first call gets past this test and saves.
  if (currentCulture == targetCulture) return;
  currentCulture = targetCulture;
  Preferences::SetString(kCultureKey, targetCulture);
  Preferences::Save();
}

std::string LocalizedManager::GetCurrentLanguageIdentificationCode() {
  return str::Replace(GetCurrentLanguageCulture(), "-", "_");
}

Shared<MessageCatalog> MessageCatalog::Get(const std::string& catalogPath, const std::string& nameSpace) {
  // The namespace alone is the key: catalogPath matters only when the catalogue is not cached yet.
  if (const auto cached = cacheTable.find(nameSpace); cached != cacheTable.end()) return cached->second;
  // Culture "en-US" and namespace "messages" give "en_US/messages.json".
  const std::string file = LocalizedManager::GetCurrentLanguageIdentificationCode() + "/" + nameSpace + ".json";
  const auto catalog = MakeShared<MessageCatalog>();
  // A missing file makes an empty catalogue, which is cached as well: its lookups give the source
  // text back, and a file added later is seen only after a clear. If reading throws, nothing is
  // cached.
  catalog->translations = Json::Read<decltype(translations)>(ReadFile(SafeJoin(catalogPath, file)).value_or("{}"));
  return cacheTable[nameSpace] = catalog;
}

Shared<MessageCatalog> MessageCatalog::Get(const std::string& nameSpace) {
  return Get(LocalizeConfigManager::GetConfig()->GetDefaultMessageCatalogDirectoryPath(), nameSpace);
}

Shared<MessageCatalog> MessageCatalog::Get() { return Get(DefaultDomain()); }
void MessageCatalog::ClearCatalog(const std::string& nameSpace) { cacheTable.erase(nameSpace); }
void MessageCatalog::ClearCatalog() { ClearCatalog(DefaultDomain()); }
void MessageCatalog::ClearAllCatalogs() { cacheTable.clear(); }

std::string MessageCatalog::GetString(const std::string& text) const {
  const auto found = translations.find(text);
  return found == translations.end() ? text : found->second;
}

namespace {

// The game is written in the one language that it ships, so the sprites that its scenes draw are already that
// language's: the factory made where a scene brings none keeps them as they are.
class KeptSpritesFactory final : public LocalizedPrefabFactory {
 protected:
  void LocalizeReplaceSprite(const std::string&, const std::vector<Ref<SceneObject>>&) override {}
};

}  // namespace

Ref<LocalizedPrefabFactory> LocalizedPrefabFactory::Instance() {
  if (instance) return instance;
  constexpr const char* kName = "LocalizedPrefabFactory";
  // A factory that the scene brings under this name is taken before one is made.
  Ref<SceneObject> object = Scenes::FindObject(kName);
  if (!object) object = SceneObject::Create(kName);
  instance = object->GetComponent<LocalizedPrefabFactory>();
  if (!instance) instance = object->AddComponent<KeptSpritesFactory>();
  return instance;
}

void LocalizedPrefabFactory::OnFirstFrame() {
  if (IsAutoLocalize) LocalizePrefab();
}

// Hands over the whole list each time. A prefab added after the automatic call on the first frame
// needs another call.
void LocalizedPrefabFactory::LocalizePrefab() {
  LocalizeReplaceSprite(LocalizedManager::GetCurrentLanguageIdentificationCode(), TargetPrefabs);
}

void LocalizedPrefabFactory::AddPrefab(const Ref<SceneObject>& target) {
  if (target) TargetPrefabs.push_back(target);
}

}  // namespace Lumo
