/*
 * Builds the node trees of the card menu, the possession list and a plain test list. The full
 * screens set their title and background, then return a Page. As ties a node to a field of the
 * controller, and those fields are what the controllers' other methods work on, so a node that
 * loses its As leaves its field unset. The possession list is nested: its page holds the list
 * controller, which holds the grid and the count view.
 */
#include "data/entity/show_chara_data_entity.h"
#include "outgame/card/card_menu_controller.h"
#include "outgame/card/list/card_controller.h"
#include "outgame/card/list/card_list_screen.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/background/show_character_view.h"
#include "screen/background/speech_bubble.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node CardMenuController::Layout() {
  using Menu = CardMenuController;
  using enum MenuRestrictionType;
  // Title and explanation are fields of the controller, set here rather than built as nodes of
  // this tree.
  headeName = "冒険準備";  // as the home button that leads here is named
  explainText = "パーティの編成や、カードの強化ができます。";
  UseBackground("bg_room");
  // Gives the five entries one height and the same entrance, so a new entry should pass through it
  // too.
  const auto entry = [](Node button) { return FromRight(button).Height(104); };
  // Party and the two training entries are wrapped in Lockable with their restriction type. The
  // list and selling entries are not, so no menu restriction is tied to them here. The list entry
  // also carries the badge, hidden until SetUIBadge gets a count of 1 or more.
  const Node menu = Column({
      entry(Lockable(DeckParty, MenuButton(Glyph::Friends, "パーティ編成", "冒険に連れていく仲間を選びます", Hue::Gold)
                                    .OnTap(this, &Menu::OnClickPartyFormation))),
      entry(Lockable(EnhancementCharacter, MenuButton(Glyph::Sword, "キャラクター強化", "仲間のレベルや能力を上げます")
                                               .OnTap(this, &Menu::OnClickCharacterEnhance))),
      entry(Lockable(EnhancementMagicItem, MenuButton(Glyph::Sparkle, "魔道具強化", "魔道具の力を引き出します")
                                               .OnTap(this, &Menu::OnClickMagicItemEnhance))),
      entry(Stack({MenuButton(Glyph::Cards, "所持一覧", "持っているカードを確認します", Hue::Green)
                       .OnTap(this, &Menu::OnClickPossessionList),
                   Badge().As(objListBadge).As(textListBadge).Hidden()})),
      entry(MenuButton(Glyph::Shop, "売却", "カードを魔力に換えます", Hue::Violet).OnTap(this, &Menu::OnClickSell)),
  });
  // The page itself carries the MenuRestrictionController, bound to the field that Initialize
  // calls. The tutorial view sits in the same stack and is the one that Open waits for.
  return Page(Stack({View<ShowCharacterView>().As(showCharacterView).At(Anchor::BottomLeft, 100, -kFooterHeight - 10),
                     Node(menu).Gap(10).Width(560).At(Anchor::Right, -30), View<TutorialCardMenu>().As(tutorial)}))
      .With<MenuRestrictionController>()
      .As(menuRestriction);
}

// The inner stack and the long-tap wrapper around it are bound separately, so the cell can fill
// the one and listen on the other.
Node CardListPrefab::Layout() { return LongTappable(Stack().As(transCover)).As(longtap); }
Node CardListView::Layout() { return Stat("所持数", Number().As(textNum)).Size(230, 48); }

// The count view gets a pointer back to this controller, as it is built inside the grid and has no
// other link to it here.
Node CardListBaseListController::Layout() {
  // The cell size is derived from the icon: 2 more in the first dimension and 6 more in the
  // second, so it follows a change of kIconSize.
  return CardGrid(
      View<CardListPrefab>(), 10, {kIconSize + 2, kIconSize + 6},
      View<CardListView>().As(view).Set<CardListView>([this](CardListView& count) { count.controller = this; }));
}

Node CardCellGenerateController::Layout() {
  headeName = "所持一覧";
  UseBackground("bg_room");
  // The main controller works on the same list that the page shows. The lambda reads the field
  // when it runs, so the As binding must have filled it by then.
  return Page(FromRight(View<CardListBaseListController>().As(controller)))
      .With<CardListMainController>([this](CardListMainController& main) { main.listBaseList = controller; });
}

Node CardController::Layout() {
  headeName = "リストのテスト";
  // The cell template is kept in a field and is not part of the returned page, which holds only
  // the loop list.
  objListPrefab = Cell(Label()).Height(64);
  UseBackground("bg_room");
  return Page(Panel(LoopList().As(scrolLoop)).Width(600));
}

}  // namespace Lumo
