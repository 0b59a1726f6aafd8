// A line of text that, when it is too long for its place, slides in, rests and scrolls out again, over and over.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class TweenPosition;

class Ticker : public Component {
 public:
  float fWaitTime = 2;
  float fOutSpeed = 3;  // Per frame.

  // Makes this the ticker of a text that hangs on the left edge of its object. ui::Marquee does all that.
  void Attach(const Ref<UiText>& text);
  void SetUI(const std::string& strInfo);
  void updateTicker() { Object()->LayOutNow(); }

 protected:
  void OnEnable() override { Restart(); }
  virtual bool Scrolls() const;

  Ref<UiText> textInfo;

 private:
  void OnFrame() override;
  void Restart();
  Routine WidthOverCheck();
  void PlayTweenIn();
  void OnFinishTweenIn();
  void CountWait();
  void CountOut();

  Ref<TweenPosition> tweenPosition;
  RoutineHandle check;
  float fEndPosX = 0;
  float fCounter = 0;
  bool isWait = false;
  bool isOut = false;
};

// The header's explanation line: it moves whatever its length, and starts over only for a new text.
class HeaderVIewInfo : public Ticker {
 public:
  void SetUI(const std::string& strInfo);

 protected:
  bool Scrolls() const override { return true; }
};

}  // namespace Lumo
