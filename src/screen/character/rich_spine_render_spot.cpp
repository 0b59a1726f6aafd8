/*
 * Keeps a queue of scene objects spaced along z: GetSpot takes from the front, ReturnSpot puts
 * back at the end, and an empty queue gets a newly created spot.
 */
#include "screen/character/rich_spine_render_spot.h"

#include "base/format.h"

namespace Lumo {

void RichSpineRenderSpot::OnFirstFrame() {
  Object()->KeepAcrossScenes();
  // A spot that was asked for before this frame is already in use.
  for (int index = placedCount; index < Object()->ChildCount(); ++index) Enqueue(Object()->Child(index), index);
  while (Object()->ChildCount() < firstMinSpots) CreateSpot(Object()->ChildCount());
}

Ref<SceneObject> RichSpineRenderSpot::GetSpot() {
  // CreateSpot queues the new spot as well, so front() below has something to return.
  if (spots.empty()) CreateSpot(Object()->ChildCount());
  const Ref<SceneObject> spot = spots.front();
  spots.pop_front();
  return spot;
}

void RichSpineRenderSpot::ReturnSpot(const Ref<SceneObject>& spot) {
  if (spot && spot->Parent() == Object()) spots.push_back(spot);
}

Ref<SceneObject> RichSpineRenderSpot::CreateSpot(int index) {
  const Ref<SceneObject> spot = SceneObject::Create(Format("{0}", index), Object());
  Enqueue(spot, index);
  return spot;
}

void RichSpineRenderSpot::Enqueue(const Ref<SceneObject>& spot, int index) {
  // Index 3 stands at z = 30.
  spot->SetLocalPosition({0, 0, zSpacing * static_cast<float>(index)});
  spots.push_back(spot);
  // Children below this count have been queued once, so OnFirstFrame starts after them.
  placedCount = index + 1;
}

}  // namespace Lumo
