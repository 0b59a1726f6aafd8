// The mark over a unit that is speaking, for a scene's animations to call.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"

namespace Lumo {

class SpeakEffectController : public Component {
 public:
  // The mark's animator shows it by itself.
  void Show() {}
  void Hide() {
    if (speakIcon) speakIcon->Play("Battle_Speak_End");
  }

  Ref<UiImage> iconImage;

 private:
  void OnCreate() override {
    if (iconImage) speakIcon = iconImage->GetComponent<Animator>();
  }

  Ref<Animator> speakIcon;
};

}  // namespace Lumo
