// The badges that tell which bonuses a gain holds. All of a screen's badges blink in step.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/animation/tweener.h"
#include "engine/ui/node.h"
#include "outgame/quest/result/quest_result_data.h"

namespace Lumo {

class UiGroup;

// The screen's one clock for that.
class QuestResultFadeAnimEntity : public SingletonSceneAgent<QuestResultFadeAnimEntity> {
 public:
  ui::Node Layout();
  void PlayAnim();
  float fFadeAnimAlphaAdd() const { return tweenAlphaAdd->Value(); }
  float fFadeAnimAlphaStay() const { return tweenAlphaStay->Value(); }

 private:
  Ref<TweenAlpha> tweenAlphaAdd, tweenAlphaStay;
};

class QuestResultPointFadeAnime : public Component {
 public:
  ui::Node Layout();
  // In stay mode the badges show from SetUI on, and never fade out wholly.
  void SetModeStay(bool isActive) { isModeAddStay = isActive; }
  void SetUI(const QuestResultBonus& amounts);
  void PlayStart() { isCanvas = true; }

 private:
  void OnFrame() override;

  Ref<UiGroup> canvasGroup;
  std::vector<Ref<SceneObject>> badges;
  std::vector<Ref<UiText>> amountTexts;
  bool isCanvas = false;
  bool isModeAddStay = false;
};

}  // namespace Lumo
