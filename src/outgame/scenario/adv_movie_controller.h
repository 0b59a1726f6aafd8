// Plays one movie over the scenario's stage. A tap asks whether to skip it.
#pragma once

#include "core/singleton.h"

namespace Lumo {

class MoviePlayer;
class ScenarioEngine;

class AdvMovieController : public SingletonSceneAgent<AdvMovieController> {
 public:
  void MovieFileInit(const std::string& movieName, bool isStopMovieDisplaySkipMenu);
  bool IsEnd() const;
  void Stop();

 private:
  void OnDestroy() override;
  Routine Play(std::string movieFielFullPath);

  Ref<ScenarioEngine> engine;
  Ref<SceneObject> movieViewGo;
  Ref<MoviePlayer> cmmc;
  bool isMovieStarted = false;
  bool isStopMovieDisplaySkipMenu = false;
};

}  // namespace Lumo
