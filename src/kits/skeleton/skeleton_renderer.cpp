/*
 * Holds a figure's data and current pose, and draws each bone's picture where the pose carries it.
 * Derived classes change the pose, and painting works out matrices and alphas afresh from it each
 * time. PaintPose takes the pose and place as arguments, so that a figure can also be drawn as it
 * was earlier and elsewhere.
 */
#include "kits/skeleton/skeleton_renderer.h"

#include <algorithm>

#include "engine/render/device.h"
#include "engine/render/painter.h"

namespace Lumo {

void SkeletonRenderer::Initialize(Shared<SkeletonData> skeletonData) {
  data = std::move(skeletonData);
  pose = data ? data->RestPose() : SkeletonPose();
  // Lists for each bone the pictures it can ever show, at rest or by a key in some clip, each one
  // once. PaintOtherPictures relies on this list having the size of the pose.
  picturesByBone.assign(pose.size(), {});
  const auto add = [&](int bone, int picture) {
    std::vector<int>& pictures = picturesByBone.at(bone);
    if (picture != BonePose::kNoPicture && std::ranges::find(pictures, picture) == pictures.end())
      pictures.push_back(picture);
  };
  for (int bone = 0; bone < std::ssize(pose); ++bone) add(bone, pose.at(bone).picture);
  // Null data is allowed and leaves an empty pose, with which nothing is painted.
  if (!data) return;
  for (const SkeletonClip& clip : data->animations) {
    for (const SkeletonClip::PictureKey& key : clip.pictureKeys) add(key.bone, key.picture);
  }
}

bool SkeletonRenderer::HasBone(std::string_view name) const {
  return data && data->FindBone(name) != SkeletonData::kNoBone;
}

std::optional<Vec3> SkeletonRenderer::BoneWorldPosition(std::string_view name) const {
  if (!HasBone(name)) return std::nullopt;
  const int bone = data->FindBone(name);
  // The joint is kept as it lies at rest, so the bone's matrix must move it before the object's
  // own transform applies.
  return Object()->LocalToWorld(BoneMatrix(pose, bone).Point(Vec3::From(data->bones.at(bone).joint)));
}

std::string SkeletonRenderer::BonePicture(std::string_view name) const {
  const int picture = HasBone(name) ? pose.at(data->FindBone(name)).picture : BonePose::kNoPicture;
  return picture == BonePose::kNoPicture ? "" : data->pictures.at(picture).name;
}

void SkeletonRenderer::Paint(Painter& painter, Rect) const {
  PaintOtherPictures(painter, pose);
  PaintPose(painter, pose, Matrix(), Color::White());
}

// Where the bone stands and at its size, so that each picture is made for the window as it will be shown.
void SkeletonRenderer::PaintOtherPictures(Painter& painter, const SkeletonPose& shown) const {
  if (!data || shown.size() != data->bones.size() || picturesByBone.size() != shown.size()) return;
  for (int bone = 0; bone < std::ssize(shown); ++bone) {
    for (const int other : picturesByBone.at(bone)) {
      const SkeletonData::Picture& picture = data->pictures.at(other);
      // The picture on show is left to PaintPose, and one whose sprite has not been loaded cannot
      // be drawn.
      if (other == shown.at(bone).picture || !picture.sprite) continue;
      painter.Draw(picture.sprite.Get(), picture.area, BoneMatrix(shown, bone), Color::Clear());
    }
  }
}

void SkeletonRenderer::PaintPose(Painter& painter, const SkeletonPose& shown, const Matrix& place, Color tint) const {
  // A pose kept from before another Initialize may have a different number of bones, and is then
  // not drawn.
  if (!data || shown.size() != data->bones.size()) return;
  const Device::Whole figure(painter.OnDevice());
  // The order of the bones is the order of drawing, and has nothing to do with which bone hangs
  // from which.
  for (int bone = 0; bone < std::ssize(shown); ++bone) {
    if (shown.at(bone).picture == BonePose::kNoPicture) continue;
    const SkeletonData::Picture& picture = data->pictures.at(shown.at(bone).picture);
    const float alpha = tint.a * BoneAlpha(shown, bone);
    if (!picture.sprite || alpha <= 0) continue;
    painter.Draw(picture.sprite.Get(), picture.area, place * BoneMatrix(shown, bone), tint.WithAlpha(alpha));
  }
}

// Takes a point of the figure at rest to where the bone has carried it.
Matrix SkeletonRenderer::BoneMatrix(const SkeletonPose& shown, int bone) const {
  // The chain of parents ends here, so the figure's scale is applied exactly once, and joints,
  // offsets and areas all stay in the rig's units.
  if (bone == SkeletonData::kNoBone) return Matrix::Of({}, {}, Vec3::One() * data->scale);
  const auto& values = shown.at(bone).values;
  const Vec3 joint = Vec3::From(data->bones.at(bone).joint);
  // Joints are given in figure space, not relative to the parent. With a joint at (10, 0) and a
  // quarter turn counterclockwise, the point (12, 0) goes to (2, 0), turns to (0, 2) and ends at
  // (10, 2).
  const Matrix own =
      Matrix::Of(joint + Vec3{values[BonePose::X], values[BonePose::Y]}, {0, 0, values[BonePose::Rotation]},
                 {values[BonePose::ScaleX], values[BonePose::ScaleY], 1});
  // Read from right to left: the joint moves to the origin, the bone's own change applies, then
  // that of its parents. At rest the two moves cancel out and only the scale is left.
  return BoneMatrix(shown, data->bones.at(bone).parent) * own * Matrix{.origin = -joint};
}

float SkeletonRenderer::BoneAlpha(const SkeletonPose& shown, int bone) const {
  if (bone == SkeletonData::kNoBone) return 1;
  // Alphas multiply up the chain, so fading a bone fades all that hangs from it: 0.5 under 0.5
  // shows at 0.25.
  return shown.at(bone).values[BonePose::Alpha] * BoneAlpha(shown, data->bones.at(bone).parent);
}

}  // namespace Lumo
