/*
 * Ties sound to the showing and hiding of a growth stage, and gives the support card's stage a
 * fresh pendulum.
 */
#include "presentation/creative/growth_movie_controllers.h"

#include "core/lumo_shell.h"
#include "presentation/creative/pendulum_unit_controller.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void GrowthMovieController::OnEnable() {
  if (!LumoShell::Instance()->IsReadySoundSystem() || !MdwSoundMng::IsInstanced()) return;
  MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::All, 0);
}

void GrowthMovieController::OnDisable() {
  if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopSe(0.5f);
}

void SupportCardLimitBreakController::OnEnable() {
  // This override replaces the base one, so without this call the other sounds would play on.
  GrowthMovieController::OnEnable();
  if (pendulum) pendulum->BuildPendulum();  // hanging still again, each time the stage is shown
}

}  // namespace Lumo
