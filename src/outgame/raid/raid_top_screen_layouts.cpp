// The layouts of the raid top's screen: its tabs and lists, the popup before a battle, and the filter.
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/records/raid.h"
#include "outgame/raid/raid_top_controller.h"
#include "outgame/raid/raid_top_list_view.h"
#include "outgame/raid/raid_top_popup_boss_info.h"
#include "outgame/raid/raid_top_popup_filter.h"
#include "outgame/raid/raid_top_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/popup/popup_inner.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;
using RaidConst::RaidTabType;

// The list and the message for an empty list lie on top of each other. The message starts hidden.
Node RaidTopListView::Layout() {
  return Stack({Stack({LoopList().As(scrolLoop)}).Inset().As(objScrollBlock),
                Centered(Panel(Label().As(textNoneList)).Size(600, 120)).As(objNoneListBlock).Hidden()})
      .Inset();
}

// Builds the bar with the tabs, the difficulty button and the icon buttons. It fills toggleTabs
// and buttonFilter, which the other methods of RaidTopView search, so a tab or button left out of
// them would not be found.
Node RaidTopView::Layout() {
  const auto tab = [this](std::string text, RaidTabType type) {
    return Tab(std::move(text))
        .With<RaidTopTab>([this, type](RaidTopTab& tab) {
          // The type has to be stored here, as it is what RaidTopTab::OnClick reports. A tap goes
          // from the toggle to the tab's OnClick and from there to OnChangeTab.
          tab.tabType = type;
          tab.tabToggle = tab.GetComponent<UiToggle>();
          tab.onClickEvent = Method(this, &RaidTopView::OnChangeTab);
          tab.tabToggle->onClick.Add(Method(&tab, &RaidTopTab::OnClick));
        })
        .As(toggleTabs);
  };
  // Each difficulty button steps to the next one.
  const auto difficulty = [this](std::string text, int next) {
    // The neighbour is looked up at the moment of the tap, not now: while the first button is
    // being built, the second is not yet in buttonFilter. The number passed as next is a position
    // in that list.
    return Button(std::move(text), Hue::Violet)
        .Width(150)
        .OnTap(Guard([this, next] { OnClickButtonFilter(buttonFilter.at(next)); }))
        .As(buttonFilter);
  };
  // The four difficulty buttons share one place with one visible, and their order here gives the
  // filter index from 0 to 3. Tapping the first, index 0, selects index 1; tapping the last, index
  // 3, goes back to 0. The badge over the result tab stays hidden until SetRewardCount gets a
  // count above 0.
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

// Builds the popup before a battle. The members filled here by As are those that SetUI, the tap
// handlers and Choose work with, so the layout has to exist before they run.
Node RaidTopPopupGoToBattle::Layout() {
  const auto cp = [this](Ref<SceneObject>& button, Ref<UiText>& label, int amount,
                         void (RaidTopPopupGoToBattle::*tap)()) {
    // The label must be the bare number: AmountOf parses this text to learn what the button costs.
    // A unit or other decoration belongs in a separate label.
    return Button(Label(std::to_string(amount)).FontSize(30).Align(Anchor::Center).As(label), Hue::Gold)
        .Width(180)
        .OnTap(this, tap)
        .As(button);
  };
  // The scene's own colour for the count, which reads on the dark popup.
  remainChallengeCountText = "このクエストはあと<COLOR=#FFD35C>{0}回</COLOR>挑戦できます";
  // The three buttons take entries 0, 1 and 2 of kRaidCpChoices, and each is tied to the handler
  // that reads its own label. The body is kept as popupInner so that Choose can close it.
  return PopupBody(760, 0,
                   Column({Message().As(textContent).Height(90),
                           Centered(Stat(Localize(CommonConst::CP_NAME), Number().As(textNowCp)).Width(360)),
                           Caption("消費する" + Localize(CommonConst::CP_NAME)).Align(Anchor::Center),
                           Row({cp(btnCp1, textCp1, kRaidCpChoices[0], &RaidTopPopupGoToBattle::OnClickBtnCp1),
                                cp(btnCp2, textCp2, kRaidCpChoices[1], &RaidTopPopupGoToBattle::OnClickBtnCp2),
                                cp(btnCp3, textCp3, kRaidCpChoices[2], &RaidTopPopupGoToBattle::OnClickBtnCp3)})
                               .Gap(24)
                               .Align(Anchor::Center)
                               .Height(64)})
                       .Gap(16),
                   {CloseButton("キャンセル")})
      .As(popupInner);
}

// Builds the filter popup with its two groups of toggles, attributes and categories.
Node RaidTopPopupFilter::Layout() {
  const auto attribute = [this](int index) {
    // Attributes are numbered from 1 while the index starts at 0, hence the added 1: the six chips
    // stand for attributes 1 to 6. A chip's place in tglSortList is therefore its attribute less
    // 1.
    return Chip(Row({Picture(Art::AttributeOrb(index + 1), 30, 30), Small(CommonConst::GetAttributeString(index + 1))})
                    .Gap(6)
                    .Align(Anchor::Center))
        .Size(120, 48)
        .As(tglSortList);
  };
  // allowSwitchOff lets a group have no chip selected. The category row is empty here and is kept
  // as tglNotAttrGroupObject, so its chips have to be added later. The two buttons for selecting
  // and clearing share one place, with the clearing one hidden at first.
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

// Builds the page with its two views and the tutorial, and the six popups beside it. Then connects
// them: the views and popups know nothing of the controller and report through callbacks set here.
// A new action in a view needs its callback filled in below as well.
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
        // The views call the screen, or the part that does what they ask.
        raidTopView->calls = {.changeTab = Guard([this](RaidTabType type, bool reload) { ChangeTab(type, reload); }),
                              .changeFilter = Guard([this](int difficulty) { filter.ChangeFilter(difficulty); }),
                              .openFilter = Guard([this] { filter.OnClickFilter(); }),
                              .openShop = Method(this, &RaidTopController::OnClickShopButton)};
        // The row's actions are split: rewards, boss details and receiving go to rowPopups, while
        // deck, battle and play info are handled by the controller itself.
        raidTopListView->calls = {
            .rewardInfo = Guard([this](const ClassRaidData& row) { rowPopups.OnClickListRewardInfo(row); }),
            .bossInfo = Guard([this](const ClassRaidData& row) { rowPopups.OnClickBossInfo(row); }),
            .deck = Method(this, &RaidTopController::OnClickListDeck),
            .battle = Method(this, &RaidTopController::OnClickListBattle),
            .getReward = Guard([this](const ClassRaidData& row) { rowPopups.OnClickListGetReward(row); }),
            .playInfo = Method(this, &RaidTopController::OnClickPlayInfo)};
        // Saving in the popup is passed to the filter part, which is also the one that opens it.
        popupFilter->onSaved = Guard([this] { filter.OnClickPopupFilterOk(); });
        // The battle popup does not build an item popup of its own. It opens this shared one when
        // CP runs short, so the reference must be set before an amount is tapped.
        popupGoToBattle->popupUseItem = popupUseItem;
      }));
}

}  // namespace Lumo
