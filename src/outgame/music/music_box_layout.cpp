/*
 * Builds the widget trees of the memory screen: the jacket, status and list panels, a movie layer
 * above them, and the popups that sort, filter and enhance. The Layout methods bind widgets to
 * members through As and attach the handlers, which later work on those members.
 * MusicBoxController::Layout nests the other views and hands the bound panels to
 * MusicBoxArrangement. That component moves the same objects between a wide and a tall arrangement
 * when the size changes, so bindings and state survive the switch. The cell constants set both the
 * grid and the width reserved for it.
 */
#include <algorithm>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "kits/media/movie_player.h"
#include "outgame/music/music_box_controller.h"
#include "outgame/music/music_list_view.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/music_popup_enhance.h"
#include "outgame/music/music_sort_filter_popup_controller.h"
#include "outgame/music/music_status_view.h"
#include "outgame/party/popups/popup_war_info_view.h"
#include "screen/card/card_parts.h"
#include "screen/scroll/auto_scroll_component.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kCoverFadeSeconds = 0.4f;
// The grid's slots, the chip in each slot and WidthFor share this size, so a change here keeps all
// three in step.
constexpr Vec2 kCellSize = {122, 142};
constexpr float kCellGap = 8, kListPadding = 12;
constexpr int kCellColumns = 4, kTallCellColumns = 3;
// The padded jacket leaves 350 - 2 * 18 = 314 for its picture of 300. Side by side, the panels and
// a list of four columns ask for 350 + 12 + 370 + 12 + 536 = 1280, and widening the jacket or the
// status takes that width from the list.
constexpr float kJacketWidth = 350, kStatusWidth = 370, kPanelGap = 12, kJacketPadding = 18;
constexpr float kPictureSize = 300, kTallPictureMax = 420;
constexpr float kTallHeight = 750;  // the panels' height from which the status stands under the jacket

// On a screen as tall as 4:3 the jacket and the status would each keep an empty lower half beside the list: there
// the status stands under the jacket, in a column as wide as the two, and the jacket's name and buttons stand
// beside its picture. A 16:9 screen keeps the three panels side by side.
class MusicBoxArrangement : public Component {
 public:
  // MusicBoxController::Layout fills these references. OnSizeChanged follows them without a null
  // check, so they must be set before the component is enabled.
  Ref<SceneObject> panels, tallColumn, jacketPart, statusPart, listPart;
  Ref<SceneObject> jacketName, jacketButtons, jacketSpacer, jacketSide, picture;
  Ref<UiLayout> jacketContent;
  Ref<MusicListView> list;

 protected:
  // Enabling runs the same path as a resize, so a screen that opens tall is rearranged without
  // waiting for its size to change.
  void OnEnable() override { OnSizeChanged(); }
  void OnSizeChanged() override {
    const float height = Object()->Size().y;
    // Arrange comes first because it updates isTall, which chooses the picture's size below. At
    // height 750 the side is 375 - 36 - 6 = 333; from height 924 it stays at the cap of 420.
    Arrange(height >= kTallHeight);
    // The jacket's picture takes about half the height, the status the rest.
    const float side = isTall
                           ? std::clamp(height / 2 - 2 * kJacketPadding - kPanelGap / 2, kPictureSize, kTallPictureMax)
                           : kPictureSize;
    LayoutHints hints = picture->Hints();
    // An unchanged size ends here, so a call that changes nothing does not start another layout
    // pass.
    if (hints.preferred == Vec2{side, side}) return;
    hints.preferred = {side, side};
    picture->SetHints(hints);
    Object()->LayOutNow();
  }

 private:
  void Arrange(bool tall) {
    // Only a change of arrangement goes further. The first call on a wide screen returns here,
    // which is right only because MusicBoxController::Layout builds the wide tree.
    if (tall == isTall) return;
    isTall = tall;
    // The tall column and the jacket's side column exist in both arrangements and are merely
    // switched on or off. The spacer pushes the buttons down in the wide jacket and has no use in
    // the tall one, where jacketSide holds a spacer of its own.
    tallColumn->SetActive(tall);
    jacketSide->SetActive(tall);
    jacketSpacer->SetActive(!tall);
    if (tall) {
      // The order of these two calls puts the jacket above the status in the column, which is
      // empty until now.
      jacketPart->SetParent(tallColumn);
      statusPart->SetParent(tallColumn);
      jacketName->SetParent(jacketSide);
      // The side column already holds a spacer, so the name must be moved in front of it. The
      // buttons are added after the spacer and end up at the bottom.
      jacketName->SetSiblingIndex(0);
      jacketButtons->SetParent(jacketSide);
    } else {
      jacketPart->SetParent(panels);
      // The hidden column and the list stay in the row all along, so the returning panels need
      // explicit places 0 and 1 to stand to the left of them.
      jacketPart->SetSiblingIndex(0);
      statusPart->SetParent(panels);
      statusPart->SetSiblingIndex(1);
      jacketName->SetParent(jacketContent->Object());
      jacketName->SetSiblingIndex(0);
      jacketButtons->SetParent(jacketContent->Object());
      jacketButtons->SetSiblingIndex(3);  // under the name, the picture and the spacer
    }
    // The same container turns from a column into a row, which places the picture beside
    // jacketSide instead of between the name and the buttons.
    jacketContent->kind = tall ? LayoutKind::Row : LayoutKind::Column;
    // Starts from the object's present hints, so values it does not set, such as the preferred
    // height, are kept. A width of -1 stands for no fixed width.
    const auto hint = [](const Ref<SceneObject>& object, float width, float grow) {
      LayoutHints hints = object->Hints();
      hints.preferred.x = width;
      hints.grow = grow;
      object->SetHints(hints);
    };
    // In the column the two panels are as wide as it, and it takes the width that three columns of the list leave;
    // the status takes the height that the jacket leaves.
    hint(jacketPart, tall ? -1 : kJacketWidth, 0);
    // Growth runs along the parent's direction: height inside the tall column, width inside the
    // row. The status therefore grows only when it is tall.
    hint(statusPart, tall ? -1 : kStatusWidth, tall ? 1 : 0);
    hint(tallColumn, -1, 1);
    // The list changes roles with the column. When tall it is fixed at WidthFor(3) = 406 and the
    // column grows; when wide it has no fixed width and grows itself.
    hint(listPart, tall ? MusicListView::WidthFor(kTallCellColumns) : -1, tall ? 0 : 1);
    // The column count must match the width set just above, or the cells would no longer fill the
    // list's panel exactly.
    list->SetColumns(tall ? kTallCellColumns : kCellColumns);
    Object()->LayOutNow();
  }

  // Starts false to match the tree as built, with tallColumn and jacketSide hidden. If the initial
  // tree changes, this must change with it.
  bool isTall = false;
};

// The word of a step's result, which springs up in a burst of light: the state `state` of its animator.
Node Verdict(const char* word, Color color, const std::string& state) {
  // The clip finds its targets by the names "Rays" and "Word", which the nodes below must carry.
  // The word drops from 2.4 times its size to 0.9 at 0.25 s and settles at 1 by 0.4 s, while the
  // rays turn by 90 degrees and fade out over the full 2.1 s.
  const AnimationClip burst = AnimationClip(2.1f)
                                  .Rotation("Rays", {{0, 0}, {2.1f, 90}})
                                  .Alpha("Rays", {{0, 1}, {2.1f, 0}})
                                  .Scale("Word", {{0, 2.4f}, {0.25f, 0.9f}, {0.4f, 1}});
  return Stack({Picture(Art::Rays(), 300, 300).Named("Rays").Tint(color.WithAlpha(0.5f)).Additive(),
                Title(word).Named("Word").FontSize(TypeSize::Huge).TextColor(color).Outline(Palette::Outline, 5)})
      .Height(110)
      .Dock(Edge::Bottom, 44)
      .Do(Animating(AnimatorGraph().State(state, burst)))
      .Hidden();
}

}  // namespace

Node MusicCell::Layout() {
  // The tween moves this inner stack by 4 units up and back, not the chip around it, so the
  // bobbing does not disturb the place the grid gives the cell. MusicCell::SetTweenPhaseOffset
  // reaches the tween through tweenPosition.
  const Node look = Stack({Image(Art::Cell()),
                           Column({Image().Size(104, 104).As(imgMemory), Small().Align(Anchor::Center).As(txtNumber)})
                               .Gap(2)
                               .Padding(6),
                           Selection().WhenToggled(true)})
                        .Do(Moving({0, 0}, {0, -4}, 1.6f, {.curve = Ease::InOutSine, .style = TweenStyle::PingPong}))
                        .As(tweenPosition);
  return Chip(look)
      .Size(kCellSize.x, kCellSize.y)
      .As(toggle)
      .With<AutoScrollComponent>()
      .As(autoScrollComponent)
      .OnToggle(this, &MusicCell::OnToggleValueChange);
}

// The three nested containers are bound because MusicListView::Setup passes them on to new cells:
// the grid as their parent, the toggle group for single selection and the scroll for bringing a
// chosen cell into view.
Node MusicListView::Layout() {
  return Panel(
             VerticalScroll(
                 ToggleGroup(
                     Grid(kCellColumns, kCellSize).Gap(kCellGap).Align(Anchor::TopLeft).As(musicCellRoot).As(cellGrid))
                     .As(toggleGroup))
                 .As(scrollRect))
      .Padding(kListPadding);
}

// Changes the grid's column count only. The caller lays out again afterwards, as
// MusicBoxArrangement does.
void MusicListView::SetColumns(int columns) { cellGrid->columns = columns; }

float MusicListView::WidthFor(int columns) {
  // Gaps lie only between columns, while the padding counts on both sides: three columns take 3 *
  // 122 + 2 * 8 + 2 * 12 = 406, and four take 536.
  return columns * kCellSize.x + (columns - 1) * kCellGap + 2 * kListPadding;
}

Node MusicStatusView::Layout() {
  // Takes the member by reference, so As fills the view's own text field and not a copy.
  const auto skill = [](const char* name, Ref<UiText>& text) {
    return Column({Heading(name), Paragraph().As(text)}).Gap(4);
  };
  // The description grows and so keeps the row of buttons at the bottom. The equip button starts
  // hidden and has to be shown before it can be used.
  return Panel(
             Column(
                 {Row({View<LevelParts>().As(levelParts).Grow(), Hint().As(txtMaxLevel).Width(56)}).Gap(6),
                  skill("パッシブ効果", txtPassiveEffect), skill("アクティブ効果", txtActiveEffect),
                  Column({Heading("説明"), Paragraph().As(txtDescription)}).Gap(4).Grow(),
                  Row({Button(Glyph::Film, "回想").As(btnRecollect).OnTap(this, &MusicStatusView::OnBtnRecollectClick),
                       Button(Glyph::Up, "強化", Hue::Gold)
                           .As(btnLevelup)
                           .OnTap(this, &MusicStatusView::OnBtnLevelupClick),
                       Button(Glyph::Check, "装備", Hue::Gold)
                           .As(btnEquip)
                           .OnTap(this, &MusicStatusView::OnBtnEquipClick)
                           .Hidden()})
                      .Gap(16)
                      .Align(Anchor::Center)})
                 .Gap(10))
      .Padding(18);
}

Node MusicSortFilterPopupController::SortPage() {
  const char* names[] = {"入手順", "Lv.順", "No.順"};
  std::vector<Node> chips;
  // The chips are bound in the order of the names, so a chip's place in sortTypeToggles tells
  // which order it stands for. Reordering the names changes that meaning.
  for (const char* name : names)
    chips.push_back(Chip(name)
                        .Width(200)
                        .As(sortTypeToggles)
                        .OnToggle(this, &MusicSortFilterPopupController::OnSortToggleValueChanged));
  return Column({Heading("並び替え"), ToggleGroup(Row(std::move(chips)).Gap(12)), Spacer()}).Gap(12);
}

Node MusicSortFilterPopupController::FilterPage() {
  // The index picks the orb's picture and the object's name, such as "Attribute0". The handler
  // receives no index, so the chips are told apart by their place in attributeFilterToggles.
  const auto attribute = [this](int index) {
    return Chip(Picture(Art::AttributeOrb(index), 36, 36))
        .Named(Format("Attribute{0}", index))
        .As(attributeFilterToggles)
        .OnToggle(this, &MusicSortFilterPopupController::OnFilterToggleValueChanged);
  };
  return Column({Heading("属性"), Grid(kAttributeToggles, {64, 52}, Repeat(kAttributeToggles, attribute)).Gap(6),
                 Heading("表示"),
                 CheckBox("Lv.MAXの記憶を表示しない")
                     .As(toggleNotShowLvMax)
                     .OnToggle(this, &MusicSortFilterPopupController::OnFilterToggleValueChanged),
                 CheckBox("未所持の記憶を表示する")
                     .As(toggleShowUnKnown)
                     .OnToggle(this, &MusicSortFilterPopupController::OnFilterToggleValueChanged),
                 Spacer(),
                 Row({CancelButton("リセット")
                          .As(btnReset)
                          .OnTap(this, &MusicSortFilterPopupController::ResetAllFilterUI)})
                     .Align(Anchor::Center)})
      .Gap(8);
}

Node MusicSortFilterPopupController::Layout() {
  // Switching tabs changes two toggles, one off and one on. Only the one turned on reports its
  // index, so one switch selects one page.
  const auto tab = [this](const char* name, int index) {
    return Tab(name).As(categoryToggles).OnToggle(Guard([this, index](bool isOn) {
      if (isOn) OnCategorySelected(index);
    }));
  };
  // The first tab starts on and the filter page starts hidden. The two settings must agree, since
  // the pages are otherwise switched by OnCategorySelected.
  return PopupBody(
      860, 500,
      Column({Tabs({tab("並び替え", 0).On(), tab("絞り込み", 1)}),
              Stack({SortPage().As(objSortPage), FilterPage().As(objFilterPage).Hidden()}).Grow(),
              Row({PrimaryButton("OK").As(btnOK).OnTap(this, &MusicSortFilterPopupController::CloseProcess)})
                  .Align(Anchor::Center)})
          .Gap(14));
}

Node MusicPopupEnhance::Layout() {
  // Shared by the current, next and result cells. The references bind each pair of numbers to its
  // own members.
  const auto level = [](Ref<UiText>& now, Ref<UiText>& max) {
    return Row({Caption("Lv."), Number().FontSize(TypeSize::Large).As(now), Hint("/"), Hint().As(max)}).Gap(4);
  };
  const Node before = Cell(Column({Caption("現在"), level(textLvNow, textLvMax), Small().Wrap().As(textSkill)}).Gap(4))
                          .Width(330)
                          .As(objBeforeStatus);
  const Node after =
      Cell(Column({Caption().As(textStatusTitle), level(textLvNext, textLvMax2), Small().Wrap().As(textSkillNext)})
               .Gap(4))
          .Width(330)
          .As(objAfterStatus);
  // Lies in the same stack as the before and after cells and starts hidden, so the result can take
  // their place without moving the rest of the popup.
  const Node result =
      Cell(Column({Caption("強化結果"), level(textResultLvNow, textResultLvMax), Small().Wrap().As(textResultSkill)})
               .Gap(4))
          .Width(420)
          .At(Anchor::Center)
          .As(objResultStatus)
          .Hidden();
  // Builds one paid button and binds its price, image and button to the given members. The count
  // is copied into the handler, so each button keeps its own number of attempts.
  const auto enhance = [this](const char* title, int times, Ref<UiText>& price, Ref<UiImage>& image,
                              Ref<UiButton>& button) {
    return Button(Column({Label(title).Bold().Align(Anchor::Center),
                          Amount(Art::Coin(), Number().As(price)).Align(Anchor::Center)}),
                  Hue::Gold)
        .Size(300, 96)
        .As(image)
        .As(button)
        .OnTap(Guard([this, times] { OnClickEnhance(times); }));
  };
  const Node heading =
      Row({Image().Size(72, 72).As(imageMusic), Label().FontSize(TypeSize::Large).Bold().As(textMusicTitle).Grow(),
           Stat("成功率", Number().As(textSucces)).Width(200).As(objSuccessBlock)})
          .Gap(14)
          .Height(72);
  // The fixed height holds the comparison and the result in the same space. The two messages under
  // it start hidden and are shown separately.
  const Node status = Column({Stack({Row({before, Icon(Glyph::Right, 40, Palette::Gold).As(objSkillMark), after})
                                         .Gap(12)
                                         .Align(Anchor::Center),
                                     result})
                                  .Height(130),
                              Message().Align(Anchor::Center).As(textResult).Hidden(),
                              Message().Align(Anchor::Center).As(textMission).Hidden()})
                          .Gap(8);
  // The prompt, the money row and the buttons are bound as separate blocks, so they can be hidden
  // one by one. The label "5回強化" is plain text while the count comes from
  // MusicLogic::EnhanceContinueCount, so the two must be changed together.
  const Node idle =
      Column({Message("魔力を消費して記憶強化をおこないますか？").Align(Anchor::Center).As(objMessageBlock),
              Row({Stat(Row({Picture(Art::Coin(), 28, 28), Caption("所持魔力")}).Gap(6), Number().As(textGoldHave))
                       .Width(360),
                   Hint("強化に失敗することがあります。").As(textWarning)})
                  .Gap(20)
                  .Align(Anchor::Center)
                  .As(objGoldBlock),
              Row({enhance("1回強化", 1, textNeedMoneyOne, imageButtonOne, btnExOne),
                   enhance("5回強化", MusicLogic::EnhanceContinueCount, textNeedMoneyFive, imageButtonFive, btnExFive)})
                  .Gap(24)
                  .Align(Anchor::Center)
                  .As(objButtonBeforeBlock)})
          .Gap(10);
  // The order sets what lies on top: content, verdicts, tap area, then the skip button, which must
  // come last so that the tap area does not cover it. The tap area and its caption are hidden
  // separately, so both must be shown for the prompt to appear. The handlers follow controler at
  // the time of the tap, so it must be set by then.
  return PopupBody(820, 500,
                   Stack({Column({heading, status, idle}).Gap(12),
                          Verdict("強化成功！", Palette::Gold, MusicPopupEnhance::kSucceededState).As(objSuccessed),
                          Verdict("強化失敗…", Palette::Blue, MusicPopupEnhance::kFailedState).As(objFailed),
                          Tappable({Caption("タップで次へ")
                                        .At(Anchor::Bottom, 0, 16)
                                        .Do(Scaling(0.9f, 1.1f, 0.6f, {.style = TweenStyle::PingPong}))
                                        .As(objTouchScreen)
                                        .As(tweenScaleTouchScreen)
                                        .Hidden()})
                              .As(objTapAreaButton)
                              .OnTap(Guard([this] { controler->OnTapAreaButton(); }))
                              .Hidden(),
                          SmallButton("スキップ")
                              .At(Anchor::BottomRight)
                              .As(objSkipButton)
                              .OnTap(Guard([this] { controler->OnClickSkip(); }))
                              .Hidden()}));
}

Node MusicEnhanceAnimationPrefab::Layout() { return Image().Size(240, 240).As(musicCoverImage); }

Node MusicBoxController::Layout() {
  UseBackground("bg_room");
  headeName = "記憶";
  // The jacket: its name, picture and buttons one under the other, or on a taller screen the name and buttons
  // beside the picture (see MusicBoxArrangement).
  const Node jacket =
      Panel(Column({Row({Label().Bold().FontSize(TypeSize::Large).As(txtNumber),
                         Label().Bold().FontSize(TypeSize::Large).As(textWord).Grow()})
                        .Gap(14)
                        .As(jacketName),
                    Image().Size(kPictureSize, kPictureSize).As(imgMusic).Align(Anchor::Center),
                    Spacer().As(jacketSpacer),
                    Row({Button(Glyph::Sparkle, "記憶の効果").OnTap(this, &MusicBoxController::OnClickEffect),
                         Button(Glyph::Sort, "並び替え").OnTap(this, &MusicBoxController::OnClickSort)})
                        .Gap(12)
                        .Align(Anchor::Center)
                        .As(jacketButtons),
                    Column({Spacer()}).Gap(12).Grow().As(jacketSide).Hidden()})
                .Gap(12)
                .As(jacketContent))
          .Padding(kJacketPadding)
          .Named("Jacket");
  // Drawn one step below the popups. The layers run from the black underlay through the movie to
  // the black cover. The cover's fade is manual, so it waits to be started, and it ignores the
  // time scale, so it also runs while game time is slowed or stopped.
  const Node movie = Stack({Solid(Palette::Black).As(imageUnderlay).Hidden(),
                            View<MoviePlayer>().As(movieController).As(imageMovie).Hidden(),
                            Solid(Palette::Black)
                                .Do(Fading(0, 1, kCoverFadeSeconds, {.manual = true, .ignoreTimeScale = true}))
                                .As(imageCover)
                                .As(tweenFade)})
                         .OnScreen(DrawOrder::kPopup - 1);
  // The order of the children matters to MusicBoxArrangement: jacket 0, status 1, hidden column 2,
  // list 3. Once the first two move into the column, the column stands at the left of the list.
  const Node panels = Row({FromLeft(jacket).Width(kJacketWidth).As(jacketPart),
                           FromRight(View<MusicStatusView>().As(musicStatusView)).Width(kStatusWidth).As(statusPart),
                           Column().Gap(kPanelGap).As(tallColumn).Hidden(),
                           FromRight(View<MusicListView>().As(musicListView)).Grow().As(listPart)})
                          .Gap(kPanelGap)
                          .With<MusicBoxArrangement>([this](MusicBoxArrangement& arrangement) {
                            // The component sits on the row itself, so its own object is the
                            // parent to which the jacket and the status return.
                            arrangement.panels = arrangement.Object();
                            arrangement.tallColumn = tallColumn;
                            arrangement.jacketPart = jacketPart;
                            arrangement.statusPart = statusPart;
                            arrangement.jacketName = jacketName;
                            arrangement.jacketButtons = jacketButtons;
                            arrangement.jacketSpacer = jacketSpacer;
                            arrangement.jacketSide = jacketSide;
                            arrangement.jacketContent = jacketContent;
                            // Layout hints belong to the scene object, so the arrangement gets the
                            // picture's object and not its image component.
                            arrangement.picture = imgMusic->Object();
                            arrangement.listPart = listPart;
                            arrangement.list = musicListView;
                          });
  return Page(Stack({panels, movie}),
              {View<MusicSortFilterPopupController>().As(popupSortFilter), View<MusicPopupEnhance>().As(popupEnhance)});
}

}  // namespace Lumo
