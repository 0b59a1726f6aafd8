#include "battle/mode/battle_mode_common.h"

#include "base/seq.h"
#include "battle/ai/skill_graphs.h"
#include "battle/core/battle_manager.h"
#include "battle/hud/pause_panel_controller.h"
#include "battle/party/battle_friend_help_manager.h"
#include "battle/party/battle_sub_unit_manager.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/animation/animator.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/loading/loading_tips_prefab.h"
#include "screen/loading/touch_loading_event.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void ShowLoadingCover(BattleManager& battle) {
  battle.LoadingScreen->SetActive(true);
  battle.LoadingTips->SetAtRandom();
}

void AnswerBattleBackKey(BattleManager& battle) {
  PausePanelController& pause = *battle.pausePanelController;
  // Three cases: with the panel closed the key opens it, except in the Start state, where it does
  // nothing; at the confirmation it answers no; otherwise it returns to the battle.
  if (!pause.isPause) {
    if (battle.NowState != BattleManager::SceneState::Start) pause.Show();
  } else if (pause.isConfirmation) {
    pause.OnClickedNoButton();
  } else {
    pause.OnClickedBattleButton();
  }
}

void StartAutoSkillCheck(BattleManager& battle) { SkillGraphs::StartCheck(*battle.Object(), SkillGraphs::kAutoSkill); }

bool CanSendFriendIn(const BattleFriendHelpManager& help, const UnitList& fallen) {
  return help.CanFriendHelp(fallen) != nullptr;
}

bool SendFriendIn(BattleFriendHelpManager& help, const UnitList& fallen) {
  const UnitRef place = help.CanFriendHelp(fallen);
  // The place found by the check is the one that the friend takes; null means that nobody can step
  // in.
  if (!place) return false;
  help.FriendHelpWork(place);
  return true;
}

bool CanSendReservesIn(const BattleSubUnitManager& reserves, const UnitList& fallen) {
  // Fallen enemies alone do not call reserves in: at least one of the fallen must be the player's.
  return reserves.CanChange() && seq::Any(fallen, [](const UnitRef& unit) { return unit->IsPlayer(); });
}

bool SendReservesIn(BattleSubUnitManager& reserves, const UnitList& fallen) {
  if (!CanSendReservesIn(reserves, fallen)) return false;
  // Only the player's units are passed on: of two fallen allies and one fallen enemy, Change
  // receives the two allies.
  reserves.Change(UnitsWhere(fallen, [](const UnitRef& unit) { return unit->IsPlayer(); }));
  return true;
}

void PlayBattleSe(const std::string& cue) { MdwSoundMng::Instance()->PlaySe("battle_common", cue); }

// The fallen stay down: a figure that has vanished could not cheer either.
void PlayVictoryMotions(const UnitManager& side) {
  for (const UnitRef& unit : side.GetUnitList(true)) {
    if (const auto ally = unit.As<AllyUnitController>()) ally->VictoryMotion();
  }
}

// The banner's object must carry a TouchLoadingEvent beside its animator.
void ReleaseResultBanner(const Animator& banner) { banner.GetComponent<TouchLoadingEvent>()->IsStop = true; }

void ReleaseBattleSounds(bool keepCurrentBgm) {
  // The tap sound is asked for before the cue sheets are removed, as it comes from one of them.
  PlayBattleSe("battle_tap02");
  MdwSoundMng::Instance()->RemoveQueSheet(keepCurrentBgm);
}

void AbandonBattle() {
  const auto popups = PopupManager::Instance();
  // The small loading sign is taken down first, so that it does not stay up with the dialog.
  popups->SetActiveMiniLoading(false);
  popups->OpenPopupOk(EnumPopupType::NoCloseButton, Localize("バトルを続けられませんでした。\nタイトルに戻ります。"),
                      Localize("通信エラー"), [] { LumoShell::Instance()->RestartAppFromSplashScene(); });
}

void LogAndAbandonBattle(const Errors& errors) {
  // The reasons go to the log only; the player sees the general message, even when the list is
  // empty.
  for (const auto& error : errors) Debug::LogError(error->reason);
  AbandonBattle();
}

}  // namespace Lumo
