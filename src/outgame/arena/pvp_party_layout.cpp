/*
 * Lays out the arena party editor as one page: the party list in the middle, the popups and info
 * views over it, and one controller component per arena mode on the page itself. Taps in the list
 * reach PvpPartyController through the pointer that the page sets on the list.
 */
#include "outgame/arena/pvp_arena_party_controller.h"
#include "outgame/arena/pvp_challenge_cup_party_controller.h"
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/arena/pvp_info_view.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/party/popups/rule_popups.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr int kMostArenaDecks = 3;

}  // namespace

Node PvpPartyListView::Layout() {
  // The tap handlers read controller when the tap comes, not while the tree is built, so this
  // layout may run before PvpPartyController::Layout has set the pointer.
  return Frame(kMostArenaDecks, Stat(Caption("消費BP").As(textBpName), Number().As(textBp)).As(objBp),
               {SaveButton().OnTap(Guard([this] { controller->OnClickSetDeck(); })),
                BattleButton("挑戦").OnTap(Guard([this] { controller->ConfirmBattle(); }))});
}

Node PvpPartyController::Layout() {
  UseBackground("bg_ruins");
  const Node finished = PopupBody(720, 0, Message("専用パーティの編成が完了しました。\n闘技場に挑戦しましょう！"),
                                  {Closing(PrimaryButton("次へ").OnTap(this, &PvpPartyController::OnClickNext))});
  // Cancel merely closes this popup; OK closes it and goes on to the battle through
  // OnClickGoBattle.
  const Node noSupportMembers = PopupBody(
      720, 0, Message("支援メンバーが編成されていません。\nこのまま挑戦しますか？"),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &PvpPartyController::OnClickGoBattle))});
  return Page(View<PvpPartyListView>().As(partyView).Set<PvpPartyListView>([this](PvpPartyListView& list) {
           list.controller = this;
           list.owner = this;
         }),
              {Node(finished).As(objPopupFinishPvpParty), Node(noSupportMembers).As(objPopupConfirmExCard),
               View<PvpInfoView>().As(pvpInfoView), View<PvpEventInfoView>().As(challengeCupInfoView),
               View<PopupRuleView>().As(popupRuleView)})
      .With<PvpArenaPartyController>()
      .As(arenaPartyController)
      .Then(Guard([this] { arenaPartyController->pvpInfoView = pvpInfoView; }))
      .With<PvpLimitedArenaPartyController>()
      .As(limitedArenaPartyController)
      .With<PvpChallengeCupPartyController>()
      .As(challengeCupPartyController)
      .Then(Guard([this] {
        // The mode controllers have no layout here to bind these views themselves, so the page
        // passes its own references on to them.
        challengeCupPartyController->challengeCupInfoView = challengeCupInfoView;
        challengeCupPartyController->popupRuleView = popupRuleView;
      }));
}

}  // namespace Lumo
