// The framework's language setting, its message catalogues, and the base of components that swap pictures by language.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/container.h"
#include "engine/scene/component.h"

namespace Lumo {

// A culture is its name: "ja", "en-US".
struct ILocalizeConfig {
  virtual ~ILocalizeConfig() = default;
  virtual std::string GetDefaultLanguageCulture() const = 0;
  virtual std::string GetDefaultMessageCatalogDirectoryPath() const = 0;
  virtual std::string GetDefaultMessageCatalogDomainName() const = 0;
};

struct LocalizeConfigDefault : ILocalizeConfig {
  std::string GetDefaultLanguageCulture() const override { return "ja"; }
  std::string GetDefaultMessageCatalogDirectoryPath() const override;
  std::string GetDefaultMessageCatalogDomainName() const override { return "messages"; }
};

using LocalizeConfigManager = ConfigManager<ILocalizeConfig>;

struct LocalizedManager {
  static std::string GetCurrentLanguageCulture();
  static void SetCurrentLanguageCulture(const std::string& targetCulture);
  static std::string GetCurrentLanguageIdentificationCode();  // "en_US"
};

// The translations of one domain: FOLDER/LANGUAGE/DOMAIN.json, an object from source text to translation.
// A catalogue keeps the language it was opened in until it is cleared.
class MessageCatalog {
 public:
  static Shared<MessageCatalog> Get(const std::string& catalogPath, const std::string& nameSpace);
  static Shared<MessageCatalog> Get(const std::string& nameSpace);
  static Shared<MessageCatalog> Get();
  static void ClearCatalog(const std::string& nameSpace);
  static void ClearCatalog();
  static void ClearAllCatalogs();

  std::string GetString(const std::string& text) const;

 private:
  std::map<std::string, std::string> translations;
};

class LocalizedPrefabFactory : public Component {
 public:
  // The one found last, else the one on the object of this name; the object and the component are made when missing.
  static Ref<LocalizedPrefabFactory> Instance();

  std::vector<Ref<SceneObject>> TargetPrefabs;
  bool IsAutoLocalize = true;

  void LocalizePrefab();
  void AddPrefab(const Ref<SceneObject>& target);

 protected:
  virtual void LocalizeReplaceSprite(const std::string& languageCode,
                                     const std::vector<Ref<SceneObject>>& targetObjects) = 0;
  void OnFirstFrame() override;

 private:
  static inline Ref<LocalizedPrefabFactory> instance;
};

}  // namespace Lumo
