/*
 * Builds the widget trees of the raid's reward popups, its player rows, the party page and the
 * result page. As() ties widgets to the members that the classes fill later. What needs finished
 * bindings, such as linking one part to another or adding click handlers, waits in a Then() step
 * that runs on the built tree.
 */
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/ui/controls.h"
#include "outgame/raid/raid_party_controller.h"
#include "outgame/raid/raid_result_controller.h"
#include "outgame/raid/raid_top_controller.h"
#include "outgame/raid/raid_top_list_view.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "outgame/raid/raid_top_popup_filter.h"
#include "outgame/raid/raid_top_reward_popups.h"
#include "outgame/raid/raid_top_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_inner.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node RaidTopPopupRewardListPrefab::Layout() {
  // Each item with its name below it, as what a reward is cannot always be told from its picture.
  const auto item = [this](int) {
    // The slot number is not used, so the kSlots copies come out alike and differ only by their
    // place in the row.
    return Column({IconSlot().As(objCover), Small().Align(Anchor::Center).As(textItemNames).Height(24)})
        .Gap(4)
        .Width(kIconSize + 24);
  };
  // The height follows from the parts: caption 30, gap 6, icon, gap 4 and name 24 make kIconSize +
  // 64, which leaves 24 for the cell's edges. A change to one of these has to be carried over
  // here.
  return Cell(Column({Caption().As(textRewardName).Height(30), Row(Repeat(kSlots, item)).Gap(8).Align(Anchor::Left)})
                  .Gap(6))
      .Height(kIconSize + 88);
}

Node RaidTopPopupRewardList::Layout() {
  return PopupBody(800, 0, Stack({LoopList().As(scrolLoop)}).Size(760, 430), {CloseButton("閉じる")});
}

Node RaidTopPopupGetRewardListPrefab::Layout() {
  // Takes the members by reference so that one helper can bind either pair. The callers start both
  // halves at width 0 and let them grow, so they share the room evenly however long the names are.
  const auto reward = [](Ref<UiImage>& icon, Ref<UiText>& name) {
    return Row({Image().Size(56, 56).As(icon), Label().As(name).Grow()}).Gap(10).Align(Anchor::Left);
  };
  // The kind and its rewards on one line, so that all five kinds a battle's owner may receive fit without scrolling.
  return Cell(Row({Caption().As(textTitle).Width(270), reward(imageIcon, textItemName).Width(0).Grow(),
                   reward(imageAddRewardIcon, textAddRewardItemName).Width(0).Grow().As(objAddReward)})
                  .Gap(12)
                  .Height(56))
      .Height(76);
}

Node RaidTopPopupGetReward::Layout() {
  return PopupBody(820, 560,
                   Column({Row({Spacer(), Row({Tag("報酬UP", Hue::Gold).Width(84), Small("×").FontSize(18),
                                               Small().FontSize(18).As(labelRate)})
                                              .Gap(4)
                                              .Width(150)
                                              .With<RaidCampaignPartsElement>([](RaidCampaignPartsElement& element) {
                                                element.campaignType = RaidCampaignType::rewardUp;
                                              })})
                               .Height(30)
                               .With<RaidCampaignParts>()
                               .As(campaignParts),
                           Scroll(Column().Gap(6).As(transGrid)).Grow()})
                       .Gap(8),
                   {Closing(PrimaryButton("OK"))})
      .Then(Guard([this] {
        // Linked only now because labelRate and campaignParts are not bound until the tree exists.
        // The element gets the label to write the rate into, and the parent gets it as its only
        // campaign element.
        const auto rewardUp = campaignParts->Object()->GetComponentInChildren<RaidCampaignPartsElement>(true);
        rewardUp->labelUpRate = labelRate;
        campaignParts->campaignElements = {rewardUp};
      }));
}

Node RaidTopEntryPlayerListPrefab::Layout() {
  // The badges enter objRankBadges in the order written, as do the tinted plates below in
  // objRankBgPlates, so index 0 is first place in both. Reordering one list without the other
  // would pair a badge with the wrong plate. Each badge sits in a stack of fixed width, so the
  // columns do not shift when none is shown.
  const auto rank = [this](Hue hue, const char* text) {
    return Stack({Tag(text, hue).Width(60).As(objRankBadges)}).Width(60);
  };
  // The plates come before the row so that they lie behind the text. The normal one shows from the
  // start and the three tinted ones wait hidden on top of it.
  return Stack({Image(Art::Cell()).Inset().As(objNormalBgPlate),
                Image(Art::Cell()).Tint(Palette::Gold).Inset().As(objRankBgPlates).Hidden(),
                Image(Art::Cell()).Tint(Palette::Text).Inset().As(objRankBgPlates).Hidden(),
                Image(Art::Cell()).Tint(Palette::Orange).Inset().As(objRankBgPlates).Hidden(),
                Row({Stack({rank(Hue::Gold, "1位"), rank(Hue::Blue, "2位"), rank(Hue::Red, "3位")}).Width(60),
                     Stack({}).Size(kIconSize, kIconSize).Scale(0.7f).Width(80).As(objIconCover),
                     Image().Size(48, 48).As(imageUserIcon),
                     Column({Label().As(textPlayerName), View<UserSymbolView>().As(userSymbolView)}).Width(0).Grow(),
                     Column({Caption("攻撃回数"), Number().As(textNum)}).Width(100),
                     Column({Caption("ダメージ"), Number().As(textDamage)}).Width(140)})
                    .Gap(10)
                    .Padding(12, 6)
                    .Align(Anchor::Left),
                Tag("あなた", Hue::Green).At(Anchor::TopRight, -8, 4).As(objUserFilter)})
      .Height(96)
      .Then(Guard([this] {
        // A new row starts without a badge, so a player outside the first three places needs no
        // further step.
        for (const auto& badge : objRankBadges) badge->SetActive(false);
      }));
}

Node RaidPartyListView::Layout() {
  // Both texts are set before Frame builds the tree, so that they are in place for whatever it
  // makes from them.
  staminaName = "消費CP";
  battleText = "挑戦";
  return Frame(1, MemberTabs(), SideButtons());
}

Node RaidPartyController::Layout() {
  // Despite the name of the member it is bound to, this popup asks whether to go into battle
  // without sub members. OK closes it and calls OnClickGoBattle; cancel just closes it.
  const Node noSubMembers = PopupBody(
      720, 0, Message("サブメンバーが編成されていません。\nこのまま挑戦しますか？"),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &RaidPartyController::OnClickGoBattle))});
  return PartyPage(View<RaidPartyListView>().As(raidView), {Node(noSubMembers).As(objPopupFinishSave)});
}

Node RaidResultController::Layout() {
  UseBackground("bg_ruins");
  // The view makes these buttons without handlers, as the actions belong to the controller. They
  // are connected once the view is built and its members are bound, and each of the three objects
  // has to carry a UiButton.
  return Page(View<RaidResultView>().As(view).Then(Guard([this] {
    view->objRaidTopBtn->GetComponent<UiButton>()->onClick.Add(Method(this, &RaidResultController::OnClickToRaidTop));
    view->objHelpAllBtn->GetComponent<UiButton>()->onClick.Add(Method(this, &RaidResultController::OnClickHelpCallAll));
    view->objHelpFriendBtn->GetComponent<UiButton>()->onClick.Add(
        Method(this, &RaidResultController::OnClickHelpCallFriend));
  })));
}

Node RaidResultView::Layout() {
  const Node win =
      Column(
          {Stack({Sparkles(), Title("討伐成功！").FontSize(88).TextColor(Palette::Gold).Outline(Palette::Outline, 6)})
               .Height(160),
           Panel(Column({Label("エネミーを討伐しました。").Align(Anchor::Center),
                         Small("報酬は「結果」タブから受け取れます。").Align(Anchor::Center)})
                     .Gap(10))
               .Width(640)})
          .Gap(12)
          .Align(Anchor::Center);
  // Part of the losing page only, so switching that page off takes the calls for help with it.
  const Node rescue = Row({Caption("救援要請"), Button("みんな").Width(240).As(objHelpAllBtn),
                           Button("フレンド&フォロワー").Width(240).As(objHelpFriendBtn)})
                          .Gap(16)
                          .Align(Anchor::Center);
  const Node lose =
      Column({Ribbon("エネミーはまだ倒れていません"),
              Panel(Column({View<RaidEnemyInfoView>().As(enemyInfoView), View<RaidBattleInfoView>().As(raidInfoView)})
                        .Gap(8))
                  .Width(760),
              rescue})
          .Gap(18)
          .Align(Anchor::Center);
  // The two outcomes lie on top of each other and neither starts hidden, so one must be switched
  // off before the page is seen. The button back to the raid's top stands outside both and serves
  // either outcome.
  return Column({Stack({Node(win).As(objWin), Node(lose).As(objLose)}).Grow(),
                 PrimaryButton("緊急クエストTOPへ").As(objRaidTopBtn)})
      .Align(Anchor::Center)
      .Padding(0, 24);
}

}  // namespace Lumo
