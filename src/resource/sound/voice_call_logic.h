// Chooses and plays the characters' voices outside battle. A card or voice that does not exist plays nothing.
#pragma once

#include <string>

#include "base/shared.h"

namespace Lumo {

struct CharacterVoiceMstRecord;

struct VoiceCallLogic {
  static constexpr char CharacterAcquisitionDetail[] = "character_acquisition";
  static constexpr char QuestSortieCharacterDetail[] = "character_sortie";
  static constexpr char PartySelectDetail[] = "party_selection";

  static void StartCharacterAcquisitionVoice(int cardMstId);
  static void StartQuestSortieVoice(int leaderCardMstId);
  static void StartPartySelectVoice(int cardMstId);
  static void StartCharacterTrainingSelectVoice(int cardMstId);
  static void StartCardEnhanceVoice(int cardMstId, int bonusType);
  // These two take the card and the level that have been reached.
  static void StartCardLimitBreakVoice(int cardMstId);
  static void StartCardEvolutionVoice(int cardMstId, int evolutionLevel);
  static void StartCardRareBreakVoice(int cardMstId);
  static void StartLoginBonusVoice(int voiceMstId);

  // False when no such voice has been downloaded.
  static bool StartTitleVoice();
  static bool StartCompanyNameVoice();
  // Stops the voice that plays and frees the cue sheets that no sound uses, so that this one plays alone. It is not
  // queued as heard.
  static void PlayVoiceAlone(const std::string& cueSheetName, const std::string& cueName);
  // The voice that a tap on a character plays: any of the unlocked ones, each as likely. Null when there is none.
  static Shared<CharacterVoiceMstRecord> PickTapVoice(const SharedList<CharacterVoiceMstRecord>& unlocked);
  // The packaged ones.
  static void StartTitleVoiceNoMasterFixVoice();
  static void StartCompanyNameVoiceNoMasterFixVoice();
};

}  // namespace Lumo
