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

  // Null when nothing is stored. A text that does not read as the record is damaged: it is dropped with a warning,
  // so that it reads as no record, and its owner writes it anew.
  template <class T>
  static Shared<T> GetObject(const Preferences::Key& key) {
    Shared<T> object;
    return ReadPlain(key, TypeOf<Shared<T>>(), &object) ? object : nullptr;
  }

  template <class T>
  static void SetObjectWithEncrypt(const Preferences::Key& key, const T& object, const std::string& cryptKey) {
    SetEncrypted(key, Json::Write(object), cryptKey);
  }

  // Null as well when the text cannot be deciphered, which is logged.
  template <class T>
  static Shared<T> GetObjectWithDecrypt(const Preferences::Key& key, const std::string& cryptKey) {
    Shared<T> object;
    return ReadEncrypted(key, cryptKey, TypeOf<Shared<T>>(), &object) ? object : nullptr;
  }

 private:
  static bool ReadPlain(const Preferences::Key& key, const TypeInfo& type, void* value);
  static void SetEncrypted(const Preferences::Key& key, const std::string& json, const std::string& cryptKey);
  static bool ReadEncrypted(const Preferences::Key& key, const std::string& cryptKey, const TypeInfo& type,
                            void* value);
};

}  // namespace Lumo
