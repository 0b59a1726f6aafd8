/*
 * Chooses and speaks the battle lines of units. Listeners registered at program start turn the
 * announcements of UnitLines into calls on the unit's voice player. The player picks a line from
 * its voice set and Play hands it to a routine that waits, sounds the cue and then lowers
 * isPlaying. When a unit is withdrawn, its cue sheet is released after its last line, if no other
 * unit needs it.
 */
#include "battle/voice/unit_voice_player.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "battle/skill/special_attack.h"
#include "battle/state/random_tool.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_lines.h"
#include "core/telmo_coroutine.h"
#include "resource/loader/file_loaders.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

// Each unit's voice says what the unit announces, from the start of the run.
void LoadVoiceSet(GeneralUnitController& unit, const std::string& jsonPath) { unit.voicePlayer->Init(jsonPath); }

void SayHurt(GeneralUnitController& unit) { unit.voicePlayer->PlayDamageVoice(); }

void SaySuffering(GeneralUnitController& unit) { unit.voicePlayer->PlayDyingVoice(); }

void Cry(GeneralUnitController& unit) { unit.voicePlayer->PlayKnockoutVoice(); }

// Only the choice is made or dropped here. SayLastWords speaks it later, when OnLastWordsDue is
// announced.
void DrawLastWords(GeneralUnitController& unit, bool doSpeak) {
  if (doSpeak) {
    unit.voicePlayer->ReserveKnockoutVoice();
  } else {
    unit.voicePlayer->RemoveReservedKnockout();
  }
}

void SayLastWords(GeneralUnitController& unit) { unit.voicePlayer->PlayReservedKnockoutVoice(); }

void SayLingering(GeneralUnitController& unit) { unit.voicePlayer->PlayNotDisappearVoice(); }

// The check runs when the delay is over, not when the unit falls, so a replacement that came in
// meanwhile with the same sheet keeps it loaded.
void RemoveCueSheetIfUnused(const BattleManager& battle, const std::string& sheet) {
  const auto speaksFromIt = [&](const UnitRef& unit) { return unit->voicePlayer->CueSheetName() == sheet; };
  if (!seq::Any(battle.AllUnits(false), speaksFromIt)) MdwSoundMng::Instance()->RemoveQueSheet(sheet);
}

// A withdrawn unit's cue sheet goes once its last words are said, unless a unit on the field speaks from it then.
void FreeCueSheet(BattleSubUnitManager& reserve, GeneralUnitController& fallen) {
  // A copy, because the callback below runs later and must not depend on the fallen unit still
  // being there.
  const std::string sheet = fallen.voicePlayer->CueSheetName();
  if (sheet.empty()) return;
  const auto lastWords = fallen.voicePlayer->latestPlayedVoice;
  // A line with a delay of 0.5 and a wait of 2 keeps the sheet for 2.5 seconds. A unit that never
  // spoke needs no waiting time.
  reserve.CallAfter(lastWords ? lastWords->delaySeconds + lastWords->waitSeconds : 0,
                    reserve.Guard([&reserve, sheet] { RemoveCueSheetIfUnused(*reserve.battleManager, sheet); }));
}

// The constant exists only for its initializer, which adds the listeners before any battle runs.
// Nothing reads its value.
[[maybe_unused]] const bool kListening = [] {
  UnitLines::OnVoiceSetNamed.AddListener(&LoadVoiceSet);
  UnitLines::OnHurt.AddListener(&SayHurt);
  UnitLines::OnSuffering.AddListener(&SaySuffering);
  UnitLines::OnLastWordsDue.AddListener(&SayLastWords);
  UnitLines::OnCry.AddListener(&Cry);
  UnitLines::OnLastWords.AddListener(&DrawLastWords);
  UnitLines::OnLingering.AddListener(&SayLingering);
  BattleSubUnitManager::OnWithdrawn.AddListener(&FreeCueSheet);
  return true;
}();

// These are compared with the waveType in the voice data and with the wave type that
// PlayLeaderStartVoice casts to int, so the numbers must stay in step with both.
constexpr int kMinionWave = 1;
constexpr int kBossWave = 2;

SharedList<UnitVoice> WaveVoices(const SharedList<UnitWaveVoice>& voices, int waveType) {
  SharedList<UnitVoice> found;
  seq::Append(found, seq::Where(voices, [&](const auto& voice) { return voice->waveType == waveType; }));
  return found;
}

// Gathers the lines addressed to the characters present. Two partners of the same character add
// the same lines twice, which makes those lines more likely to be drawn.
SharedList<UnitVoice> TalkVoices(const SharedList<UnitTalkVoice>& voices, const UnitList& partners) {
  SharedList<UnitVoice> found;
  for (const UnitRef& partner : partners) {
    // Enemies are never addressed, nor is an ally that has no cue sheet or is marked as unable to
    // answer.
    if (!partner->AsAllyData() || partner->voicePlayer->CanNotResponseInTalk()) continue;
    seq::Append(found, seq::Where(voices, [&](const auto& voice) {
                  return voice->characterAttribute == partner->Character();
                }));
  }
  return found;
}

SharedList<UnitVoice> SkillVoices(const UnitVoiceSet& set, SpecialAttack::SkillEffectType type) {
  using enum SpecialAttack::SkillEffectType;
  if (type == DamageType) return set.specialAttackStartVoices;
  if (type == RecoveryType) return set.recoveryVoices;
  if (type == BuffType) return set.upSkillVoices;
  if (type == DebuffType) return set.downSkillVoices;
  // Any other effect type has no lines, so PlaySkillVoice finds nothing to say.
  return {};
}

}  // namespace

void UnitVoicePlayer::Init(const std::string& jsonPath) {
  // The empty set that the player was created with stays in place, so the other methods can read
  // unitVoiceSet without a null check.
  if (jsonPath.empty()) return;
  JsonLoader::Instance()->LoadJson<UnitVoiceSet>(
      jsonPath, Guard([this](const Shared<UnitVoiceSet>& set) {
        unitVoiceSet = set;
        const std::string& sheet = set->cueSheetName;
        // The sheet is fetched as soon as the set is known, ahead of the first line that needs it.
        if (!sheet.empty())
          TelmoCoroutine::Process(MdwSoundMng::Instance()->DownloadSoundFileCo(sheet, sheet, "Voice"));
      }));
}

// Tries the most special lines first and falls back step by step. A boss wave looks for boss
// lines. If there are none, or on another wave, a 70 percent chance allows lines addressed to a
// teammate. If that chance fails or nobody present is addressed, the ordinary wave lines are used,
// on a boss wave too.
void UnitVoicePlayer::PlayStartVoice(const UnitList& units, int waveType) {
  SharedList<UnitVoice> candidates;
  if (waveType == kBossWave && RandomTool::JudgeInPercent(StartVoiceBossWaveRatio))
    candidates = WaveVoices(unitVoiceSet->startVoices, kBossWave);
  if (candidates.empty() && RandomTool::JudgeInPercent(StartVoiceSpecialRatio))
    candidates = TalkVoices(unitVoiceSet->startSpecialVoices, units);
  PlayAnyOf(candidates.empty() ? WaveVoices(unitVoiceSet->startVoices, kMinionWave) : candidates);
}

void UnitVoicePlayer::PlayWinVoice(const UnitList& units) {
  SharedList<UnitVoice> candidates;
  if (RandomTool::JudgeInPercent(WinVoiceSpecialRatio)) candidates = TalkVoices(unitVoiceSet->winSpecialVoices, units);
  PlayAnyOf(candidates.empty() ? unitVoiceSet->winVoices : candidates);
}

void UnitVoicePlayer::PlayAttackVoice(bool isCriteical) {
  const auto& critical = unitVoiceSet->criticalAttackVoices;
  // A set without critical lines uses its ordinary attack lines for a critical hit.
  PlayAnyOf(isCriteical && !critical.empty() ? critical : unitVoiceSet->attackVoices);
}

void UnitVoicePlayer::PlaySkillVoice(const SpecialAttack& specialAttack) {
  const std::string& cue = specialAttack.voiceCueName;
  if (cue.empty()) return;
  // The named cue is searched only among the lines for the skill's effect type. If it is not
  // there, Play receives null and the unit says nothing.
  Play(seq::Find(SkillVoices(*unitVoiceSet, specialAttack.effectType),
                 [&](const auto& voice) { return voice->cueName == cue; }));
}

void UnitVoicePlayer::ReserveKnockoutVoice() {
  // The line is drawn now but not spoken. Speaking it does not clear it; it stays until another is
  // drawn or RemoveReservedKnockout is called.
  reservedKnockoutVoice = RandomTool::PickupAtRandom(unitVoiceSet->knockoutVoices);
}

void UnitVoicePlayer::PlayAnyOf(const SharedList<UnitVoice>& voices) { Play(RandomTool::PickupAtRandom(voices)); }

void UnitVoicePlayer::Play(const Shared<UnitVoice>& voice) {
  if (!voice) return;
  latestPlayedVoice = voice;
  // Raised at once, so the unit already counts as speaking during the delay before the sound. A
  // line with no wait time never raises it.
  if (voice->waitSeconds > 0) isPlaying = true;
  // Speak takes the sheet name and the line by value, so it can finish after the player and its
  // voice set are gone.
  CoroutineManager::Instance()->InvokeCoroutine(Speak(this, CueSheetName(), *voice));
}

// It outlives the unit: last words are heard even when their speaker has been replaced.
Routine UnitVoicePlayer::Speak(Ref<UnitVoicePlayer> player, std::string cueSheet, UnitVoice voice) {
  co_await Seconds(voice.delaySeconds);
  MdwSoundMng::Instance()->PlayVoice(cueSheet, voice.cueName);
  // The sound has been started by now. What remains only lowers isPlaying, which is pointless if
  // the player is gone or the line never raised the flag.
  if (!player || !player->isPlaying || voice.waitSeconds <= 0) co_return;
  co_await Seconds(voice.waitSeconds);
  // The player may have gone during the wait, so it is checked again.
  if (player) player->isPlaying = false;
}

}  // namespace Lumo
