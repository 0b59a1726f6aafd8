#include "core/preference_backup.h"

#include <vector>

#include "core/save/pref_store_key.h"

namespace Lumo {

// The device's identity is not among them: the game library keeps that in a file of its own. The ids of the regular
// arena's and the cup's battles left open are kept, so that a wipe cannot dodge a loss, and each kept result goes with
// its id, so that a battle decided before a wipe is finished after it, not given up. So are the finishes of the other
// modes, kept until the server has them.
PreferenceBackup::PreferenceBackup() {
  using enum PrefStoreKey;
  const auto keep = [this](auto read, const std::vector<Preferences::Key>& keys) {
    for (const Preferences::Key& key : keys) {
      if (Preferences::HasKey(key)) backedUpPrefStoreData[key.name] = read(key, {});
    }
  };
  keep(Preferences::GetString,
       {"Telmo.CrashReport.PPNameForUserId", PlayerIdLocalCache, BuiltInSceneNames, "CommonFlagOption",
        "VoiceRoomTapCountData", "ArenaBattle_BattleId", "ArenaBattle_BattleId_Finish",
        "ArenaBattle_ChallengeCup_BattleId", "ArenaBattle_ChallengeCup_BattleId_Finish", "LimitedArena_Finish",
        "RaidBattle_Finish", "WorldBossBattle_Finish", "zentrikId.Editor.TTID", "debug_uuid", "debug_sessionid",
        JasracLocalCache});
  keep(Preferences::GetFloat, {OptionSoundBgmVolume, OptionSoundSeVolume, OptionSoundVoiceVolume});
  keep(Preferences::GetInt, {OptionSoundBgmIsMuted, OptionSoundSeIsMuted, OptionSoundVoiceIsMuted, OptionNotifyApIsFull,
                             OptionNotifyEpIsFull, OptionNotifyBpIsFull, OptionNotifyCpIsFull, OptionNotifyFpIsFull,
                             OptionNotifyInformation, OptionVibrateWhenBattleIsOver, TutorialEndKey,
                             AchievementAcceptance, TutorialPartyEditSave, WebViewSetupAfterCleaned});
}

void PreferenceBackup::Restore() const {
  for (const auto& [key, value] : backedUpPrefStoreData) {
    if (const auto* text = std::get_if<std::string>(&value)) Preferences::SetString(key, *text);
    if (const auto* whole = std::get_if<int>(&value)) Preferences::SetInt(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) Preferences::SetFloat(key, *real);
  }
}

}  // namespace Lumo
