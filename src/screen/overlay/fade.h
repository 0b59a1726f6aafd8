// A colour that is wiped over the whole screen, and off it again.
#pragma once

#include "core/singleton.h"
#include "engine/render/graphic.h"
#include "engine/ui/node.h"

namespace Lumo {

// Covers the share `Range` of its rectangle. `TexId` chooses the edge that the cover grows from.
class FadeImage : public Graphic {
 public:
  enum Mask { FromLeft, FromRight, FromBottom, FromTop };

  float Range = 0;
  int TexId = FromLeft;

  void Paint(Painter& painter, Rect rect) const override;
};

class Fade : public SingletonSceneAgent<Fade> {
 public:
  // Set by FadeClear and by the forms without an action, until they have ended.
  bool isTransition = false;

  ui::Node Layout();
  // A fade stops the one before and always starts from its own end: FadeIn from no cover, FadeOut from full cover.
  RoutineHandle FadeIn(float time, Color color, Callback<> action, int TexId);
  RoutineHandle FadeIn(float time, Color color, int TexId);
  RoutineHandle FadeIn(float time, int TexId) { return FadeIn(time, Color::Black(), TexId); }
  RoutineHandle FadeOut(float time, Color color, Callback<> action, int TexId);
  RoutineHandle FadeOut(float time, Color color, int TexId);
  RoutineHandle FadeOut(float time, int TexId) { return FadeOut(time, Color::Black(), TexId); }
  RoutineHandle FadeClear();

 private:
  Routine Wipe(float target, float time, Color color, Callback<> action, int TexId);
  Routine Clear();

  Ref<FadeImage> fade;
};

}  // namespace Lumo
