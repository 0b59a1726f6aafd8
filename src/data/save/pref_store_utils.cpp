#include "data/save/pref_store_utils.h"

#include "base/bytes.h"
#include "base/crypto.h"
#include "core/debug.h"
#include "core/util/convert_util.h"

namespace Lumo {

void PrefStoreUtils::SetEncrypted(const Preferences::Key& key, const std::string& json, const std::string& cryptKey) {
  Preferences::SetString(key, ToBase64(AsText(ConvertUtil::Encrypt(AsBytes(json), cryptKey))));
}

std::string PrefStoreUtils::GetDecrypted(const Preferences::Key& key, const std::string& cryptKey) {
  const std::string stored = Preferences::GetString(key);
  if (stored.empty()) return {};
  try {
    return std::string(AsText(ConvertUtil::Decrypt(AsBytes(FromBase64(stored)), cryptKey)));
  } catch (const std::exception&) {
    Debug::LogError("復号失敗 : " + key.name);
    return {};
  }
}

}  // namespace Lumo
