// Draws a posed figure at its object's origin, in the world or under a canvas. The graphic's colour tints the whole
// figure, its material dissolves it, and the object's sortingOrder orders it. Subclasses set the pose.
//
// A window shows a picture a few frames after it is first drawn at a size, once a worker has made it for the window.
// So that a face changing its eyes or mouth never shows a frame without them, every picture that a bone's clips may
// give it is drawn invisibly with the one it shows, and is ready on the device when the bone takes it. A figure first
// shown waits, unseen, until each of its pictures is there, so that it never shows a limb without its body.
#pragma once

#include <optional>

#include "engine/render/graphic.h"
#include "engine/render/matrix.h"
#include "kits/skeleton/skeleton_data.h"

namespace Lumo {

class SkeletonRenderer : public Graphic {
 public:
  // Null while the figure is empty.
  const Shared<SkeletonData>& Data() const { return data; }
  // Replaces whatever it held, and stands at rest.
  virtual void Initialize(Shared<SkeletonData> skeletonData);

  const SkeletonPose& Pose() const { return pose; }
  bool HasBone(std::string_view name) const;
  // Where the bone's joint is now. Nothing for an unknown bone.
  std::optional<Vec3> BoneWorldPosition(std::string_view name) const;
  // The name of the picture that the bone shows now; empty for none.
  std::string BonePicture(std::string_view name) const;

  void Paint(Painter& painter, Rect rect) const override;
  void PaintPose(Painter& painter, const SkeletonPose& shown, const Matrix& place, Color tint) const;

 protected:
  SkeletonPose pose;

 private:
  Matrix BoneMatrix(const SkeletonPose& shown, int bone) const;
  float BoneAlpha(const SkeletonPose& shown, int bone) const;
  void PaintOtherPictures(Painter& painter, const SkeletonPose& shown) const;

  Shared<SkeletonData> data;
  std::vector<std::vector<int>> picturesByBone;  // all that the rest pose and the clips give each bone
};

}  // namespace Lumo
