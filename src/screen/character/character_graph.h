// The animator graph of a standing character, made from the clips of its rig. Every clip "pose_NAME" gives a preset
// NAME, which also plays "facial_NAME" and "mouth_NAME"; "blink" and "talk" interrupt those.
#pragma once

#include "engine/animation/animator_graph.h"
#include "kits/skeleton/skeleton_data.h"

namespace Lumo {

AnimatorGraph CharacterGraph(const SkeletonData& skeleton);

}  // namespace Lumo
