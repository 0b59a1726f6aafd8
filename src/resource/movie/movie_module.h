// A movie picture on black, as large as the screen and its own shape allow: the template "Movie/MovieModulePF". Its
// player is on the child "ViewObject", and its camera's depth says what it covers.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class MoviePlayer;

class MovieModule : public Component {
 public:
  Ref<MoviePlayer> player;

  ui::Node Layout();
};

}  // namespace Lumo
