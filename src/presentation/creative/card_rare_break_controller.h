// The rarity break's presentation: the card before and after, rasterised into the stage's pictures, and the stars of
// the rarity step. Its state machine calls OnEnterCardRareBreak as the card breaks, which picks the star branch.
#pragma once

#include <optional>

#include "screen/scene/base_controller.h"

namespace Lumo {

class Animator;
class UiImage;

enum class RarityStarsBranch : int32_t { From3to4 = 0, From4to5 = 1, From5to6 = 2 };

struct CardRareBreakParameters {
  Ref<SceneObject> BaseCard;        // a card view before the break; rasterising uses it up
  Ref<SceneObject> RareBrokenCard;  // and after
  RarityStarsBranch Branch = RarityStarsBranch::From3to4;
};

class CardRareBreakController : public Component {
 public:
  static constexpr int kCaptureSize = 1024;

  Ref<Animator> stateMachine;
  Ref<UiImage> baseCardRenderer, rareBrokenCardRenderer;
  std::optional<CardRareBreakParameters> parameters;

  ui::Node Layout();
  // Releases the pictures of the last input, keeps this one and rasterises its card views. Without input it only
  // releases.
  void Prepare(std::optional<CardRareBreakParameters> input);
  void Play();
  void OnEnterCardRareBreak();
  Ref<Animator> StateMachine();

 protected:
  void OnDisable() override { ReleasePictures(); }

 private:
  void ReleasePictures();
};

// Plays the rarity break by itself with these two views and this branch; without its controller it quits the game.
class CardRareBreakMovieStarter : public Component {
 public:
  Ref<CardRareBreakController> controller;
  Ref<SceneObject> baseCard, rareBrokenCard;
  RarityStarsBranch branch = RarityStarsBranch::From5to6;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { StartRoutine(Play()); }

 private:
  Routine Play();
};

// A scene for trying out the rarity break: two sample cards from ★5 to ★6; the back key leaves it.
class CardRareBreakEffectController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  Ref<CardRareBreakController> movie;
  Ref<SceneObject> baseCard, rareBrokenCard;
};

}  // namespace Lumo
