/*
 * Turns the text under one preference key into a typed record; LocalSaveData keeps its default
 * when this gives false.
 */
#include "core/save/local_save_data.h"

#include "core/debug.h"

namespace Lumo {

bool ReadSaveEntry(const std::string& key, const TypeInfo& type, void* value) {
  const std::string text = Preferences::GetString(key);
  Debug::LogWarningFormat("SaveDataKey:{0} / json:{1}", key, text);
  if (text.empty()) return false;
  try {
    Json::ReadValue(type, value, text);
    return true;
  } catch (const std::exception&) {
    Debug::LogWarningFormat("型が合わない:{0}\n{1}", key, text);
    // Left in place, the same text would fail again on each later load.
    Preferences::DeleteKey(key);
    return false;
  }
}

LUMO_RECORD_TYPE(LocalSaveDataValueBase);

}  // namespace Lumo
