// The popup that shows the opponent of a cup or limited-arena battle.
#pragma once

#include "base/error.h"
#include "engine/ui/node.h"
#include "screen/widgets.h"

namespace Lumo {

struct ChallengeCupUserSeasonDataRecord;
struct OpponentPvpUserEntity;
struct PvpUserData;
struct RankingData;
struct UserDataRecord;

class PvpEventInfoView : public Component {
 public:
  ui::Node Layout() { return ui::PopupBody(700, 0, ui::Stack(), {ui::CloseButton()}); }
  void SetOpponentData(const Shared<ChallengeCupUserSeasonDataRecord>& /*player*/,
                       const Shared<ChallengeCupUserSeasonDataRecord>& /*opponent*/,
                       const Shared<OpponentPvpUserEntity>&, bool /*isPartyScreen*/) {
    Unbuilt();
  }
  void SetLimitedArenaOpponentData(const Shared<OpponentPvpUserEntity>&, const Shared<RankingData>&,
                                   const Shared<UserDataRecord>&, const Shared<PvpUserData>&) {
    Unbuilt();
  }
  void Initialize() { Unbuilt(); }
};

}  // namespace Lumo
