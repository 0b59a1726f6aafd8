// The entries of last_choices.h that remember a party, the event pictures seen and a song. Those that remember a
// chapter, stage, movie or radio episode are in last_scene_choices.cpp.
#include "data/save/last_choices.h"

#include "data/entity/party/quest_party_singleton.h"

namespace Lumo {

int LimitedArenaPartySelectOption::GetDeckDataId() const {
  return QuestPartySingleton::Instance()->isLimitedArenaDefenceDeck ? defenceDeckDataId : offenceDeckDataId;
}

LUMO_RECORD_TYPE(PartySelectOption);
LUMO_RECORD_TYPE(HexaQuestPartySelectOption);
LUMO_RECORD_TYPE(PvpPartySelectOption);
LUMO_RECORD_TYPE(ChallengeCupPartySelectOption);
LUMO_RECORD_TYPE(LimitedArenaPartySelectOption);
LUMO_RECORD_TYPE(EventCGChapterSelectOption);
LUMO_RECORD_TYPE(MusicSelectOption);

}  // namespace Lumo
