/*
 * Stores the battle record and the party record of a quest under two preference keys, enciphered
 * with one common key. All writing and reading passes through the templates Write and Read, so
 * both records are treated alike. Deleting removes the two together.
 */
#include "battle/data/battle_local_save_utility.h"

#include "api/server_time_utility.h"
#include "base/settings.h"
#include "core/debug.h"
#include "data/save/pref_store_utils.h"

namespace Lumo {
namespace {

// Write and Read must use the same key, or stored records can no longer be deciphered.
const std::string& CryptKey() { return Settings::Current().battleSaveKey; }

// The record is dereferenced, so it must not be null. It is returned so that the callers can pass
// it on.
template <class Record>
Shared<Record> Write(const char* key, const Shared<Record>& record) {
  PrefStoreUtils::SetObjectWithEncrypt(key, *record, CryptKey());
  Preferences::Save();
  return record;
}

template <class Record>
Shared<Record> Read(const char* key) {
  if (!Preferences::HasKey(key)) return nullptr;
  try {
    // Only a FormatError is turned into null. The damaged record stays stored until it is
    // overwritten or deleted.
    return PrefStoreUtils::GetObjectWithDecrypt<Record>(key, CryptKey());
  } catch (const FormatError&) {  // damage in the middle of the text deciphers, but into rubbish
    Debug::LogError(std::string("復号失敗 : ") + key);
    return nullptr;
  }
}

}  // namespace

// Shares its preference key with the full save, so each replaces the other; isPreSave tells a
// reader which of them it has.
Shared<QuestBattleSaveData> BattleLocalSaveUtility::PreSaveQuestBattleData(int64_t questBattleDataId, int questType,
                                                                           bool is5on) {
  return SaveQuestBattleData(
      MakeShared<QuestBattleSaveData>(QuestBattleSaveData{.isPreSave = true,
                                                          .questBattleDataId = questBattleDataId,
                                                          .questType = questType,
                                                          .is5on = is5on,
                                                          .saveTime = ServerTimeUtility::Now().ToString()}));
}

Shared<QuestBattleSaveData> BattleLocalSaveUtility::SaveQuestBattleData(const Shared<QuestBattleSaveData>& saveData) {
  return Write(PrefStoreQuestBattleSaveKey, saveData);
}

Shared<QuestBattleSavePartyData> BattleLocalSaveUtility::SaveQuestPartyData() {
  // The party is not passed in but built from the temporary data, which must therefore be current
  // at this moment.
  return Write(PrefStoreQuestPartySaveKey, QuestBattleSavePartyData::CreateFromTempData());
}

Shared<QuestBattleSaveData> BattleLocalSaveUtility::GetQuestBattleData() const {
  return Read<QuestBattleSaveData>(PrefStoreQuestBattleSaveKey);
}

Shared<QuestBattleSavePartyData> BattleLocalSaveUtility::GetQuestPartyData() const {
  return Read<QuestBattleSavePartyData>(PrefStoreQuestPartySaveKey);
}

void BattleLocalSaveUtility::DeleteQuestSaveData() {
  Preferences::DeleteKey(PrefStoreQuestBattleSaveKey);
  Preferences::DeleteKey(PrefStoreQuestPartySaveKey);
  Preferences::Save();
}

}  // namespace Lumo
