/*
 * Passes the scenario's sound commands on to MdwSoundMng. AdvCommandSe plays one effect at once or
 * after a delay, while LumoSoundCommand registers, removes, stops or plays according to its Id().
 * Registering a cue sheet is the one step that makes Wait hold the scenario.
 */
#include "outgame/scenario/commands/sound_commands.h"

#include "outgame/scenario/adv_engine_starter.h"
#include "outgame/scenario/tessel_vizu_main_game.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

using Kind = MdwSoundMng::iType;

// Just these two spellings of a kind are known. Anything else, "bgm" or an empty text included,
// means All.
Kind KindOf(const std::string& name) {
  if (name == "Bgm" || name == "BGM") return Kind::Bgm;
  if (name == "Se" || name == "SE") return Kind::Se;
  return name == "Voice" || name == "VOICE" ? Kind::Voice : Kind::All;
}

}  // namespace

void AdvCommandSe::DoCommand(ScenarioEngine&) {
  // The sheet and cue are captured by value, so a delayed effect reads nothing from the command
  // when it plays.
  const Callback<> play =
      Unowned([name = AdvSoundName(file)] { MdwSoundMng::Instance()->PlaySe(name.sheet, name.cue, "", true); });
  const float seStartTime = row.Number("Arg2", 0);
  seStartTime == 0 ? play() : CoroutineCommon::CallWaitForSeconds(seStartTime, play);
}

void LumoSoundCommand::DoCommand(ScenarioEngine&) {
  const Ref<MdwSoundMng> sound = MdwSoundMng::Instance();
  const Kind kind = KindOf(row.Text("Arg1"));
  const std::string sheet = row.Text("Arg2"), cue = row.Text("Arg3");
  const auto mainGame = Scenes::FindComponent<TesselVizuMainGame>();
  if (mainGame && !row.Text("Arg5").empty()) mainGame->SetBgmView(sheet);

  if (Id() == "LumoRegistSound") {
    registering = sound->StartRoutine(sound->RegistCueSheetCo(sheet, sheet));
  } else if (Id() == "LumoUnRegistSound") {
    sound->RemoveQueSheet(sheet);
  } else if (Id() == "LumoStopSound") {
    // One sound is stopped only when both sheet and cue are given. With either missing, the whole
    // kind stops.
    sheet.empty() || cue.empty() ? sound->StopSound(kind) : sound->StopSound(sheet, cue);
  } else if (kind != Kind::Voice || AdvSoundName::AreVoicesOn()) {
    sound->PlaySound(kind, sheet, cue);
  }
}

bool LumoSoundCommand::Wait(ScenarioEngine&) {
  if (registering.IsRunning()) return true;
  // The handle is empty for the other ids, so they pass without this check.
  if (registering && !MdwSoundMng::Instance()->IsCueSheetRegistered(row.Text("Arg2")))
    row.LogError("The cue sheet " + row.Text("Arg2") + " could not be registered");
  return false;
}

}  // namespace Lumo
