// The small steps that every party screen takes alike.
#pragma once

#include <string>

#include "api/callbacks.h"
#include "base/callback.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/party/party_data_entity.h"
#include "data/player/records/deck_records.h"
#include "outgame/party/page/card_block_data.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "outgame/quest/quest_screen.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/party_unit_select_init_data.h"

namespace Lumo {

namespace PartyScreen {

inline constexpr char kCostOverMessage[] = "コストオーバーにより出撃することが出来ません。";

// The shared pages, and the mark that the one on display has unsaved edits.
SharedList<PartyDataEntity>& Pages();
bool& IsEdited();
// Whether the back button led here, so that the screen's record has been acted on before.
bool CameBack();

using QuestScreen::SetBusy;
using QuestScreen::Toast;
// A dimmed button still takes taps: its handler explains the refusal.
void SetDimmed(const Ref<SceneObject>& button, bool isDimmed);
// An OK and cancel popup with localised texts.
void Ask(const std::string& question, const std::string& title, Callback<> onOk);
void AskToReset(Callback<> onOk);
void OpenPopup(const Ref<SceneObject>& content, const std::string& title = "");
// A character's detail may hand back a changed card, which then takes its place.
void ShowCardDetail(const Shared<PartyDataEntity>& page, const PartyCardData& place, CardDetailRoute route);
void ShowExCardDetail(const Shared<PartyDataEntity>& page, int index);

// For a call without which the screen cannot open: shows the reason and returns to the screen before.
void FailSetUp(const Errors& errors);
// Waits until the player owns the default memory of every character. A refusal leaves the screen (FailSetUp) and
// ends the routine that awaits this one.
Routine AwaitDefaultMemories();

// These play the closing animation first.
void OpenCardSelection(BaseController& screen, const Shared<PartyUnitSelectInitData>& data);

struct MusicBoxVisit {
  std::string initParamType;
  std::string returnSceneName;
  int centerNo = 0;
  bool hasSubSlots = false;
};
// A slot without a character gets a toast instead.
void OpenMusicBox(BaseController& screen, const ClassCardBlockData& block, const MusicBoxVisit& visit);

// The rows that save a page.
struct DeckRows {
  DeckRows(const Shared<PartyDataEntity>& page, const std::string& type);

  Shared<DeckDataRecord> deck;
  SharedList<DeckUnitDataRecord> units;
  SharedList<DeckCardDataRecord> cards;
};

// The row of a page's support members, of that kind; the server fills in its id.
Shared<ExUserDeckDataRecord> ExDeckRow(const Shared<PartyDataEntity>& page, const std::string& exDeckType);

// Write what a sub-screen has returned into the shared pages.
void ApplyCardChoices(const QuestPartySelectTwoPainTransitionData& choices);
void SetSlotMusic(const Shared<PartyDataEntity>& page, int slotNo, int musicDataId);
// Puts the builder's choice into a page that has been emptied.
void FillPage(int centerNo, AutoPartyOrganization& builder);

}  // namespace PartyScreen

}  // namespace Lumo
