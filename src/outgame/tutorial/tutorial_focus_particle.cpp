/*
 * Moves the spark along one edge per tween; the tween's end calls EndAnimParticle, which steps to
 * the next corner and starts again, so the loop has no end of its own.
 */
#include "outgame/tutorial/tutorial_focus_particle.h"

#include <array>

#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

void TutorialFocusParticle::PlayStartAnim() {
  iPos = iStartPos;
  StartRoutine(PlayAnimParticle());
}

void TutorialFocusParticle::EndAnimParticle() {
  iPos = (iPos + 1) % 4;
  StartRoutine(PlayAnimParticle());
}

Routine TutorialFocusParticle::PlayAnimParticle() {
  co_await NextFrame();
  const Vec2 size = Object()->Size();
  const std::array<Vec2, 4> corners = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft};
  const std::array<Vec2, 4> edges = {{{size.x, 0}, {0, -size.y}, {-size.x, 0}, {0, size.y}}};
  objParticle->SetAnchors(corners.at(iPos), corners.at(iPos));
  tweenParticle->to = edges.at(iPos);
  // Keeps the speed equal on all edges: at 300 by 150, a horizontal edge takes 1 second and a
  // vertical one 0.5.
  tweenParticle->duration = (iPos % 2 == 0 ? size.x : size.y) / fMoveSpeed;
  tweenParticle->ResetToBeginning();
  SetActivePlaying(true);
  tweenParticle->PlayForward();
}

}  // namespace Lumo
