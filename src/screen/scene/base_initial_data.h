// The base of every screen's parameter record. The back history keeps records, so one may be handed over again.
#pragma once

#include <string>

#include "engine/scene/scene_record.h"

namespace Lumo {

struct BaseInitialData : SceneRecord {
  // A free tag that tells the receiving screen which flow it comes from.
  std::string InitParamType;
};

}  // namespace Lumo
