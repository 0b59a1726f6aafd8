// What the title tells of a data folder that the game could not mend by itself, at the tap that would start the game:
// files with folders in their place or that may not be written, and an identity that neither its file nor its copy
// can give back, for which the way back is a migration code. It is handed the start sequence and the support menu
// that its answers lead to, and the title's screen (top_controller.h), which holds it.
#pragma once

#include "outgame/title/title_start.h"
#include "outgame/title/title_support_menu.h"

namespace Lumo {

class TitleDataNotices {
 public:
  TitleDataNotices(TitleStart& start, TitleSupportMenu& supportMenu, Component& host)
      : start(start), supportMenu(supportMenu), host(host) {}

  // Each tells whether it held the start back.
  bool ShowFileNotices();
  bool OfferWayBack();

 private:
  void AskForNewGame();
  Routine ForgetLostGame(bool toTransfer);

  TitleStart& start;
  TitleSupportMenu& supportMenu;
  Component& host;
};

}  // namespace Lumo
