// The downloaded files that say which lines a unit has: one map from units to voice sets, and one file for each set.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace Lumo {

struct AllyVoiceLink {
  int characterId = 0;
  std::string prefabName;
  std::string voiceSetName;
};
LUMO_RECORD(AllyVoiceLink, void, characterId, prefabName, voiceSetName);

struct EnemyVoiceLink {
  std::string prefabName;
  std::string voiceSetName;
};
LUMO_RECORD(EnemyVoiceLink, void, prefabName, voiceSetName);

struct UnitVoiceMap {
  std::vector<AllyVoiceLink> allyVoiceLinks;
  std::vector<EnemyVoiceLink> enemyVoiceLinks;
};
LUMO_RECORD(UnitVoiceMap, void, allyVoiceLinks, enemyVoiceLinks);

struct UnitVoice {
  std::string cueName;
  float delaySeconds = 0;
  float waitSeconds = 0;  // how long the unit then counts as speaking
};
LUMO_RECORD(UnitVoice, void, cueName, delaySeconds, waitSeconds);

struct UnitWaveVoice : UnitVoice {
  int waveType = 0;  // 1 minions, 2 boss
};
LUMO_RECORD(UnitWaveVoice, UnitVoice, waveType);

// A line that is addressed to a partner.
struct UnitTalkVoice : UnitVoice {
  int characterAttribute = 0;
};
LUMO_RECORD(UnitTalkVoice, UnitVoice, characterAttribute);

struct UnitVoiceSet {
  // Whether a cue sheet is one of the units' battle voices, by the CueSheetNamePatterns.
  static bool IsBattleVoiceSheet(const std::string& name);

  std::string cueSheetName;
  std::string grandSkillCueSheetName;
  bool canNotResponseInTalk = false;
  SharedList<UnitWaveVoice> startVoices;
  SharedList<UnitTalkVoice> startSpecialVoices;
  SharedList<UnitVoice> winVoices;
  SharedList<UnitTalkVoice> winSpecialVoices;
  SharedList<UnitVoice> loseVoices;
  SharedList<UnitVoice> attackVoices;
  SharedList<UnitVoice> criticalAttackVoices;
  SharedList<UnitVoice> specialAttackStartVoices;
  SharedList<UnitVoice> upSkillVoices;
  SharedList<UnitVoice> downSkillVoices;
  SharedList<UnitVoice> recoveryVoices;
  SharedList<UnitVoice> damageVoices;
  SharedList<UnitVoice> dyingVoices;
  SharedList<UnitVoice> knockoutVoices;
  SharedList<UnitVoice> changeMusicVoices;
  SharedList<UnitVoice> notDisappearVoices;
};
LUMO_RECORD(UnitVoiceSet, void, cueSheetName, grandSkillCueSheetName, canNotResponseInTalk, startVoices,
            startSpecialVoices, winVoices, winSpecialVoices, loseVoices, attackVoices, criticalAttackVoices,
            specialAttackStartVoices, upSkillVoices, downSkillVoices, recoveryVoices, damageVoices, dyingVoices,
            knockoutVoices, changeMusicVoices, notDisappearVoices);

}  // namespace Lumo
