/*
 * Turns a card, a level or a voice id into a voice record from the master data and plays it. Most
 * calls end in PlayVoice, which stops the voice that is playing, starts the new one and hands its
 * id to VoiceRoomManager. The packaged voices and PlayVoiceAlone work from cue names without a
 * record, so they bypass that queue. The packaged sheet is noted in a list shared by this file's
 * functions, which is emptied at a scene load.
 */
#include "resource/sound/voice_call_logic.h"

#include "base/random.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/voice_repositories.h"
#include "engine/scene/scenes.h"
#include "resource/file_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_room_manager.h"

namespace Lumo {

namespace {

constexpr char kNotFound[] = "再生するボイスが見つかりませんでした";
constexpr char kPackagedSheet[] = "Title/TitleAldric2";

// Sheets to remove when a scene has loaded. A name is in it at most once.
std::vector<std::string> cueSheetNamesToDispose;

VoiceMstModelRepository& Voices() { return *VoiceMstModelRepository::Instance(); }

// Id 0 stands for no card and skips the lookup. Callers have to test the result for null.
Shared<CardMstRecord> TryGetCardMst(int cardMstId) {
  return cardMstId == 0 ? nullptr : CardMstModelRepository::Instance()->GetByCardId(cardMstId);
}

// A null voice is only logged. The return comes before StopVoice, so a voice that is already
// playing goes on.
void PlayVoice(const Shared<VoiceMstRecord>& voice) {
  if (!voice) return Debug::Log(kNotFound);
  MdwSoundMng::Instance()->StopVoice(0.5f);
  MdwSoundMng::Instance()->PlayVoice(voice->cueSheetName, voice->cueName, "", true);
  VoiceRoomManager::Instance()->AddDataByVoiceMstId(voice->voiceMstId);
}

// Logs the detail and the character when nothing matches, which tells more than the general
// message in PlayVoice.
void PlayDetailVoice(const std::string& detail, int characterGenerationMstId) {
  if (const auto voice = Voices().GetVoiceTargetDetailRandom(detail, characterGenerationMstId, ""))
    return PlayVoice(voice);
  Debug::LogWarningFormat("再生するボイスが見つかりませんでした =>\n  detail: {0}\n  characterGenerationMstId: {1}",
                          detail, characterGenerationMstId);
}

using StyledQuery = Shared<VoiceMstRecord> (VoiceMstModelRepository::*)(int, const std::string&);

// The query is a pointer to a repository method, so the callers differ only in which one they
// pass. The style is looked up by the card's serial, the character by its generation id.
void PlayInFamilyStyle(const CardMstRecord& card, StyledQuery query) {
  const std::string style = CardSerialVoiceStyleMstModelRepository::Instance()->GetVoiceStyle(card.serial);
  PlayVoice((Voices().*query)(card.characterGenerationMstId, style));
}

// The null test comes first because the path is built from the record. A sheet named "abc" is
// looked for as "abc.acb". If the file is absent, PlayVoice gets null and logs it, and the false
// result lets the caller choose another voice.
bool PlayIfDownloaded(const Shared<VoiceMstRecord>& voice) {
  const bool isThere =
      voice && FileUtil::IsExist(FileUtil::GetLocalPath(CommonConst::GetVoicePath(voice->cueSheetName + ".acb")));
  PlayVoice(isThere ? voice : nullptr);
  return isThere;
}

void disposeKnownDisposableCueSheet() {
  // The shared list is emptied before the loop starts, so a name added during the removals waits
  // for the next load instead of disturbing the loop.
  for (const std::string& name : std::exchange(cueSheetNamesToDispose, {})) {
    if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->RemoveQueSheet(name);
  }
}

void addCueSheetToDisposeList(const std::string& name) {
  // A name already in the list means that the handler is registered too, so nothing is left to do.
  if (seq::Contains(cueSheetNamesToDispose, name)) return;
  cueSheetNamesToDispose.push_back(name);
  // Removing before adding keeps the handler registered once, however many sheets are listed.
  Scenes::Loaded().Remove(&disposeKnownDisposableCueSheet);
  Scenes::Loaded().Add(&disposeKnownDisposableCueSheet);
}

void PlayPackaged(const std::string& cue) {
  MdwSoundMng::Instance()->StopVoice(0.5f);
  MdwSoundMng::Instance()->PlayVoiceStreamingAssets(kPackagedSheet, cue);
  addCueSheetToDisposeList(kPackagedSheet);
}

}  // namespace

void VoiceCallLogic::StartCharacterAcquisitionVoice(int cardMstId) {
  if (const auto card = TryGetCardMst(cardMstId))
    PlayDetailVoice(CharacterAcquisitionDetail, card->characterGenerationMstId);
}

void VoiceCallLogic::StartQuestSortieVoice(int leaderCardMstId) {
  if (const auto card = TryGetCardMst(leaderCardMstId))
    PlayDetailVoice(QuestSortieCharacterDetail, card->characterGenerationMstId);
}

void VoiceCallLogic::StartPartySelectVoice(int cardMstId) {
  const auto card = TryGetCardMst(cardMstId);
  // A card with generation id 0 is passed over without a lookup or a log.
  if (card && card->characterGenerationMstId != 0) PlayDetailVoice(PartySelectDetail, card->characterGenerationMstId);
}

void VoiceCallLogic::StartCharacterTrainingSelectVoice(int cardMstId) {
  const auto card = TryGetCardMst(cardMstId);
  if (card && card->characterGenerationMstId != 0)
    PlayVoice(Voices().GetCharacterTrainingSelectRandom(card->characterGenerationMstId));
}

// Types 3 and 4 share the super success voices. Any other value outside 1 to 4, such as 0 or 5, is
// logged and plays nothing.
void VoiceCallLogic::StartCardEnhanceVoice(int cardMstId, int bonusType) {
  const auto card = TryGetCardMst(cardMstId);
  if (!card) return;
  switch (bonusType) {
    case 1:
      return PlayInFamilyStyle(*card, &VoiceMstModelRepository::GetLevelUpRandom);
    case 2:
      return PlayInFamilyStyle(*card, &VoiceMstModelRepository::GetLevelUpBigSuccessRandom);
    case 3:
    case 4:
      return PlayInFamilyStyle(*card, &VoiceMstModelRepository::GetLevelUpSuperSuccessRandom);
    default:
      Debug::LogFormat("bonusType に意図しない値 {0} が指定されました", bonusType);
  }
}

void VoiceCallLogic::StartCardLimitBreakVoice(int cardMstId) {
  const auto card = TryGetCardMst(cardMstId);
  if (!card) return;
  // The cards that share a serial are the limit break stages of one family. With a highest level
  // of 4, a card at level 3 gets the ordinary voice and the card at level 4 the final one.
  const auto family = CardMstModelRepository::Instance()->GetListBySerial(card->serial);
  const int highest = seq::MaxBy(family, [](const auto& member) { return member->limitBreakLevel; })->limitBreakLevel;
  // Without this return, a family that has no limit break would play the final voice, since 0 < 0
  // is false.
  if (highest == 0) return;
  PlayInFamilyStyle(*card, card->limitBreakLevel < highest ? &VoiceMstModelRepository::GetLimitBreakRandom
                                                           : &VoiceMstModelRepository::GetLimitBreakFinalRandom);
}

void VoiceCallLogic::StartCardEvolutionVoice(int cardMstId, int evolutionLevel) {
  const auto card = TryGetCardMst(cardMstId);
  // A missing card counts as level 0, so it leaves by the same return as a card without
  // evolutions, and card is not null below. With a highest level of 2, level 1 plays the ordinary
  // voice and level 2 the final one.
  const int highest = card ? EvolutionCardMstModelRepository::Instance()->GetEvolutionLevelMax(card->serial) : 0;
  if (highest <= 0) return;
  PlayInFamilyStyle(*card, evolutionLevel < highest ? &VoiceMstModelRepository::GetEvolutionRandom
                                                    : &VoiceMstModelRepository::GetEvolutionFinalRandom);
}

void VoiceCallLogic::StartCardRareBreakVoice(int cardMstId) {
  if (const auto card = TryGetCardMst(cardMstId))
    PlayInFamilyStyle(*card, &VoiceMstModelRepository::GetRareBreakRandom);
}

void VoiceCallLogic::StartLoginBonusVoice(int voiceMstId) { PlayVoice(Voices().GetMstById(voiceMstId)); }

bool VoiceCallLogic::StartTitleVoice() { return PlayIfDownloaded(Voices().GetTitleRandom()); }

bool VoiceCallLogic::StartCompanyNameVoice() { return PlayIfDownloaded(Voices().GetCompanyNameRandom()); }

void VoiceCallLogic::StartTitleVoiceNoMasterFixVoice() { PlayPackaged("vo_001002_01"); }

void VoiceCallLogic::StartCompanyNameVoiceNoMasterFixVoice() { PlayPackaged("vo_001002_03"); }

void VoiceCallLogic::PlayVoiceAlone(const std::string& cueSheetName, const std::string& cueName) {
  MdwSoundMng& sound = *MdwSoundMng::Instance();
  sound.StopVoice(0.5f);
  sound.RemoveQueSheet();
  sound.PlayVoice(cueSheetName, cueName, {}, false);
}

Shared<CharacterVoiceMstRecord> VoiceCallLogic::PickTapVoice(const SharedList<CharacterVoiceMstRecord>& unlocked) {
  // An empty list has to leave here, because at() would throw for any index.
  if (unlocked.empty()) return nullptr;
  return unlocked.at(Random::Host().Range(0, seq::Size(unlocked)));
}

}  // namespace Lumo
