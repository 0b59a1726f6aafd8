/*
 * Simulates short-lived sprites and paints each as a small turned quad. Play starts a run; OnFrame
 * moves and ages the living, drops the dead and then emits, so that newcomers first move a frame
 * later. Paint changes nothing and works out size and colour from age.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr size_t kMostParticles = 500;

const Sprite& SoftGlow() {
  static const Shared<Sprite> glow =
      Sprite::FromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
    <radialGradient id="g"><stop stop-color="#fff" offset=".2"/><stop stop-color="#fff" stop-opacity="0" offset="1"/></radialGradient>
    <circle cx="16" cy="16" r="16" fill="url(#g)"/></svg>)svg");
  return *glow;
}

uint64_t NextSeed() {
  static uint64_t seed = 0;
  return ++seed;
}

}  // namespace

Particles::Particles(ParticleStyle style) : style(std::move(style)), random(NextSeed()) {}

void Particles::OnEnable() {
  Clear();
  if (playOnEnable) Play();
}

void Particles::Play() {
  // The blend is copied here, so a change to the style's blend shows only from the next Play.
  OwnMaterial().blend = style.blend;
  emitting = true;
  elapsed = 0;
  owed = static_cast<float>(style.burst);
}

void Particles::Stop() { emitting = false; }
void Particles::Clear() { particles.clear(); }

void Particles::OnFrame() {
  const float seconds = (isUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
  for (Particle& particle : particles) {
    // Exponential decay makes drag independent of the frame rate: drag 2 over 0.1 seconds leaves
    // about 82% of the velocity, in one step or in two.
    particle.velocity = particle.velocity * std::exp(-style.drag * seconds) + style.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting) return;
  owed += style.rate * seconds;
  Emit(ToInt(owed));
  // The fraction is carried over: at rate 30 a frame of 0.05 seconds owes 1.5, and 0.5 stays for
  // the next.
  owed -= std::floor(owed);
  elapsed += seconds;
  // Play sets `owed` to the burst again, so a loop's burst is born on the following frame.
  if (elapsed >= style.duration) style.loop ? Play() : Stop();
}

void Particles::Emit(int count) {
  const auto pick = [this](ParticleStyle::Range range) { return random.Range(range.min, range.max); };
  const Rect area = count > 0 ? Object()->LocalRect() : Rect();
  // At the cap the rest of the count is dropped, not postponed, as OnFrame takes it off `owed` all
  // the same.
  for (; count > 0 && particles.size() < kMostParticles; --count) {
    const float direction = pick(style.direction) * kPi / 180;
    particles.push_back({.position = {pick({area.x, area.Max().x}), pick({area.y, area.Max().y})},
                         .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(style.speed),
                         .age = 0,
                         .life = pick(style.life),
                         .size = pick(style.size),
                         .angle = style.spin.min != 0 || style.spin.max != 0 ? pick({0, 360}) : 0,
                         .spin = pick(style.spin)});
  }
}

void Particles::Paint(Painter& painter, Rect) const {
  const Sprite& sprite = style.sprite ? *style.sprite : SoftGlow();
  for (const Particle& particle : particles) {
    const float progress = particle.age / particle.life;
    const float size = particle.size * Lerp(1.f, style.endScale, progress);
    // Centred on the origin, so that the particle turns about its own middle before it is moved
    // into place.
    painter.Draw(&sprite, {-size / 2, -size / 2, size, size},
                 Matrix::Of(Vec3::From(particle.position), {0, 0, particle.angle}),
                 Lerp(style.startColor, style.endColor, progress));
  }
}

}  // namespace Lumo
