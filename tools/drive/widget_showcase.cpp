// A screen made of the theme's pieces, from which every shared popup can be opened: for journeys, and to judge the
// look.
#include <numeric>

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/scene/catalogue.h"
#include "screen/animation/image_animations.h"
#include "screen/item/item_icon_generator.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/center_on_child.h"
#include "screen/scroll/scroll_loop_logic.h"
#include "screen/widget/tooltip_manager.h"
#include "screen/widgets.h"

namespace Lumo::Drive {
namespace {

using namespace ui;
using Reward = Shared<ItemIconData>;

// A row of the reward list. Layout builds it with an empty icon slot and name, and Show fills
// those two for a reward; the stars, the gauge and the button are fixed samples, alike in each
// row.
class RewardRow : public Component {
 public:
  Node Layout() {
    return Cell(Row({IconSlot().As(icon),
                     Column({Label().As(name), Stars(3), Gauge(Hue::Green, 0.6f)}).Gap(8).Align(Anchor::Left).Grow(),
                     Button("受け取る", Hue::Gold)})
                    .Gap(16))
        .Height(132)
        .Add(NewMark());
  }
  void Show(const Reward& reward) {
    // The slot may still hold the icon of the reward shown before, which would stay beside the new
    // one.
    icon->DestroyChildren();
    ItemIconGenerator::GenerateGeneralIcon(icon, reward);
    name->SetText(reward->strType);
  }

 private:
  Ref<SceneObject> icon;
  Ref<UiText> name;
};

// Layout binds the references below and Initialize uses them, so it can only run on a page that
// has been built. The popup views belong to the page itself, and the buttons from Openers lend
// them to the popup manager.
class WidgetShowcase : public BaseController {
 public:
  Node Layout() {
    UseBackground("bg_town");
    // The controls keep a width of 640 and the list's column grows into what is left. The three
    // views in the second argument stand outside the row, so they take no room in it.
    return Page(
        Row({FromLeft(Panel(Controls())).Width(640),
             FromRight(Column({Tabs({Tab("報酬").On(), Tab("履歴")}), Panel(LoopList().As(list)).Padding(8).Grow()}))
                 .Grow()})
            .Gap(16),
        {View<UseItemPopupView>().As(recovery), View<OverMaxCardPopupView>().As(boxFull),
         View<ReviewPopupPrefab>().As(review)});
  }

  void Initialize(const Shared<BaseInitialData>&) override {
    headeName = "見本";
    explainText = "画面の部品をひととおり並べています。";
    const std::vector<Reward> all = {ItemIconData::Of("item", 1000, 3),      ItemIconData::Of("virtualMoney", 0, 12000),
                                     ItemIconData::Of("icon", 1, 1),         ItemIconData::Of("symbol", 1, 1),
                                     ItemIconData::Of("item", 401, 0),       ItemIconData::Of("freeCoin", 0, 50),
                                     ItemIconData::Of("friendPoint", 0, 200)};
    rewards.Show<RewardRow>(list, all, [](RewardRow& row, const Reward& reward) { row.Show(reward); });
    TooltipManager::Instance()->Bind(eventTag, "灯籠祭", "12月31日まで、バトルで灯籠を集めよう。", {0, -80});
    // IsSettled() stays false while the mini loading is active, so a screen that left it on would
    // hold up the steps that wait for a settled one.
    PopupManager::Instance()->SetActiveMiniLoading(false);
    SceneOpenAnim();
  }

 private:
  // Also binds eventTag, to which Initialize attaches the tooltip.
  Node Controls() {
    return Column({Heading("部品"),
                   Row({Stat("攻撃力", BeforeAfter(Number("1,200"), Number("1,450"))).Grow(),
                        Amount(Art::Gem(), Number("300")).Width(160), Tag("開催中", Hue::Green).As(eventTag)})
                       .Gap(10),
                   Row({CheckBox("確認する").On(), ToggleGroup(Row({Radio("高").On(), Radio("低")}).Gap(12)),
                        Chip("レア度").On(), Chip("属性")})
                       .Gap(14),
                   Row({TextField("名前を入力").Grow(), DropDown({"新しい順", "古い順"}).Width(200)}).Gap(10),
                   Row({Slider().Grow(), GhostLane().Width(180), ElementCycle().Width(70)}).Gap(14),
                   MenuButton(Glyph::Sword, "クエスト", "星灯りをめぐる旅に出ます", Hue::Red).Add(Badge("3")),
                   Heading("ポップアップ"), Grid(4, {142, 56}, Openers()).Gap(8)})
        .Gap(10);
  }

  // A gem that runs to and fro with a trail of fading copies.
  static Node GhostLane() {
    // PingPong turns the gem back at each end instead of restarting it at -60. At 60 from its
    // resting place, half of its 36 reaches 78, within the 90 on either side of a lane 180 wide.
    return Stack({Picture(Art::Gem(), 36, 36)
                      .Named("Runner")
                      .Do(Moving({-60, 0}, {60, 0}, 1.2f, {.curve = Ease::InOutSine, .style = TweenStyle::PingPong}))
                      .With<ImageGhostController>([](ImageGhostController& ghosts) { ghosts.GhostOn(); })})
        .Height(44);
  }

  // Three tags, one at a time, in step with every card text that changes.
  static Node ElementCycle() {
    return Stack({Tag("火", Hue::Red), Tag("水", Hue::Blue), Tag("風", Hue::Green)})
        .Named("Elements")
        .With<ImageGroupChangeAnim>([](ImageGroupChangeAnim& group) {
          // The children are taken in the order of the stack above, so the count must match its
          // tags. The list is reset once all three are in.
          for (int i = 0; i < 3; ++i) group.SetData(group.Object()->Child(i));
          group.ResetDataList();
        });
  }

  // Six buttons, which the grid of four columns lays out as four and two. A tap handler that uses
  // a member of this screen is wrapped in Guard; one that captures only `popups` is wrapped in
  // Unowned.
  std::vector<Node> Openers() {
    // Looks the manager up at each tap, so no handler keeps a pointer to it from the time of the
    // layout.
    const auto popups = [] { return PopupManager::Instance(); };
    return {
        Button("質問").OnTap(Unowned([=] {
          popups()->OpenPopupOkNo(EnumPopupType::Normal, "旅に出ますか？", "確認",
                                  [] { AlertMessageManager::Instance()->Show("旅に出ました。"); });
        })),
        Button("相性").OnTap(Unowned([=] { popups()->OpenPopupAttribute(); })),
        Button("回復", Hue::Green).OnTap(Guard([=, this] {
          // The page has one such view for every opening, so it is set up anew before the manager
          // shows it.
          recovery->Initialize(UseItemPopupView::EnumItemType::AP);
          popups()->OpenPopup(EnumPopupType::Normal, recovery->Object(), "ポイント回復");
        })),
        Button("所持枠", Hue::Red).OnTap(Guard([=, this] {
          boxFull->Initialize();
          popups()->OpenPopup(EnumPopupType::Normal, boxFull->Object(), "所持上限");
        })),
        Button("評価", Hue::Violet).OnTap(Guard([this] { review->OpenPopupReviewInfo(); })),
        Button("開放", Hue::Dark).OnTap(Unowned([=] { popups()->OpenUnlockMenus({{"ギルド"}, {"闘技場"}}, nullptr); })),
    };
  }

  Ref<SceneObject> eventTag;
  Ref<ListScrollViewLoop> list;
  // A member, since the list goes on reusing its rows after Initialize has returned.
  ScrollLoopLogic<Reward> rewards;
  Ref<UseItemPopupView> recovery;
  Ref<OverMaxCardPopupView> boxFull;
  Ref<ReviewPopupPrefab> review;
};

// A recycling list of twenty numbered rows, 110 apart in a window of 600, beside a carousel of 400-wide pages.
class ScrollShowcase : public BaseController {
 public:
  Node Layout() {
    // Goes with FullPage: this screen sets no header texts, unlike WidgetShowcase.
    isContainHeader = false;
    const auto page = [](int index) { return Panel(Heading(Format("ページ {0}", index + 1))).Width(400); };
    // The padding of 8 leaves 600 of the panel's 616 for the list, so six rows show at the top,
    // the last one in part. The carousel's 440 less 20 on each side is exactly one page of 400.
    return FullPage(Row({Panel(LoopList(10).As(list)).Padding(8).Size(516, 616),
                         Carousel(Row(Repeat(5, page)).Gap(10).Padding(20, 0)).Size(440, 300).As(carousel)})
                        .Gap(40)
                        .Padding(40, 0));
  }

  void Initialize(const Shared<BaseInitialData>&) override {
    std::vector<int> numbers(20);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Each row is a bare text 100 high; with the list's gap of 10 they stand 110 apart, so row 19
    // starts at 2090.
    rows.Show<UiText>(
        list, numbers, [](UiText& text, const int& number) { text.SetText(Format("{0}", number)); },
        Text().Height(100));
    // The carousel is set up before it is asked to center, and the first page is placed without
    // animation, so that the screen opens at rest.
    carousel->Init();
    carousel->CenterOnNoAnim(0);
    PopupManager::Instance()->SetActiveMiniLoading(false);
    SceneOpenAnim();
  }

 private:
  Ref<ListScrollViewLoop> list;
  ScrollLoopLogic<int> rows;
  Ref<CenterOnChild> carousel;
};

// Registers both screens while the program's static objects are constructed, so no other code has
// to call it. The names are what a scene is opened by, so journeys depend on their spelling.
const CatalogueSection kShowcase([](Catalogue& catalogue) {
  // The tool's own, which no link leads to.
  catalogue.AddScene("WidgetShowcase", {View<WidgetShowcase>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("ScrollShowcase", {View<ScrollShowcase>()}, SceneReach::ScreensOnly);
});

}  // namespace
}  // namespace Lumo::Drive
