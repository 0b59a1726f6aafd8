// A character's line in a bubble that fades in and out.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class TweenAlpha;

class SpeechBubble : public Component {
 public:
  // 440 wide and as high as its text; the tail points up.
  ui::Node Layout();
  // The bubble stays invisible until it is opened.
  void SetUI(const std::string& line);
  void Open(bool playAnime, bool autoCloseOnVoiceEnd, float minAutoCloseTime = 0);
  void Close(bool playAnime);

 private:
  void FadeTo(bool visible, bool playAnime);
  Routine CloseOnVoiceEnd(float minWaitTime);

  Ref<UiText> text;
  Ref<TweenAlpha> tweenAlpha;
  RoutineHandle AutoEndCoroutine;
};

}  // namespace Lumo
