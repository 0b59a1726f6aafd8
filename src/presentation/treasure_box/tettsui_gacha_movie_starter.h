// A stand-alone preview of the treasure-door presentation: it plays a run with set parameters, answers the attack
// after a pretended network wait, toasts each event, and plays again.
#pragma once

#include "engine/ui/node.h"
#include "presentation/treasure_box/tettsui_parameters.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class TettsuiGachaController;
class TreasureBoxUIView;

class TettsuiGachaMovieStarter : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>&) override;

  Ref<TettsuiGachaController> controller;
  Ref<TreasureBoxUIView> uiView;
  Shared<TettsuiMovieInitialParameters> initialParams;
  Shared<TettsuiMovieFinalParameters> finalParams = MakeShared<TettsuiMovieFinalParameters>();
  float emulatedNetworkWait = 1;
  float restartWait = 3;
  bool enableSoundDownloading = false;
  bool enableSoundPreloading = false;

 protected:
  void OnCreate() override;

 private:
  Routine Starting();
  Routine AnswerAttack();
  Routine Restart();
  void Subscribe();
  void PlayAgain();
};

}  // namespace Lumo
