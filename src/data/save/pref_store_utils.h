// Keeps any record as one text in the preferences: as JSON, or as the Base64 of the enciphered JSON.
#pragma once

#include <string>

#include "base/json.h"
#include "engine/storage/preferences.h"

namespace Lumo {

class PrefStoreUtils {
 public:
  template <class T>
  static void SetObject(const Preferences::Key& key, const T& object) {
    Preferences::SetString(key, Json::Write(object));
  }

  // Null when nothing is stored.
  template <class T>
  static Shared<T> GetObject(const Preferences::Key& key) {
    return Parse<T>(Preferences::GetString(key));
  }

  template <class T>
  static void SetObjectWithEncrypt(const Preferences::Key& key, const T& object, const std::string& cryptKey) {
    SetEncrypted(key, Json::Write(object), cryptKey);
  }

  // Null as well when the text cannot be deciphered, which is logged.
  template <class T>
  static Shared<T> GetObjectWithDecrypt(const Preferences::Key& key, const std::string& cryptKey) {
    return Parse<T>(GetDecrypted(key, cryptKey));
  }

 private:
  template <class T>
  static Shared<T> Parse(const std::string& json) {
    if (json.empty()) return nullptr;
    return Json::Read<Shared<T>>(json);
  }

  static void SetEncrypted(const Preferences::Key& key, const std::string& json, const std::string& cryptKey);
  static std::string GetDecrypted(const Preferences::Key& key, const std::string& cryptKey);
};

}  // namespace Lumo
