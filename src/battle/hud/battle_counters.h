// The damage score of boss battles, and the treasure boxes of quests.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiText;

class ScorePanelController : public Component {
 public:
  static constexpr float DamageScoreMoveSeconds = 0.5f;
  static constexpr char DamageScoreDisplayFormat[] = "{0:#,0}";

  ui::Node Layout();
  void ReflectImmediately(int score);
  // From the score that is shown now.
  void CountUpDamageScore(int score);

  int displayScore = 0;

 private:
  Routine CountUp(int score);

  Ref<UiText> DamageScore;
  RoutineHandle countUpDamageScoreCoroutine;
};

class TreasureIndicatorController : public Component {
 public:
  ui::Node Layout();
  // Shows the box of the best grade so far.
  void SetBoxType(int gotBoxType);
  void SetCountText(int count);

 private:
  Ref<UiText> countText;
  std::vector<Ref<SceneObject>> boxObjects;  // by grade
};

}  // namespace Lumo
