// The application-wide movie manager: readies and plays a movie on any object.
#pragma once

#include <string>

#include "core/singleton.h"

namespace Lumo {

class MoviePlayer;

class MdwMovieMng : public MngBase<MdwMovieMng> {
 public:
  Routine StandbyCo(Ref<SceneObject> go, std::string path);
  Routine PlayCo(const Ref<SceneObject>& go);
  Routine PlayCo(Ref<MoviePlayer> component);
};

}  // namespace Lumo
