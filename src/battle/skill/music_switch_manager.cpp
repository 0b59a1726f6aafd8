/*
 * Starts a song for an ally, applies the song's active skill to that unit as a state, and handles
 * the music switch's first lock and the background music. SwitchMusic looks up the effect, builds
 * the state, and gives the same object to the unit and to the panel, so the panel stops playing
 * when that state ends. SetFirstLock and RestoreFromSaveData set the lock that the panel reads
 * when a unit changes.
 */
#include "battle/skill/music_switch_manager.h"

#include "battle/data/battle_save_data.h"
#include "battle/skill/music_switch_skill_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "data/master/music_repositories.h"
#include "engine/animation/tween.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

// Empty when the master data lacks the song's active skill.
std::string ActiveEffectOf(const Shared<MusicData>& song) {
  if (!song) return "";
  const auto skill = MusicSkillMstModelRepository::Instance()->GetByMusicMstIdAndSkillType(
      song->musicId, MusicSkillMstRecord::SkillType::Active);
  if (!skill) return "";
  const auto effect = MusicSkillEffectiveMstModelRepository::Instance()->GetAllByMusicMstId(skill->musicSkillMstId);
  return effect ? effect->effect : "";
}

}  // namespace

void MusicSwitchManager::Init() {
  FixedBgmMusic = nullptr;
  skillPanelContainer->MusicSwitch->Init();
}

void MusicSwitchManager::SetFirstLock() {
  skillPanelContainer->MusicSwitch->CoolingOn(FirstWaitTimeMusicSwitch);
  isFirstLocking = true;
}

float MusicSwitchManager::RestFirstRecastTime(const PlayerSkillController* panel) const {
  // Returns the time already passed, not the time left. The value -1 means there is nothing to
  // share, either because the switch is not cooling or because the caller is the switch itself.
  const MusicSwitchSkillController& musicSwitch = *skillPanelContainer->MusicSwitch;
  return musicSwitch.isCooling && &musicSwitch != panel ? musicSwitch.coolPassTime : -1;
}

void MusicSwitchManager::CloseSwitchPanel() {
  skillPanelContainer->MusicSwitch->PanelOff();
  skillPanelContainer->MusicSwitch->ForcedReserveCancel();
}

void MusicSwitchManager::SwitchMusic(const UnitRef& unit, Callback<> afterAction) {
  playingMusicSwitch = skillPanelContainer->MusicSwitch;
  const Shared<MusicData> song = unit->AsAllyData()->playMusic;
  const std::string effect = ActiveEffectOf(song);
  // A non-empty effect implies that the song exists, so its value can be read here. Without an
  // effect the state stays null.
  const auto state = effect.empty() ? nullptr : CreateEffectUnitState(effect, song->activeSkillEffectValue);
  const Callback<> takeEffect = unit->Guard([unit, state, effect] {
    if (!state) return;
    buffEffect(*unit, state);
    EffectSignals::OnStateReceived.Dispatch(*unit, effect);
  });
  // The state is applied 0.25 seconds after the cut-in and afterAction follows at 1 second. That
  // second step runs even when there is no state to apply, so the caller still gets its
  // continuation.
  OnCutin(unit, Guard([this, takeEffect, afterAction] {
            Tweens::Sequence(this)
                .AppendInterval(0.25f)
                .AppendCallback(takeEffect)
                .AppendInterval(0.75f)
                .AppendCallback(afterAction);
          }));
  playingMusicSwitch->StartPlay(state, true);
}

Shared<UnitState> MusicSwitchManager::CreateEffectUnitState(const std::string& effectType, float effectValue) {
  return UnitStateFactory::Create(StateSource::MusicSwitch, SkillEffectData::CreateFromParameter(
                                                                effectType, effectValue, MusicSwitchEffectTurn, 100));
}

void MusicSwitchManager::buffEffect(GeneralUnitController& targetUnit, const Shared<UnitState>& unitState) {
  // The state is added before the refresh, so that the refresh takes it into account.
  targetUnit.condition.AddUnitState(unitState);
  targetUnit.condition.Refresh();
  EffectSignals::OnSkillEffect.Dispatch("eff_Hit_Common01_Buff_01", targetUnit.HitPosition());
}

void MusicSwitchManager::StartBgm(const std::string& cue) { MdwSoundMng::Instance()->PlayBgm(cue, cue); }

void MusicSwitchManager::ChangeBgmIfNeeded(const std::string& cue) {
  MdwSoundMng::Instance()->PlayBgmIfChaged(cue, cue, {}, 0, DefaultFadeMilliseconds, DefaultFadeMilliseconds);
}

void MusicSwitchManager::RestoreFromSaveData(const QuestBattleSaveSkillGroupData& skillGroupRecord) {
  isFirstLocking = skillGroupRecord.isFirstLocking;
  isNextLocking = skillGroupRecord.isNextLocking;
  // Points at the panel without starting a song; the panel's own RestoreFromSaveData does that
  // from the saved unit state.
  if (skillGroupRecord.musicSwitch->isPlaying) playingMusicSwitch = skillPanelContainer->MusicSwitch;
}

}  // namespace Lumo
