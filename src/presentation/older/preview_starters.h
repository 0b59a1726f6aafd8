// Components for a developer's scene that plays one presentation by itself. Without a controller they quit the game.
#pragma once

#include "presentation/draw/draw_parameters.h"

namespace Lumo {

class NewStuffGetController;
class ObtainedCardController;
class VersatileGachaController;
struct NewStuffGetParameters;

class PreviewStarter : public Component {
 public:
  bool enableSoundDownloading = false;
  bool enableSoundPreloading = false;

 protected:
  // Hides the controller until `play` runs.
  void Begin(const Ref<Component>& controller, Routine play);
  Routine PrepareSounds();
};

class VersatileGachaMovieStarter : public PreviewStarter {
 public:
  Ref<VersatileGachaController> controller;
  Shared<VersatileGachaParameters> parameters;

 private:
  void OnFirstFrame() override;
  Routine Play();
};

class ObtainedCardMovieStarter : public PreviewStarter {
 public:
  Ref<ObtainedCardController> controller;
  Shared<ObtainedCardParameters> parameters;

 private:
  void OnFirstFrame() override;
  Routine Play();
};

class NewStuffGetMovieStarter : public PreviewStarter {
 public:
  Ref<NewStuffGetController> controller;
  Shared<NewStuffGetParameters> parameters;

 private:
  void OnFirstFrame() override;
  Routine Play();
};

}  // namespace Lumo
