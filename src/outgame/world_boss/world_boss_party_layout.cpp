// The world-boss party: the one page of four members and the helper, with the support, save and challenge buttons.
#include "core/constants/common_const.h"
#include "engine/ui/controls.h"
#include "outgame/world_boss/world_boss_party_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The buttons call the controller, which does the checks and shows the refusals. The nodes bound
// with As are the ones the code changes later, such as the action point number and the support
// button.
Node WorldBossListView::Layout() {
  return Frame(1, SmallButton("遊び方").OnTap(Guard([this] { OnClickPlayInfo(); })),
               {Stat(CommonConst::AP_NAME, Number().As(textAp)).As(objStamina),
                Button(Glyph::Cards, "支援デッキ", Hue::Violet)
                    .Named("Support")
                    .OnTap(Guard([this] {
                      PlayConformSE();
                      controller->OnClickWorldBossSupportSelect();
                    }))
                    .As(objButtonSupport),
                SaveButton().OnTap(Guard([this] { controller->OnClickSetDeck(); })),
                BattleButton("挑戦").OnTap(Guard([this] { controller->OnClickGoBattle(); }))});
}

// The popup is kept under objPopupFinishSave. It belongs to a save without support cards, and its
// second button closes it and goes straight to the support selection.
Node WorldBossPartyController::Layout() {
  UseBackground("bg_ruins");
  const Node noSupport = PopupBody(
      720, 0, Message("専用パーティを保存しました。\n支援デッキを編成すると、攻撃力が上がります。"),
      {CloseButton("閉じる"),
       Closing(PrimaryButton("支援デッキへ").OnTap(this, &WorldBossPartyController::OnClickWorldBossSupportSelect))});
  // Hands the view its controller while the page is built, because the button handlers use it
  // unchecked.
  return Page(View<WorldBossListView>().As(partyView).Set<WorldBossListView>(
                  [this](WorldBossListView& list) { list.controller = this; }),
              {Node(noSupport).As(objPopupFinishSave)});
}

}  // namespace Lumo
