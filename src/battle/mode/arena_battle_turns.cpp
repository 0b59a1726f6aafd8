// The arena battle's fight: its turns, and the EX attack that the party's losses charge.
#include "battle/mode/arena_battle_manager.h"

#include "api/answer.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "api/endpoints/pvp_api.h"
#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/core/battle_wave_controller.h"
#include "battle/core/wait_for_animation.h"
#include "battle/data/battle_parameters.h"
#include "battle/data/battle_records.h"
#include "battle/data/conversion.h"
#include "battle/data/state_source.h"
#include "battle/hud/battle_switches.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/skill/music_switch_manager.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/skill/special_attack.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/unit_bundles.h"
#include "battle/voice/leader_voices.h"
#include "battle/voice/unit_voice_player.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/pref_store_key.h"
#include "data/player/records/arena_records.h"
#include "engine/animation/animator.h"
#include "engine/routine/wait_marks.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_text.h"
#include "presentation/creative/pvp_start_controller.h"
#include "resource/loader/image_loader.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

// The fight.

// The pictures that the fight's first frame waits for, asked for as the loading begins: the versus screen's leaders,
// and the icons of the skill panels, which are the party's special attacks.
void ArenaBattleManager::ReadPicturesAhead(const Lumo::ArenaBattleData& battle) {
  // An empty deck has no leader, and null is passed on for it.
  const auto leader = [](const Shared<DeckData>& deck) {
    return deck->allyUnits.empty() ? nullptr : deck->allyUnits.front();
  };
  PvPStartController::ReadLeadersAhead(leader(battle.playerDeck), leader(battle.rivalDeck));
  for (const auto& unit : battle.playerDeck->allyUnits) {
    for (const auto& skill : unit->specialAttacks) {
      // No callback is given: the request only starts the loading, and startBattle later waits for
      // the panels' images.
      if (skill && !skill->iconName.empty())
        ImageLoader::Instance()->SpriteGetAfterLoad(CommonConst::GetSkillImagePath(skill->iconName), nullptr);
    }
  }
}

Routine ArenaBattleManager::startBattle() {
  const Lumo::ArenaBattleData& battle = *ArenaBattleData;
  const UnitList party = AllyUnitManager->GetUnitList(false);
  const UnitList rivals = EnemyUnitManager->GetUnitList(false);
  PvPStart->SetAllyTeamInfo(playerInfo,
                            battle.playerDeck->allyUnits.empty() ? nullptr : battle.playerDeck->allyUnits.front());
  PvPStart->SetEnemyTeamInfo(rivalInfo,
                             battle.rivalDeck->allyUnits.empty() ? nullptr : battle.rivalDeck->allyUnits.front());
  PvPStart->ClearUnits();
  // Units from an earlier showing must be gone before Initialize fills the versus screen again.
  co_await Until([this] { return PvPStart->CountUnits() == 0; });
  PvPStart->Initialize(party, rivals, Background);
  co_await Until([this] { return PvPStart->IsReady(); });
  // The skill panels' icons are waited for while the loading screen still hides everything.
  co_await Until([this] { return skillManager->skillPanelContainerController->isImageLoaded; });

  // The versus screen stands in for the field and its panels while it shows.
  ShowField(false);
  co_await PvPStart->DrawUnseen();
  // The versus screen is drawn once unseen and switched on before the loading screen goes, so that
  // no frame shows an empty field between the two.
  PvPStart->Object()->SetActive(true);
  LoadingScreen->SetActive(false);
  co_await WaitMarks::Pause("the versus presentation", PvPStart->BgmStartSeconds());
  MusicSwitchManager::StartBgm("bgm_arenabattle");
  // This pause begins when the first one has ended, so the versus screen stays for the sum of
  // both: 2 and 5 seconds would make 7.
  co_await WaitMarks::Pause("the versus presentation", PvPStart->AnimationEndSeconds());

  if (playerName && playerInfo) playerName->SetText(playerInfo->name);
  if (rivalName && rivalInfo) rivalName->SetText(rivalInfo->name);
  AllyUnitManager->AdjustSortingOrder();
  EnemyUnitManager->AdjustSortingOrder();
  // Sets the gauge to the party's HP at the start, while the versus screen still hides the button.
  UpdateExAttackStatus();
  PvPStart->Object()->SetActive(false);
  PvPStart->Dispose();
  ShowField(true);
  // Has to be set before GotoNextAttack at the end, which returns at once in any other state. It
  // also lets the EX button and the rule button answer while the leader is still speaking.
  NowState = SceneState::Battle;
  const UnitRef speaker = PlayLeaderStartVoice(*AllyUnitManager, QuestWaveData::WaveType::Minion);
  {
    const WaitMarks::OnPurpose voice("the leader's start voice");
    // A missing speaker ends the wait immediately.
    co_await While([speaker] { return speaker && speaker->voicePlayer->isPlaying; });
  }

  // The turn order and both sides' recasts are set going before the first attack is chosen. From
  // there GotoNextAttack carries the fight on, and this routine ends.
  AttackUnitTurnManager::Instance()->Reset();
  skillManager->skillPanelContainerController->RecastStart(true);
  skillManager->skillEnemyGroupController->RecastStart(true);
  GotoNextAttack(false);
}

void ArenaBattleManager::ShowField(bool isShown) {
  // The sub unit's side is left out, as it has no part in the field's showing and hiding here.
  for (const auto& side : {AllyUnitManager, EnemyUnitManager}) isShown ? side->ShowAll() : side->HideAll();
  UICanvas->SetActive(isShown);
}

void ArenaBattleManager::WriteTurnText() {
  // The counter starts from zero but the text from one, so a waveTurn of 4 is shown as 5.
  if (TurnCountText) TurnCountText->SetText(Format("{0}", waveTurn + 1));
}

void ArenaBattleManager::WaveTurnIncrement() {
  BattleManager::WaveTurnIncrement();
  WriteTurnText();
  // With BattleTurnNum at 98, a waveTurn of 97 still goes on and 98 ends the battle.
  if (waveTurn >= BattleTurnNum) TimeOut();
}

void ArenaBattleManager::GotoNextAttack(bool isReload) {
  // Done before the checks, so the gauge follows the last blow even when no further attack comes.
  UpdateExAttackStatus();
  if (NowState != SceneState::Battle || !EnemyUnitManager->CanContinueBattle()) return;
  // A reserved EX attack takes the place of the next ordinary attack, which is why a tap does not
  // strike at once.
  if (exAttackStatus == ExAttackStatus::ExAttackWait) return exAttackAction();
  BattleManager::GotoNextAttack(isReload);
}

// The EX attack.

// The party's HP over its maximum, the fallen counting with none of theirs.
float ArenaBattleManager::PartyHpRatio() const {
  int64_t hp = 0;
  int64_t maxHp = 0;
  for (const UnitRef& unit : AllyUnitManager->GetUnitList(false)) {
    hp += unit->isAlive ? unit->Hp() : 0;
    // The fallen still count in the maximum. Five units of 1000 each, two of them fallen and three
    // at 500, give 1500 over 5000, or 0.3.
    maxHp += unit->MaxHp();
  }
  // An empty party has no maximum, and 0 is returned instead of dividing by it.
  return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.f;
}

float ArenaBattleManager::GetExAttackAchievementRemainPercentage() const {
  // The factor is 1 / 0.7, which stretches the range from 30 % to full HP over 0 to 1: full HP
  // gives 1, 65 % gives 0.5, and 30 % or less gives 0.
  return std::clamp((PartyHpRatio() - ExAttackAchievementHp) * 1.4285715f, 0.f, 1.f);
}

void ArenaBattleManager::UpdateExAttackStatus() {
  // Without a sub unit there is nothing to charge, so the status stays at None.
  if (!AllySubUnitManager->GetSkillUnit()) return;
  exAttackButton->UpdateGage(GetExAttackAchievementRemainPercentage());
  // Earned only from None, and nothing here returns to None. Healing above 30 % therefore refills
  // the cover but does not take the EX attack back, and it cannot be earned twice.
  if (PartyHpRatio() <= ExAttackAchievementHp && exAttackStatus == ExAttackStatus::None) {
    exAttackStatus = ExAttackStatus::Achievement;
    exAttackButton->ChangePanel(exAttackStatus);
  }
}

void ArenaBattleManager::OnClickExAttackButton() {
  if (skillManager->isAllySkillUsedNow) return;
  if (NowState != SceneState::Move && NowState != SceneState::Battle) return;
  // A press long enough to open the caption was a question about the skill, so its release must
  // not reserve the attack.
  if (exAttackButton->CheckSkillCaptionTimeOver()) return;
  switch (exAttackStatus) {
    case ExAttackStatus::None:
      return exAttackButton->ShowDisableMessage();
    case ExAttackStatus::Achievement:
      // A tap reserves the attack and another takes it back, as long as GotoNextAttack has not yet
      // picked it up. The battle's status is changed first and then handed to the button, which
      // keeps its own copy.
      exAttackStatus = ExAttackStatus::ExAttackWait;
      return exAttackButton->Reserve(exAttackStatus);
    case ExAttackStatus::ExAttackWait:
      exAttackStatus = ExAttackStatus::Achievement;
      return exAttackButton->Reserve(exAttackStatus);
    case ExAttackStatus::Use:
      return exAttackButton->Reserve(ExAttackStatus::Use);
    case ExAttackStatus::AfterUse:
      return exAttackButton->ShowAfterUseMessage();
  }
}

void ArenaBattleManager::exAttackAction() {
  // The Cutin state makes further taps on the EX button and calls of GotoNextAttack return without
  // effect.
  NowState = SceneState::Cutin;
  exAttackStatus = ExAttackStatus::Use;
  exAttackButton->ChangePanel(exAttackStatus);
  const UnitRef skillUnit = AllySubUnitManager->GetSkillUnit();
  const Ref<SpecialAttack> attack = skillUnit ? AllySubUnitManager->GetSpecialAttack(*this) : nullptr;
  if (!attack) {
    // Battle must be restored first, or GotoNextAttack would return at once. As the status is no
    // longer ExAttackWait, that call goes on to an ordinary attack and does not come back here.
    NowState = SceneState::Battle;
    return GotoNextAttack(false);
  }
  // Set on every use, after GetSpecialAttack has put the skill's data into the shared object and
  // before the attack starts.
  attack->DamageMagnification = exAttackDamage;
  ++exAttackCount;
  skillManager->ExAttackStart(skillUnit, attack, Guard([this] {
                                // The status turns to AfterUse only when the skill manager calls
                                // back; until then the button keeps its Use look.
                                exAttackStatus = ExAttackStatus::AfterUse;
                                exAttackButton->ChangePanel(exAttackStatus);
                              }),
                              nullptr);
}

}  // namespace Lumo
