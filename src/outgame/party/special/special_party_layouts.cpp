/*
 * Builds the node trees for the special party screens. The shared parts are the side buttons, the
 * member tabs and the page that ties a list view to its controller, and each screen's Layout
 * combines those it needs. Taps go through the controller pointer that PartyPage sets on the list
 * view, so a list view has to be placed through PartyPage for its buttons to work.
 */
#include "engine/ui/controls.h"
#include "outgame/party/special/conditions_quest_party_controller.h"
#include "outgame/party/special/hexa_quest_party_controller.h"
#include "outgame/party/special/special_quest_party.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The number of decks the hexa frame is laid out for; the conditions screen passes 1.
constexpr int kMostHexaDecks = 5;

}  // namespace

// The lambdas capture the list view and read controller at the tap, so it need not be set when the
// buttons are built.
std::vector<Node> SpecialQuestPartyListView::SideButtons() {
  return {Stat(staminaName, Number().As(textAp)).As(objStamina),
          SaveButton().OnTap(Guard([this] { controller->OnClickSetDeck(); })),
          BattleButton(battleText).OnTap(Guard([this] { controller->ConfirmBattle(); }))};
}

Node SpecialQuestPartyController::PartyPage(Node view, std::vector<Node> popups) {
  UseBackground("bg_town");
  return Page(view.As(partyView).Set<SpecialQuestPartyListView>(
                  [this](SpecialQuestPartyListView& list) { list.controller = this; }),
              std::move(popups));
}

Node SpecialQuestPartyListView::MemberTabs() {
  const auto tab = [this](const char* text, Ref<UiToggle>& toggle, void (SpecialQuestPartyController::*handler)()) {
    // A switch turns one tab off and the other on. Only the tab turned on calls its handler, so
    // the controller hears of one change and not two.
    return Chip(text).Width(190).As(toggle).OnToggle(Guard([this, handler](bool isOn) {
      if (isOn) ((*controller).*handler)();
    }));
  };
  return ToggleGroup(Row({tab("スタートメンバー", toggleStartDeck, &SpecialQuestPartyController::OnClickStartDeck).On(),
                          tab("サブメンバー", toggleSubDeck, &SpecialQuestPartyController::OnClickSubDeck)})
                         .Gap(8));
}

Node HexaQuestPartyListView::Layout() { return Frame(kMostHexaDecks, MemberTabs(), SideButtons()); }

Node HexaQuestPartyController::Layout() {
  // Shown when no sub member is set. OK starts the battle directly and does not go through
  // ConfirmBattle again, which would open the popup once more.
  const Node noSubMembers =
      PopupBody(720, 0, Message("サブメンバーが編成されていません。\nこのまま出撃しますか？"),
                {CloseButton("キャンセル"),
                 Closing(PrimaryButton("OK").OnTap(this, &HexaQuestPartyController::OnClickGoBattle))});
  return PartyPage(View<HexaQuestPartyListView>().As(hexaView), {Node(noSubMembers).As(objPopupFinishSave)});
}

// A single page and no member tabs, so the place for the tabs is left null.
Node ConditionsQuestPartyListView::Layout() { return Frame(1, nullptr, SideButtons()); }

Node ConditionsQuestPartyController::Layout() { return PartyPage(View<ConditionsQuestPartyListView>()); }

}  // namespace Lumo
