// Plays a screen's guided tutorial through the overlay. A screen places its tutorial in its layout and offers it the
// turn once it has opened:
//
//   View<TutorialCardMenu>().As(tutorial)          tutorial->PlayIfDue();
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "outgame/tutorial/tutorial_command.h"

namespace Lumo {

class TutorialController : public Component {
 public:
  // IsTutorial, Initialize and PlayTutorial in one. Tells whether it was due.
  bool PlayIfDue();

  virtual bool IsTutorial() = 0;
  // Takes over the back key and the overlay's tap. An override also chooses CurrentTutorial.
  virtual void Initialize();
  virtual void PlayTutorial();
  virtual void SaveTutorial(Callback<> callback) = 0;
  virtual void OnNext();
  virtual void OnEnd() { CloseTutorial(nullptr); }
  void CloseTutorial(Callback<> savedCallback);

  bool IsPlayingTutorial = false;
  int CurrentCommandIndex = 0;
  TutorialStepData CurrentTutorial;

 protected:
  void OnDestroy() override;

  Shared<TutorialCommand> GetCurrentCommand() const;
  // For the hooks of commands. The second also goes on when the target's first button is tapped.
  void Focus(const Ref<SceneObject>& target);
  void FocusUntilTapped(const Ref<SceneObject>& target);

 private:
  void PreloadResource(Callback<> callback);
  void StartTutorial();
  void PlayCommand(TutorialCommand& command);
  bool IncrementIndex();
  void CleanUp();

  std::vector<std::string> loadedImagePathList;
};

}  // namespace Lumo
