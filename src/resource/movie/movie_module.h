// A full-screen movie picture on black, the template "Movie/MovieModulePF". Its player is on the child "ViewObject".
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class MoviePlayer;

class MovieModule : public Component {
 public:
  Ref<MoviePlayer> player;

  ui::Node Layout();

 private:
  void OnLateFrame() override;
};

}  // namespace Lumo
