// A simple particle emitter in its object's plane. The object's rectangle is where particles are born.
#pragma once

#include <vector>

#include "base/random.h"
#include "engine/render/graphic.h"

namespace Lumo {

struct ParticleStyle {
  struct Range {
    float min = 0, max = 0;
  };

  Shared<Sprite> sprite;  // Null: a soft round glow.
  float rate = 0;         // Particles a second.
  int burst = 0;          // Particles at the start of each run.
  float duration = 1;
  bool loop = false;
  Range life = {0.6f, 1};
  Range speed = {50, 150};
  Range direction = {0, 360};  // Degrees; 90 is up.
  Range size = {12, 24};
  Range spin;  // Degrees a second.
  float endScale = 0.3f;
  Vec2 gravity;
  float drag = 0;
  Color startColor;
  Color endColor = {1, 1, 1, 0};
  Blend blend = Blend::Additive;
};

class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style = {});

  ParticleStyle style;
  bool playOnEnable = true;
  float speed = 1;  // Of the simulation.
  // Runs on the unscaled clock, on through a pause, as the sparks of a tap do.
  bool isUnscaledTime = false;

  void Play();
  // Stops emitting; the living particles go on unless cleared.
  void Stop();
  void Clear();
  bool IsPlaying() const { return emitting || !particles.empty(); }

  void Paint(Painter& painter, Rect rect) const override;

 protected:
  void OnEnable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, angle, spin;
  };

  void OnFrame() override;
  void Emit(int count);

  std::vector<Particle> particles;
  Random random;  // Its own, so that decoration never changes the game's rolls.
  bool emitting = false;
  float elapsed = 0;
  float owed = 0;
};

}  // namespace Lumo
