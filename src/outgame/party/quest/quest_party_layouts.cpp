/*
 * Builds the node trees of the party screen. The controller's page holds the list view, the
 * tutorial view and a popup that asks before a battle without support members; the list view's
 * frame holds the event bonuses, the buttons and their popups. Taps on start, next and save go to
 * the controller, while the rule, auto lap and battle buttons are handled by the list view itself.
 */
#include "outgame/arena/pvp_event_info_view.h"
#include "outgame/party/popups/rule_popups.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/quest/auto_lap/popup_auto_lap_setting_prefab.h"
#include "outgame/tutorial/guided_battle_tutorials.h"
#include "screen/background/party_background_setters.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr int kMostDecks = 10;

}  // namespace

Node PartyController::Layout() {
  bgSetter = Object()->GetOrAddComponent<QuestPartyBackgroundSetter>();
  const Node noExCards =
      PopupBody(720, 0, Message("支援メンバーが編成されていません。\nこのまま挑戦しますか？"),
                {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &PartyController::GoBattle))});
  // Hands the list view its controller, which its button handlers call.
  return Page(Stack({View<PartyListView>().As(partyView).Set<PartyListView>(
                         [this](PartyListView& view) { view.controller = this; }),
                     View<TutorialQuestParty>().As(tutorial)}),
              {Node(noExCards).As(objPopupConfirmExCard)});
}

Node PartyListView::Layout() {
  // The handlers capture the view and read controller at the tap, so the buttons can be built
  // before it is set.
  const auto confirm = Guard([this] { controller->ConfirmBattle(); });
  // One page is left out of the count: 10 - 1 gives 9 to be built later.
  pagesBuiltLater = kMostDecks - 1;
  return Frame(
      1, Well(Stack().As(objEventEffectList)).Padding(10, 2).Width(300).As(objEventEffect).Hidden(),
      {
          Button(Glyph::Scroll, "ルール").As(objRuleButton).OnTap(this, &PartyListView::OnClickRule),
          Button(Glyph::Scroll, "ルール")
              .As(objLimitedArenaRuleButton)
              .OnTap(this, &PartyListView::OnClickLimitedArenaRule),
          Button(Glyph::Refresh, "オート周回").As(objAutoBattleButton).OnTap(this, &PartyListView::OnClickAutoBattle),
          Stat(Caption().As(textStaminaKind), Number().As(textAp)).As(objStamina),
          Button("OK").As(objButtonOk).OnTap(Guard([this] { controller->OnClickStartDeck(); })).Hidden(),
          Button(Glyph::Right, "次へ", Hue::Gold).Height(104).As(objNextButton).OnTap(confirm),
          SaveButton().OnTap(Guard([this] { controller->OnClickSetDeck(); })),
          BattleButton("挑戦").OnTap(this, &PartyListView::OnClickGoBattle),
      },
      {
          View<PopupRuleView>().As(objPopupRule),
          View<PopupLimitedArenaRuleView>().As(objPopupLimitedArenaRule),
          View<PvpEventInfoView>().As(objChallengCupInfo),
          View<PopupAutoLapSettingPrefab>().As(popupAutoLapSetting),
          PopupBody(720, 0, Message("専用パーティの編成が完了しました。\n「次へ」から対戦相手を探しましょう。"),
                    {Closing(PrimaryButton("OK"))})
              .As(objPopupFinishChallengeParty),
      });
}

}  // namespace Lumo
