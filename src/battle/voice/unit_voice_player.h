// Speaks one unit's lines. Without a voice set it stays silent. Lines are not queued, and may overlap.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "battle/data/unit_list.h"
#include "battle/data/unit_voice_set.h"
#include "engine/routine/routine.h"

namespace Lumo {

class SpecialAttack;

class UnitVoicePlayer : public Lifetime {
 public:
  // Chances in percent.
  static constexpr float StartVoiceBossWaveRatio = 100;
  static constexpr float StartVoiceSpecialRatio = 70;
  static constexpr float WinVoiceSpecialRatio = 70;

  void Init(const std::string& jsonPath);
  // Empty without a set.
  const std::string& CueSheetName() const { return unitVoiceSet->cueSheetName; }
  const std::string& GrandSkillCueSheetName() const { return unitVoiceSet->grandSkillCueSheetName; }
  bool CanNotResponseInTalk() const { return CueSheetName().empty() || unitVoiceSet->canNotResponseInTalk; }

  // `units` are the living ones of its side, whom it may address.
  void PlayStartVoice(const UnitList& units, int waveType);
  void PlayWinVoice(const UnitList& units);
  void PlayAttackVoice(bool isCriteical);
  // The line that the skill names, if any.
  void PlaySkillVoice(const SpecialAttack& specialAttack);
  void PlayDamageVoice() { PlayAnyOf(unitVoiceSet->damageVoices); }
  void PlayDyingVoice() { PlayAnyOf(unitVoiceSet->dyingVoices); }
  void PlayKnockoutVoice() { PlayAnyOf(unitVoiceSet->knockoutVoices); }
  void PlayLoseVoice() { PlayAnyOf(unitVoiceSet->loseVoices); }
  void PlayChangeMusicVoice() { PlayAnyOf(unitVoiceSet->changeMusicVoices); }
  void PlayNotDisappearVoice() { PlayAnyOf(unitVoiceSet->notDisappearVoices); }
  // An ally draws its last words as it falls, and says them once the dead are dealt with.
  void ReserveKnockoutVoice();
  void RemoveReservedKnockout() { reservedKnockoutVoice = nullptr; }
  void PlayReservedKnockoutVoice() { Play(reservedKnockoutVoice); }

  bool isPlaying = false;
  Shared<UnitVoice> latestPlayedVoice;

 private:
  static Routine Speak(Ref<UnitVoicePlayer> player, std::string cueSheet, UnitVoice voice);
  void PlayAnyOf(const SharedList<UnitVoice>& voices);
  void Play(const Shared<UnitVoice>& voice);

  Shared<UnitVoiceSet> unitVoiceSet = MakeShared<UnitVoiceSet>();
  Shared<UnitVoice> reservedKnockoutVoice;
};

}  // namespace Lumo
