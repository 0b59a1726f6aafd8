// What the title tells of a data folder that the game could not mend by itself, at the tap that would start the game:
// files with folders in their place or that may not be written, and an identity that neither its file nor its copy
// can give back, for which the way back is a migration code. The title's screen (top_controller.h) is built on it.
#pragma once

#include "outgame/title/title_support_menu.h"

namespace Lumo {

class TitleDataNotices : public TitleSupportMenu {
 protected:
  // Each tells whether it held the start back.
  bool ShowFileNotices();
  bool OfferWayBack();

 private:
  void AskForNewGame();
  Routine ForgetLostGame(bool toTransfer);
};

}  // namespace Lumo
