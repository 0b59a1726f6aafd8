/*
 * Does the part of the header's templates that needs no type: they pass a TypeInfo and the address
 * of an empty Shared<T>, and the readers fill it from the stored text. Both readers answer false
 * for an empty text or a failed parse, and the template then returns null instead of a half-read
 * object.
 */
#include "data/save/pref_store_utils.h"

#include "base/bytes.h"
#include "base/crypto.h"
#include "base/engine_log.h"
#include "base/format.h"
#include "core/debug.h"
#include "core/util/convert_util.h"

namespace Lumo {

bool PrefStoreUtils::ReadPlain(const Preferences::Key& key, const TypeInfo& type, void* value) {
  const std::string stored = Preferences::GetString(key);
  if (stored.empty()) return false;
  try {
    Json::ReadValue(type, value, stored);
    return true;
  } catch (const std::exception& exception) {
    EngineLog::Warning(
        Format("[PrefStoreUtils] {0} does not read as its record, and is dropped: {1}", key.name, exception.what()));
    Preferences::DeleteKey(key);
    return false;
  }
}

void PrefStoreUtils::SetEncrypted(const Preferences::Key& key, const std::string& json, const std::string& cryptKey) {
  // Base64 turns the cipher's bytes into plain characters that a text preference can hold;
  // ReadEncrypted undoes the steps in reverse.
  Preferences::SetString(key, ToBase64(AsText(ConvertUtil::Encrypt(AsBytes(json), cryptKey))));
}

bool PrefStoreUtils::ReadEncrypted(const Preferences::Key& key, const std::string& cryptKey, const TypeInfo& type,
                                   void* value) {
  const std::string stored = Preferences::GetString(key);
  if (stored.empty()) return false;
  try {
    // A wrong key now and then gets past the cipher, and only shows as garbage.
    Json::ReadValue(type, value, AsText(ConvertUtil::Decrypt(AsBytes(FromBase64(stored)), cryptKey)));
    return true;
  } catch (const std::exception&) {
    // Unlike in ReadPlain, the text stays stored.
    Debug::LogError("復号失敗 : " + key.name);
    return false;
  }
}

}  // namespace Lumo
