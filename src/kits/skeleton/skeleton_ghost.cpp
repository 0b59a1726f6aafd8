/*
 * Keeps a queue of past poses with their places in the world, oldest first, and paints them
 * through the figure's own PaintPose.
 */
#include "kits/skeleton/skeleton_ghost.h"

#include "engine/scene/host.h"

namespace Lumo {

void SkeletonGhost::OnLateFrame() {
  const float now = Time::Now();
  while (!ghosts.empty() && now - ghosts.front().bornAt >= fadeSeconds) ghosts.pop_front();
  // Old ghosts were removed above, so those left still fade out after ghosting is turned off.
  if (!ghostingEnabled || (!ghosts.empty() && now - ghosts.back().bornAt < spawnInterval)) return;
  if (const auto figure = GetComponent<SkeletonRenderer>()) {
    ghosts.push_back({figure->Pose(), Object()->WorldMatrix(), now});
  }
}

void SkeletonGhost::Paint(Painter& painter, Rect) const {
  const auto figure = GetComponent<SkeletonRenderer>();
  if (!figure || ghosts.empty()) return;
  // Cancels the object's present place, so a ghost stays put while the object moves on. At the
  // default settings one 0.1 s old has 0.6 of its alpha left.
  const Matrix toLocal = Object()->WorldMatrix().Inverse();
  for (const Ghost& ghost : ghosts) {
    const float left = 1 - Clamp01((Time::Now() - ghost.bornAt) / fadeSeconds);
    figure->PaintPose(painter, ghost.pose, toLocal * ghost.world, ghostColor.WithAlpha(ghostColor.a * left));
  }
}

}  // namespace Lumo
