// A clip: keyed values for objects under an animator, and named events. Keys are {seconds, value, ease}.
//
//   AnimationClip(1.2f).Alpha("Banner", {{0, 0}, {0.2f, 1}}).X("Banner", {{0, 600}, {0.3f, 0, Ease::OutCubic}})
//                      .Event(1.2f, "OnEnded")
//
// A track names its object by a descendant's name or by a path; "" is the animator's own. A missing one is skipped.
#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/math.h"
#include "engine/animation/curve.h"

namespace Lumo {

class SceneObject;

struct AnimationEvent {
  float time = 0;
  std::string name;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

struct AnimationClip {
  using Setter = Callback<void(SceneObject&, float)>;
  struct Track {
    std::string path;
    AnimationCurve curve;
    Setter set;
  };

  // Keys and events beyond `length` make the clip longer.
  explicit AnimationClip(float length = 0) : length(length) {}

  AnimationClip& Looping();
  // Of the anchored position; Z is the local depth.
  AnimationClip& X(std::string path, AnimationCurve curve);
  AnimationClip& Y(std::string path, AnimationCurve curve);
  AnimationClip& Z(std::string path, AnimationCurve curve);
  AnimationClip& Scale(std::string path, AnimationCurve curve);
  AnimationClip& ScaleX(std::string path, AnimationCurve curve);
  AnimationClip& ScaleY(std::string path, AnimationCurve curve);
  AnimationClip& Rotation(std::string path, AnimationCurve degrees);
  AnimationClip& Alpha(std::string path, AnimationCurve curve);
  AnimationClip& Fill(std::string path, AnimationCurve curve);
  // The curve gives the share of the way from one colour to the other.
  AnimationClip& Tint(std::string path, Color from, Color to, AnimationCurve curve);
  // Active from `from` until `until`, or to the end.
  AnimationClip& Shown(std::string path, float from = 0, float until = -1);
  AnimationClip& Hidden(std::string path);
  // Anything else.
  AnimationClip& Drive(std::string path, AnimationCurve curve, Setter set);
  AnimationClip& Event(float time, std::string name, std::string text = "", int number = 0, float real = 0);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;  // In order of time.
};

}  // namespace Lumo
