/*
 * Sets the camera's tone from two amounts and lays a multiplying pane of colour before it,
 * refitted each frame to the camera's view. Disabling restores the normal tone and destroys the
 * pane, and enabling makes a new one.
 */
#include "presentation/creative/negative.h"

#include <climits>

#include "engine/ui/node.h"

namespace Lumo {
namespace {

constexpr float kFilterDistance = 1;

}  // namespace

void Negative::OnEnable() {
  filter = Instantiate<Graphic>(ui::Solid(Color::White()).Position({0, 0, kFilterDistance}).Order(INT_MAX), Object());
  filter->OwnMaterial().blend = Blend::Multiply;
}

void Negative::OnLateFrame() {
  const Ref<Camera> camera = GetComponent<Camera>();
  const bool isGray = Grayscale >= 0.5f, isNegative = Strength >= 0.5f;
  camera->tone = isNegative ? (isGray ? Tone::GrayNegative : Tone::Negative) : (isGray ? Tone::Gray : Tone::Normal);

  const float height = 2 * camera->HalfHeightAt(kFilterDistance);
  filter->Object()->SetSize({height * camera->Aspect(), height});
  // At Strength 0 the glass is white, and multiplying by white changes nothing; at 1 it has the
  // full tint.
  const Color glass = Lerp(Color::White(), tint.WithAlpha(1), Strength);
  // The camera inverts the glass along with everything else.
  filter->color = isNegative ? (Color::White() - glass).WithAlpha(1) : glass;
}

void Negative::OnDisable() {
  if (const auto camera = GetComponent<Camera>()) camera->tone = Tone::Normal;
  if (filter) filter->Object()->Destroy();
}

}  // namespace Lumo
