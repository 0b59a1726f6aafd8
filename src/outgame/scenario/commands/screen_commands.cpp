/*
 * Runs the commands that act on the whole screen: title card, wipes, movie, staff roll, sepia and
 * ambient light. DoCommand starts the effect, mostly on a shared view or manager, and Wait returns
 * true for as long as the scenario has to hold. The movie and the staff roll clean up in Abandon,
 * which their own Wait calls at the natural end, so both ways of ending leave the same state.
 */
#include "outgame/scenario/commands/screen_commands.h"

#include <filesystem>

#include "core/util/go_util.h"
#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "outgame/scenario/adv_movie_controller.h"
#include "outgame/scenario/scenario_views.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/fade.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

struct Wipe {
  // True runs Fade::FadeIn, which puts the colour on; false runs FadeOut, which takes it off.
  bool covers;
  int mask;
};

// Uncovering runs a mask backwards, so it takes the mask of the opposite direction.
const std::map<std::string, Wipe>& Wipes() {
  using Masks = LumoFadeWipeCommand;
  // LumoLeftToRightClearFade, for example, takes mask 1, right to left; run backwards, its edge
  // travels from left to right as the id says.
  static const std::map<std::string, Wipe> wipes = {
      {"LumoLeftToRightBlackFade", {true, Masks::FADE_TEX_LEFT_TO_RIGHT}},
      {"LumoRightToLeftBlackFade", {true, Masks::FADE_TEX_RIGTH_TO_LEFT}},
      {"LumoUpToDownBlackFade", {true, Masks::FADE_TEX_UP_TO_DOWN}},
      {"LumoDownToUpBlackFade", {true, Masks::FADE_TEX_DOWN_TO_UP}},
      {"LumoLeftToRightClearFade", {false, Masks::FADE_TEX_RIGTH_TO_LEFT}},
      {"LumoRightToLeftClearFade", {false, Masks::FADE_TEX_LEFT_TO_RIGHT}},
      {"LumoUpToDownClearFade", {false, Masks::FADE_TEX_DOWN_TO_UP}},
      {"LumoDownToUpClearFade", {false, Masks::FADE_TEX_UP_TO_DOWN}},
  };
  return wipes;
}

}  // namespace

LumoEffectStartCommand::LumoEffectStartCommand(const ScenarioRow& row, const ScenarioSettings& settings)
    : ScenarioCommand(row) {
  const std::string label = row.Required("Arg1");
  // "room.png" is taken as a file in the background directory and keeps the scale {1, 1}. "room"
  // is a label, whose graphic supplies both the path and the scale.
  if (std::filesystem::path(label).has_extension()) {
    bgImagePath = settings.backgroundDirectory + "/" + label;
  } else if (const Shared<ScenarioGraphic> graphic = settings.RequireGraphic(label, row)) {
    bgImagePath = graphic->fileName;
    bgScale = graphic->scale;
  }
  // An empty path leaves files empty, which DoCommand reads as a title without a picture.
  if (!bgImagePath.empty()) files.push_back({bgImagePath, {}});
}

void LumoEffectStartCommand::DoCommand(ScenarioEngine& engine) {
  const Ref<AdvViewTitle> title = AdvViewTitle::Instance();
  title->SetupCommand();
  title->SetUI(row.Text("Text", "Title"), files.empty() ? nullptr : engine.files->Get(bgImagePath)->sprite, bgScale);
  title->PlayAnimStart();
}

bool LumoEffectStartCommand::Wait(ScenarioEngine&) { return AdvViewTitle::Instance()->WaitTitleAnimation; }

void LumoEffectContinueCommand::DoCommand(ScenarioEngine&) { AdvViewTitle::Instance()->PlayAnimContinue(); }

bool LumoEffectContinueCommand::Wait(ScenarioEngine&) { return AdvViewTitle::Instance()->WaitTitleAnimation; }

void LumoClearStartAndContinueCommand::DoCommand(ScenarioEngine&) { AdvViewTitle::Instance()->SetActive(false); }

bool LumoFadeWipeCommand::IsWipe(const std::string& id) { return Wipes().contains(id); }

void LumoFadeWipeCommand::DoCommand(ScenarioEngine&) {
  const Ref<Fade> fade = Fade::Instance();
  const Color color = row.Colour("Arg1", Color::White());
  const float time = row.Number("Arg6", 0.2f);
  if (!IsWipe(Id())) {
    // LumoFadeWipeClear ends up here, as it is not in the wipe table. Its colour and time go
    // unused.
    fade->FadeClear();
  } else if (const Wipe wipe = Wipes().at(Id()); wipe.covers) {
    fade->FadeIn(time, color, wipe.mask);
  } else {
    fade->FadeOut(time, color, wipe.mask);
  }
}

// The flag belongs to the shared Fade, so this waits for whatever transition is running there.
bool LumoFadeWipeCommand::Wait(ScenarioEngine&) { return Fade::Instance()->isTransition; }

void LumoMovieCommand::DoCommand(ScenarioEngine&) {
  movie = GoUtil::CreatePrefab<AdvMovieController>("Movie/AdvMoviePF");
  movie->MovieFileInit(getMoviePath(), row.Flag("Arg2", true));
}

bool LumoMovieCommand::Wait(ScenarioEngine& engine) {
  // Set again on each call, so the button stays hidden until Abandon brings it back.
  engine.ui.isMenuButtonHidden = true;
  if (!movie->IsEnd()) return true;
  // The question whether to skip may still be open when the movie reaches its end, and would
  // otherwise outlive it.
  PopupManager::Instance()->CloseAllPopupViews();
  Abandon(engine);
  return false;
}

// Needs the movie that DoCommand created.
void LumoMovieCommand::Abandon(ScenarioEngine& engine) {
  movie->Object()->DestroyNow();
  engine.ui.isMenuButtonHidden = false;
}

LumoStaffRollCommand::LumoStaffRollCommand(const ScenarioRow& row, const ScenarioSettings& settings)
    : ScenarioCommand(row), file(NeedSound(settings, "Bgm", row.Required("Arg1"))), playTime(row.Number("Arg4", 5)) {}

void LumoStaffRollCommand::DoCommand(ScenarioEngine&) {
  // Wait adds up the frame times from here, so a second run of the same command must start at
  // zero.
  TotalTime = 0;
  StaffRollView::Instance()->SetActive(true, playTime, row.Number("Arg2", -1800), row.Number("Arg3", 1500));
  // The name without directory and extension: "Bgm/ending.wav" gives "ending", which is passed as
  // both of the first two arguments below.
  const std::string music = std::filesystem::path(file).stem().string();
  const float fadeInMilliseconds = row.Number("Arg6", 0) * 1000;
  MdwSoundMng::Instance()->PlayBgmIfChaged(music, music, "", 0, fadeInMilliseconds, 0, true);
}

bool LumoStaffRollCommand::Wait(ScenarioEngine& engine) {
  TotalTime += Time::Delta();
  // Whichever comes first ends the roll: the view reports that it has finished, or playTime runs
  // out, which is 5 seconds when Arg4 is missing.
  if (StaffRollView::Instance()->staffRollPlaying && TotalTime < playTime) return true;
  Abandon(engine);
  return false;
}

void LumoStaffRollCommand::Abandon(ScenarioEngine&) {
  MdwSoundMng::Instance()->StopBgm(row.Number("Arg5", 1));
  StaffRollView::Instance()->SetActive(false);
}

void LumoSepiaCameraCommand::SetSepia(bool isOn) {
  // Characters are drawn by cameras of their own, into pictures that the stage's camera cannot recolour.
  for (const Ref<Camera>& camera : Scenes::FindComponents<Camera>()) {
    // Matches cameras that draw into a picture, and the stage's own camera by the name that
    // StageCamera gives it. Renaming that one would leave the stage uncoloured. Cameras that match
    // neither test keep their tone.
    if (camera->target || camera->Object()->name == "SpriteCameraCore")
      camera->tone = isOn ? Tone::Sepia : Tone::Normal;
  }
}

void LumoSystemCommand::DoCommand(ScenarioEngine&) {
  // The light is static, so it stays after this command is gone. A missing channel counts as 1,
  // and a row without arguments therefore restores {1, 1, 1, 1}.
  ScenarioStage::ambientLight = {row.Number("Arg1", 1), row.Number("Arg2", 1), row.Number("Arg3", 1),
                                 row.Number("Arg4", 1)};
}

}  // namespace Lumo
