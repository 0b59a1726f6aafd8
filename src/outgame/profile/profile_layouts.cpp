/*
 * Lays out the player information screen and the two screens for choosing an icon and a title,
 * with their popups and list rows. A controller's Layout sets its header texts and background,
 * then returns a page made of the main content and the popups. As binds nodes to members, which is
 * how the classes' other methods reach them, and handlers run later, when those members are set.
 * The icon and title screens share the helpers for the list bar and the sort and order buttons,
 * which fill references owned by the caller.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/profile/user_icon_controller.h"
#include "outgame/profile/user_info_controller.h"
#include "outgame/profile/user_symbol_controller.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/lip_sync.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The figure is 1000 by 1000, larger than the 560 by 602 that UserInfoController gives this view,
// and hangs from the top. The press has no sound cue of its own, and the tap goes to
// OnClickCharacter.
Node UserInfoCharacterSpineView::Layout() {
  return Stack({Pressable(View<OutgameRichSpineView>()
                              .With<OutgameRichSpineVoiceLipSync>()
                              .As(richSpineView)
                              .Size(1000, 1000)
                              .At(Anchor::Top, 0, 40),
                          UiSound::Cue::None)
                    .Named("Character")
                    .OnTap(this, &UserInfoCharacterSpineView::OnClickCharacter),
                View<SpeechBubble>().As(speechBubble).At(Anchor::Bottom, 0, 20)});
}

// The alert line has a fixed height, so the popup does not change size when a message appears or
// goes away. Tapping the field calls OnSelect, and the name is handled when the button calls
// EditUserNameAction.
Node UserInfoNamePopup::Layout() {
  return PopupBody(
      640, 0,
      Column({Hint("10文字以内で入力してください。"),
              TextField("名前を入力", 0).Named("Name").As(userName).OnTap(this, &UserInfoNamePopup::OnSelect),
              Small().As(alertText).Height(26)})
          .Gap(12),
      {PrimaryButton("決定").OnTap(this, &UserInfoNamePopup::EditUserNameAction)});
}

// birthDropdown is the month, despite its name, and dayDropdown the day. Nothing is passed on
// until the button calls SetBirthDayAction, which has both to read.
Node UserInfoBirthPopup::Layout() {
  return PopupBody(
      640, 0,
      Column({Hint("誕生日を選んでください。"), Row({DropDown().Named("Month").As(birthDropdown).Width(220),
                                                     DropDown().Named("Day").As(dayDropdown).Width(220)})
                                                    .Gap(20)
                                                    .Align(Anchor::Center)})
          .Gap(16),
      {PrimaryButton("OK").OnTap(this, &UserInfoBirthPopup::SetBirthDayAction)});
}

Node UserInfoController::Layout() {
  // The header texts are members, not nodes, and are set before Page is called. The icon and title
  // controllers do the same.
  headeName = "プレイヤー情報";
  explainText = "各種プレイヤー情報をみることができます。";
  UseBackground("bg_room");
  // Gives the level, next level and music lines one height of 48, the same as the name row, so
  // that they stay even.
  const auto line = [](std::string name, Node value) { return Stat(std::move(name), std::move(value)).Height(48); };
  Node name = Row({Label().Bold().Plain().As(userNameText).Grow(),
                   SmallButton("名前変更").Named("Rename").OnTap(this, &UserInfoController::OnClickName)})
                  .Gap(12)
                  .Height(48);
  Node experience = Column({line("レベル", Number().As(level)), line("次のレベルまで", Number().As(NextlevelExpText)),
                            Gauge(Hue::Green).As(levelSlider).Height(14)})
                        .Gap(6);
  // The two faces differ in width, 180 and 300, but share a height of 150 to form one row. Both
  // buttons are bound as well as their contents, so the code can reach the button and what it
  // shows.
  Node looks =
      Row({Button(Column({Image().Size(96, 96).As(imagePlayerIcon), Small("アイコン変更").Align(Anchor::Center)})
                      .Gap(4)
                      .Align(Anchor::Center),
                  Hue::Blue)
               .Named("Icon")
               .OnTap(this, &UserInfoController::OnClickUserIcon)
               .Size(180, 150)
               .As(userIconButton),
           Button(Column({View<UserSymbolView>().As(symbolView), Small("称号変更").Align(Anchor::Center)})
                      .Gap(12)
                      .Align(Anchor::Center),
                  Hue::Blue)
               .Named("Symbol")
               .OnTap(this, &UserInfoController::OnClickUserSymbol)
               .Size(300, 150)
               .As(userSymbolButton)})
          .Gap(16)
          .Align(Anchor::Left);
  // Puts the parts in order from top to bottom. The birthday button sits in a row of its own,
  // aligned left, to keep its width of 260 instead of filling the panel.
  Node info = Panel(Column({name, experience, line("思い出", Number().As(music)),
                            Row({SmallButton("誕生日の設定")
                                     .Named("Birthday")
                                     .OnTap(this, &UserInfoController::OnClickBirthday)
                                     .Width(260)})
                                .Align(Anchor::Left),
                            looks})
                        .Gap(12))
                  .Padding(24, 18);
  // The figure keeps to the left and the panel comes in from the right. Each popup is bound under
  // two names, one for its own type and one for the popup as a whole.
  return Page(Stack({View<UserInfoCharacterSpineView>().As(characterSpineView).Size(560, 602).At(Anchor::Left, 60, 0),
                     FromRight(std::move(info)).Width(620).At(Anchor::Right, -30, 0)}),
              {View<UserInfoNamePopup>().As(namePopupView).As(userNamePopup),
               View<UserInfoBirthPopup>().As(birthPopupView).As(birthPopup)});
}

namespace {

// Side of a grid cell. Icons are drawn 8 smaller, at 124, which leaves a gap between neighbours
// without the grid needing one.
constexpr float kIconCell = 132;

// The count, the filter's count, and the order and sort buttons above a list.
Node ListBar(Ref<UiText>& count, Ref<SceneObject>& filter, Ref<UiText>& filterCount, Node sortButton) {
  // The filter tag is one node bound twice, for its text and for showing or hiding it. The empty
  // growing node takes up the spare width and so pushes the sort button to the right edge.
  return Row({Stat("所持数", Number().As(count)).Size(260, 48), Tag("", Hue::Violet).As(filterCount).As(filter),
              Node().Grow(), std::move(sortButton)})
      .Gap(12)
      .Height(52);
}

// Binds the icon alone to arrow, so the owner can change it without touching the caption. The
// callback differs between the two screens, which is why it is passed in.
Node SortButton(Ref<SceneObject>& arrow, Callback<> onTap) {
  return Button(Row({Icon(Glyph::Sort, 22).As(arrow), Small("表示変更").Align(Anchor::Center).Grow()})
                    .Align(Anchor::Center),
                Hue::Dark)
      .Named("Sort")
      .Padding(14, 2)
      .Size(240, 44)
      .OnTap(std::move(onTap));
}

Node OrderButtons(Ref<SceneObject>& ascending, Ref<SceneObject>& descending, Callback<> onTap) {
  // Both captions lie in the same place and neither starts hidden, so the popup that owns them has
  // to show one and hide the other to match its order.
  return Button(Stack({Small("昇順").As(ascending), Small("降順").As(descending)}), Hue::Blue)
      .Named("Order")
      .Size(140, 48)
      .OnTap(std::move(onTap));
}

}  // namespace

Node UserIconListPrefab::Layout() {
  // The lock cover and the new mark start hidden and are switched on for icons that need them. The
  // long tap is bound because the list itself has no other way to show an icon's details.
  return LongTappable(Stack({Image(Art::Well()), Image().Size(112, 112).As(iconCommonEleObject),
                             LockCover().As(objLockCover).Hidden(), NewMark().At(Anchor::TopLeft).As(objNew).Hidden()}))
      .Size(kIconCell - 8, kIconCell - 8)
      .As(longtap);
}

Node UserIconDetailPopup::Layout() {
  return PopupBody(620, 0, Row({Image().Size(128, 128).As(objIconImage), Paragraph().As(textMessage).Grow()}).Gap(20),
                   {Closing(Button("閉じる"))});
}

// The handler reads controller when tapped and not while the tree is built. It has to, because
// UserIconController fills that member in a separate Set step.
Node UserIconListView::Layout() {
  return Column({ListBar(textNum, objFilterNum, textFilterNum,
                         SortButton(imageArrow, Guard([this] { controller->PopupOpenSort(); }))),
                 Panel(Stack({LoopGrid(9, {kIconCell, kIconCell}).As(scrolLoop),
                              Message("アイコンがありません。").As(objEmptyCardText).Hidden()}))
                     .Padding(14)
                     .Grow()})
      .Gap(8);
}

Node UserIconSortFilterPopup::Layout() {
  // Within a toggle group a choice turns one chip off and another on; acting just on the switch to
  // on avoids a second OnClickSort for the chip left behind. The index is captured by copy, as the
  // handler outlives this call.
  const auto sort = [this](int index) {
    return Chip(IconSortTYpe().at(index)).Width(150).As(objSort).OnToggle(Guard([this, index](bool isOn) {
      if (isOn) OnClickSort(index);
    }));
  };
  // Grades can be combined, so both on and off are passed on. ChangeToggle learns the new state
  // but not which chip changed. Labels count from one: index 0 reads ランク1.
  const auto grade = [this](int index) {
    return Chip(Format("ランク{0}", index + 1)).Width(150).As(gradeFilters).OnToggle(Guard([this](bool isOn) {
      ChangeToggle(isOn);
    }));
  };
  // The sort chips sit in a ToggleGroup, so one is chosen at a time, while the grade chips do not.
  // The button at the foot calls OnClickSortOk, and the reset button touches the filter.
  return PopupBody(760, 0,
                   Column({Heading("並び替え"),
                           Row({ToggleGroup(Row(Repeat(3, sort)).Gap(10)).Grow(),
                                OrderButtons(objSortAscending, objSortDescending, Guard([this] { OnClickAscDes(); }))})
                               .Gap(10)
                               .Height(52),
                           Hint().As(textSortButton), Heading("絞り込み"),
                           Row({Row(Repeat(kGrades, grade)).Gap(10).Grow(),
                                SmallButton("リセット").OnTap(this, &UserIconSortFilterPopup::ResetFilter)})
                               .Gap(10)
                               .Height(52)})
                       .Gap(12),
                   {PrimaryButton("決定").OnTap(this, &UserIconSortFilterPopup::OnClickSortOk)});
}

Node UserIconController::Layout() {
  headeName = "プレイヤーアイコン";
  explainText = "設定するプレイヤーアイコンを選択してください。プレイヤーアイコンを長押しで詳細を見ることができます。";
  UseBackground("bg_room");
  // Set hands the list a pointer back to this controller, which the list's sort button needs when
  // tapped.
  return Page(FromRight(View<UserIconListView>().As(view).Set<UserIconListView>(
                  [this](UserIconListView& list) { list.controller = this; })),
              {View<UserIconSortFilterPopup>().As(sortPopup).As(objPopupInnerSort),
               View<UserIconDetailPopup>().As(detailPopup).As(objDetailPopup)});
}

// Unlike an icon cell, the row is chosen by a plain tap and has no long tap, as the condition is
// already written beside the title. The press cue is off, leaving any sound to OnClick.
Node UserSymbolListPrefab::Layout() {
  return Pressable(Cell(Row({View<UserSymbolView>().As(symbolView).Width(260),
                             Column({Label().Bold().As(textSymbolName), Hint().As(textConditions)}).Gap(2).Grow(),
                             NewMark().As(objNew).Hidden()})
                            .Gap(16)
                            .Align(Anchor::Left)),
                   UiSound::Cue::None)
      .OnTap(this, &UserSymbolListPrefab::OnClick)
      .Padding(14, 6)
      .Height(76);
}

// The column starts empty and is bound as transGrid, the parent for the title rows. The icon list
// uses a loop grid instead, so the two lists are not filled in the same way.
Node UserSymbolListView::Layout() {
  return Column({ListBar(textNum, objFilterNum, textFilterNum,
                         SortButton(imageArrow, Guard([this] { controller->OnClickSortFilter(); }))),
                 Panel(Stack({Scroll(Column().Gap(6).As(transGrid)).As(scrollRect),
                              Message("称号がありません。").As(objNoneList).Hidden()}))
                     .Padding(14)
                     .Grow()})
      .Gap(8);
}

Node UserSymbolSortFilterPopup::Layout() {
  // Reacts to the switch to on alone, as in the icon popup, so that one choice gives one
  // OnClickSort.
  const auto sort = [this](int index) {
    return Chip(SymbolSortType().at(index)).Width(150).As(objSort).OnToggle(Guard([this, index](bool isOn) {
      if (isOn) OnClickSort(index);
    }));
  };
  const auto rarity = [this](int index) {
    return Chip(Format("ランク{0}", index + 1)).Width(150).As(rarityFilters).OnToggle(Guard([this](bool isOn) {
      ChangeToggle(isOn);
    }));
  };
  // Captions for kContents, paired by position: the first caption belongs to the first key. The
  // two must be kept in the same order, and at throws if kContents grows beyond these five.
  constexpr std::array kContentNames = {"闘技場", "チャレンジカップ", "レイド", "アドベント", "その他"};
  // The caption is what the player sees, while Named carries the key from kContents, which tells
  // the chips apart whatever their wording.
  const auto content = [this, kContentNames](int index) {
    return Chip(kContentNames.at(index))
        .Named(kContents.at(index))
        .As(contentsFilters)
        .OnToggle(Guard([this](bool isOn) { ChangeToggle(isOn); }));
  };
  // Built apart from the tabs, because both pages are later laid in one stack where a tab chooses
  // between them.
  Node sortPage = Column({Row({ToggleGroup(Row(Repeat(3, sort)).Gap(10)).Grow(),
                               OrderButtons(objSortAscending, objSortDescending, Guard([this] { OnClickAscDes(); }))})
                              .Gap(10)
                              .Height(52),
                          Hint().As(textSortButton)})
                      .Gap(10);
  // With five places, the grid of three columns makes a row of three and a row of two. At 226 wide
  // with gaps of 10 a full row takes 698, which fits the popup's 820.
  Node filterPage = Column({Caption("ランク"), Row(Repeat(kRarities, rarity)).Gap(10).Height(52), Caption("獲得箇所"),
                            Grid(3, {226, 52}, Repeat(kContents.size(), content)).Gap(10),
                            SmallButton("リセット").OnTap(this, &UserSymbolSortFilterPopup::ResetFilter)})
                        .Gap(8);
  // Sets both pages in one step, so that they are not shown together. It reads the page members
  // when a tab is switched, by which time the stack below has bound them.
  const auto showPage = [this](bool isSortPage) {
    sortPageObject->SetActive(isSortPage);
    filterPageObject->SetActive(!isSortPage);
  };
  // The sort tab starts on and the filter page starts hidden. These two must agree, since showPage
  // is not called here to bring them into line.
  return PopupBody(
      820, 380,
      Column(
          {Tabs({Tab("並び替え").On(true).As(toggleSort).OnToggle(Guard([showPage](bool isOn) {
                   // The tab being left also reports a change; ignoring its switch to off leaves
                   // the choice of page to the tab that was just turned on.
                   if (isOn) showPage(true);
                 })),
                 Tab("絞り込み").OnToggle(Guard([showPage](bool isOn) {
                   if (isOn) showPage(false);
                 }))}),
           Stack({std::move(sortPage).As(sortPageObject), std::move(filterPage).As(filterPageObject).Hidden()}).Grow()})
          .Gap(10),
      {PrimaryButton("決定").OnTap(this, &UserSymbolSortFilterPopup::OnClickSortOk)});
}

Node UserSymbolController::Layout() {
  headeName = "称号";
  explainText = "設定する称号を選択してください。";
  UseBackground("bg_room");
  // The popup is bound both as its own type and as an object, so it can be set up through one and
  // opened through the other.
  return Page(FromRight(View<UserSymbolListView>().As(symbolListView)),
              {View<UserSymbolSortFilterPopup>().As(sortPopup).As(objPopupSortFilter)});
}

}  // namespace Lumo
