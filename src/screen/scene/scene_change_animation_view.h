// Opens and closes a screen, or a part of one, by the FromLeft, FromRight and PopIn parts under it.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/animation/tweener.h"

namespace Lumo {

// Marks an object whose tween belongs to the nearest SceneChangeAnimationView above.
class SceneChangePart : public Component {
 public:
  enum class Kind { Left, Right, Scale };
  Kind kind = Kind::Left;
};

class SceneChangeAnimationView : public Component {
 public:
  // Raised when the parts have come in.
  Event<> onFinishedOpen;

  // Makes the parts invisible and ready to open.
  void InitAnim();
  void PlayInAnim();
  // Blocks input until `action` has run.
  void PlayOutAnim(Callback<> action);
  void ResetAllToBeginning();

 private:
  void PrepareMoves(const std::vector<Ref<SceneObject>>& parts);
  void PrepareScales(const std::vector<Ref<SceneObject>>& parts);
  std::vector<Ref<SceneChangePart>> OwnParts() const;
  static std::vector<Ref<SceneObject>> PartsOf(const std::vector<Ref<SceneChangePart>>& parts,
                                               SceneChangePart::Kind kind);
  void PlayAll(bool forward);
  Routine Open();
  Routine FinishClosing(Callback<> action);

  std::vector<Ref<Tweener>> tweens;
  float fLoopCounter = 0;
};

}  // namespace Lumo
