// The small steps that every party screen takes alike.
#pragma once

#include <string>

#include "api/callbacks.h"
#include "base/callback.h"
#include "data/entity/party/party_data_entity.h"
#include "data/player/records/deck_records.h"
#include "outgame/party/party_transition_data.h"
#include "outgame/party/party_unit_select_init_data.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

namespace PartyScreen {

// The shared pages, and the mark that the one on display has unsaved edits.
SharedList<PartyDataEntity>& Pages();
bool& IsEdited();
// Whether the back button led here, so that the screen's record has been acted on before.
bool CameBack();

void Toast(const std::string& text);
// The spinner and the input filter, around a request.
void SetBusy(bool isBusy);
// A dimmed button still takes taps: its handler explains the refusal.
void SetDimmed(const Ref<SceneObject>& button, bool isDimmed);
// An OK and cancel popup with localised texts.
void Ask(const std::string& question, const std::string& title, Callback<> onOk);
void OpenPopup(const Ref<SceneObject>& content, const std::string& title = "");

// For a call without which the screen cannot open: shows the reason and returns to the screen before.
void FailSetUp(const Errors& errors);
// Waits until the player owns the default memory of every character. After a refusal it never ends.
Routine AwaitDefaultMemories();

// These play the closing animation first.
void OpenSubScreen(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data);
void OpenCardSelection(BaseController& screen, const Shared<PartyUnitSelectInitData>& data);

// The rows that save a page.
struct DeckRows {
  DeckRows(const Shared<PartyDataEntity>& page, const std::string& type);

  Shared<DeckDataRecord> deck;
  SharedList<DeckUnitDataRecord> units;
  SharedList<DeckCardDataRecord> cards;
};

// Write what a sub-screen has returned into the shared pages.
void ApplyCardChoices(const QuestPartySelectTwoPainTransitionData& choices);
void SetSlotMusic(const Shared<PartyDataEntity>& page, int slotNo, int musicDataId);
// Puts the builder's choice into a page that has been emptied.
void FillPage(int centerNo, AutoPartyOrganization& builder);

}  // namespace PartyScreen

}  // namespace Lumo
