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
using RaidConst::RaidTabType;

Node RaidTopListView::Layout() {
  return Stack({Stack({LoopList().As(scrolLoop)}).Inset().As(objScrollBlock),
                Centered(Panel(Label().As(textNoneList)).Size(600, 120)).As(objNoneListBlock).Hidden()})
      .Inset();
}

Node RaidTopView::Layout() {
  const auto tab = [this](std::string text, RaidTabType type) {
    return Tab(std::move(text))
        .With<RaidTopTab>([this, type](RaidTopTab& tab) {
          tab.tabType = type;
          tab.tabToggle = tab.GetComponent<UiToggle>();
          tab.onClickEvent = Method(this, &RaidTopView::OnChangeTab);
          tab.tabToggle->onClick.Add(Method(&tab, &RaidTopTab::OnClick));
        })
        .As(toggleTabs);
  };
  // Each difficulty button steps to the next one.
  const auto difficulty = [this](std::string text, int next) {
    return Button(std::move(text), Hue::Violet)
        .Width(150)
        .OnTap(Guard([this, next] { OnClickButtonFilter(buttonFilter.at(next)); }))
        .As(buttonFilter);
  };
  return Row({Tabs({tab("クエスト", RaidTabType::QuestTab), tab("救援要請", RaidTabType::RescueTab),
                    tab("参加救援", RaidTabType::EntryRescueTab), tab("挑戦中", RaidTabType::ChallengeTab),
                    Stack({tab("結果", RaidTabType::ResultTab).Inset(),
                           Badge().At(Anchor::TopRight, 6, 10).As(objRewardCount).Hidden()})})
                  .Width(760),
              Stack({difficulty("すべて", 1), difficulty("初級", 2).Hidden(), difficulty("中級", 3).Hidden(),
                     difficulty("上級", 0).Hidden()})
                  .Width(150),
              Button(Glyph::Filter, "絞り込み").OnTap(this, &RaidTopView::OnClickFilter),
              IconButton("Reload", Glyph::Refresh).OnTap(this, &RaidTopView::OnClickReload).As(buttonReload),
              IconButton("Shop", Glyph::Shop, Hue::Gold).OnTap(this, &RaidTopView::OnClickShopButton)})
      .Gap(12)
      .Align(Anchor::Left)
      .Height(60);
}

Node RaidTopPopupGoToBattle::Layout() {
  const auto cp = [this](Ref<SceneObject>& button, Ref<UiText>& label, int amount,
                         void (RaidTopPopupGoToBattle::*tap)()) {
    return Button(Label(std::to_string(amount)).FontSize(30).Align(Anchor::Center).As(label), Hue::Gold)
        .Width(180)
        .OnTap(this, tap)
        .As(button);
  };
  // The scene's own colour for the count, which reads on the dark popup.
  remainChallengeCountText = "このクエストはあと<COLOR=#FFD35C>{0}回</COLOR>挑戦できます";
  return PopupBody(760, 0,
                   Column({Message().As(textContent).Height(90),
                           Centered(Stat(Localize(CommonConst::CP_NAME), Number().As(textNowCp)).Width(360)),
                           Row({cp(btnCp1, textCp1, 1, &RaidTopPopupGoToBattle::OnClickBtnCp1),
                                cp(btnCp2, textCp2, 2, &RaidTopPopupGoToBattle::OnClickBtnCp2),
                                cp(btnCp3, textCp3, 3, &RaidTopPopupGoToBattle::OnClickBtnCp3)})
                               .Gap(24)
                               .Align(Anchor::Center)
                               .Height(64)})
                       .Gap(16),
                   {CloseButton("キャンセル")})
      .As(popupInner);
}

Node RaidTopPopupFilter::Layout() {
  const auto attribute = [this](int index) {
    return Chip(Row({Picture(Art::AttributeOrb(index + 1), 30, 30), Small(CommonConst::GetAttributeString(index + 1))})
                    .Gap(6)
                    .Align(Anchor::Center))
        .Size(120, 48)
        .As(tglSortList);
  };
  return PopupBody(
      820, 0,
      Column({Heading("属性"),
              ToggleGroup(Grid(6, {120, 48}, Repeat(6, attribute)).Gap(10).Align(Anchor::Left))
                  .Set<UiToggleGroup>([](UiToggleGroup& group) { group.allowSwitchOff = true; }),
              Heading("カテゴリ"),
              ToggleGroup(Row().Gap(10).Height(48).Align(Anchor::Left))
                  .Set<UiToggleGroup>([](UiToggleGroup& group) { group.allowSwitchOff = true; })
                  .As(tglNotAttrGroupObject),
              Stack({Button("すべて選択中", Hue::Dark).OnTap(this, &RaidTopPopupFilter::onClickAllOn).As(buttonAllOn),
                     Button("すべて解除").OnTap(this, &RaidTopPopupFilter::onClickAllOff).As(buttonAllOff).Hidden()})
                  .Height(60)})
          .Gap(12),
      {CloseButton("キャンセル"), Closing(PrimaryButton("保存").OnTap(this, &RaidTopPopupFilter::OnClickSaveButton))});
}

Node RaidTopController::Layout() {
  headeName = "緊急クエスト";
  UseBackground("bg_ruins");
  return Page(Column({FromLeft(View<RaidTopView>().As(raidTopView)).Height(60),
                      FromRight(View<RaidTopListView>().As(raidTopListView)).Grow(), View<TutorialRaid>().As(tutorial)})
                  .Gap(10),
              {View<RaidTopPopupGoToBattle>().As(popupGoToBattle), View<UseItemPopupView>().As(popupUseItem),
               View<RaidTopPopupFilter>().As(popupFilter), View<RaidTopPopupRewardList>().As(popupRewardList),
               View<RaidTopPopupGetReward>().As(popupGetReward), View<RaidTopPopupBossInfo>().As(popupBossInfo)})
      .Then(Guard([this] {
        raidTopView->controller = this;
        raidTopListView->controller = this;
        popupFilter->controller = this;
        popupGoToBattle->popupUseItem = popupUseItem;
      }));
}

Node RaidTopPopupRewardListPrefab::Layout() {
  return Cell(Column({Caption().As(textRewardName).Height(30),
                      Row(Repeat(kSlots, [this](int) { return IconSlot().As(objCover); })).Gap(12).Align(Anchor::Left)})
                  .Gap(6))
      .Height(kIconSize + 60);
}

Node RaidTopPopupRewardList::Layout() {
  return PopupBody(800, 0, Stack({LoopList().As(scrolLoop)}).Size(760, 430), {CloseButton("閉じる")});
}

Node RaidTopPopupGetRewardListPrefab::Layout() {
  const auto reward = [](Ref<UiImage>& icon, Ref<UiText>& name) {
    return Row({Image().Size(64, 64).As(icon), Label().As(name).Grow()}).Gap(10).Align(Anchor::Left);
  };
  return Cell(Column({Caption().As(textTitle).Height(28),
                      Row({reward(imageIcon, textItemName).Width(0).Grow(),
                           reward(imageAddRewardIcon, textAddRewardItemName).Width(0).Grow().As(objAddReward)})
                          .Gap(16)
                          .Height(64)})
                  .Gap(4))
      .Height(116);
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
                           Scroll(Column().Gap(8).As(transGrid)).Grow()})
                       .Gap(8),
                   {Closing(PrimaryButton("OK"))})
      .Then(Guard([this] {
        const auto rewardUp = campaignParts->Object()->GetComponentInChildren<RaidCampaignPartsElement>(true);
        rewardUp->labelUpRate = labelRate;
        campaignParts->campaignElements = {rewardUp};
      }));
}

Node RaidTopEntryPlayerListPrefab::Layout() {
  const auto rank = [this](Hue hue, const char* text) {
    return Stack({Tag(text, hue).Width(60).As(objRankBadges)}).Width(60);
  };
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
        for (const auto& badge : objRankBadges) badge->SetActive(false);
      }));
}

Node RaidPartyListView::Layout() {
  staminaName = "消費CP";
  battleText = "挑戦";
  return Frame(1, MemberTabs(), SideButtons());
}

Node RaidPartyController::Layout() {
  const Node noSubMembers = PopupBody(
      720, 0, Message("サブメンバーが編成されていません。\nこのまま挑戦しますか？"),
      {CloseButton("キャンセル"), Closing(PrimaryButton("OK").OnTap(this, &RaidPartyController::OnClickGoBattle))});
  return PartyPage(View<RaidPartyListView>().As(raidView), {Node(noSubMembers).As(objPopupFinishSave)});
}

Node RaidResultController::Layout() {
  UseBackground("bg_ruins");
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
  return Column({Stack({Node(win).As(objWin), Node(lose).As(objLose)}).Grow(),
                 PrimaryButton("緊急クエストTOPへ").As(objRaidTopBtn)})
      .Align(Anchor::Center)
      .Padding(0, 24);
}

}  // namespace Lumo
