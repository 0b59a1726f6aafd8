// A figure's bones, pictures and clips, read from a rig (content/art/README.md describes the text).
// Figure space has y up; every picture lies where it belongs while all bones are at rest.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace Lumo {

struct SkeletonEvent {
  float time = 0;
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// How far a bone is from rest.
struct BonePose {
  enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, kChannelCount };
  static constexpr int kNoPicture = -1;

  std::array<float, kChannelCount> values = {0, 0, 0, 1, 1, 1};
  int picture = kNoPicture;
};

using SkeletonPose = std::vector<BonePose>;

struct SkeletonClip {
  struct Track {
    int bone = 0;
    BonePose::Channel channel = BonePose::X;
    AnimationCurve curve;
  };
  struct PictureKey {
    float time = 0;
    int bone = 0;
    int picture = BonePose::kNoPicture;
  };

  std::string name;
  float duration = 0;
  std::vector<Track> tracks;
  std::vector<PictureKey> pictureKeys;
  std::vector<SkeletonEvent> events;  // In order of time.

  // Moves the pose towards the clip's by `weight`. What the clip does not key stays as it is.
  void Apply(SkeletonPose& pose, float time, float weight = 1) const;
};

struct SkeletonData {
  static constexpr int kNoBone = -1;

  struct Bone {
    std::string name;
    int parent = kNoBone;
    Vec2 joint;
    int picture = BonePose::kNoPicture;
  };
  struct Picture {
    std::string name;
    Rect area;
    Shared<Sprite> sprite;  // Null until the asset has loaded its pictures.
  };

  // Throws FormatError, naming the line.
  static SkeletonData Parse(std::string_view rig);

  int FindBone(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;
  SkeletonPose RestPose() const;

  float scale = 1;
  std::vector<Bone> bones;  // From back to front.
  std::vector<Picture> pictures;
  std::vector<SkeletonClip> animations;
};

}  // namespace Lumo
