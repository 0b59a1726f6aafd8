/*
 * Builds the node trees of the war information, card bonus and rule popups. As() hands each built
 * object to a member that the view code fills in later. Where the member is a list, the views find
 * their entries by index, so the order of the nodes here must agree with the order in which the
 * views write. Tabs and their pages meet through a shared holder or through GetTab, and pages that
 * are not open at first start hidden.
 */
#include "engine/animation/curve.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/popup_music_info_list_prefab.h"
#include "outgame/party/popups/popup_war_info_view.h"
#include "outgame/party/popups/rule_popups.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// HP, ATK, DEF, SPD, CTR and CTD. The names in PopupWarInfoListPrefab::Layout and the six values
// of Figures::Show follow the same order and count.
constexpr int kStatCount = 6;
// Used by the names and the figures alike, so that each name stays level with its numbers.
constexpr float kStatHeight = 34;

// A tab that shows its page while it is on.
Node TabFor(const std::string& text, Lifetime& owner, Shared<Ref<SceneObject>> page) {
  // The tab is built before its page exists, so the handler keeps the holder, which As() fills
  // later. Capturing the Ref itself would copy it while still empty.
  return Tab(text).OnToggle(owner.Guard([page](bool isOn) { (*page)->SetActive(isOn); }));
}

}  // namespace

Node PopupWarInfoListPrefab::Layout() {
  // Adds the six texts to figures.texts from top to bottom, the order in which Figures::Show
  // writes them. The heading's height of 24 matches the blank at the top of the names column.
  const auto column = [](Figures& figures, const char* heading, Color color) {
    return Column({Hint(heading).FontSize(TypeSize::Tiny).Align(Anchor::Right).Height(24)})
        .Add(Repeat(kStatCount,
                    [&](int) { return Number().FontSize(20).TextColor(color).Height(kStatHeight).As(figures.texts); }));
  };
  const auto source = [&](Source which, const char* heading, Color color) {
    // Over a length of 2.4 the figures fade in until 0.36 (0.15 of it), stay full until 2.04
    // (0.85) and are gone at 2.4. The animation is manual: SetActiveCounter starts the first
    // source, and each end starts the next through ShowNextSource.
    const AnimationCurve inAndOut({{0, 0}, {0.15f, 1}, {0.85f, 1}, {1, 0}});
    return column(sources[which], heading, color)
        .Do(Fading(
            0, 1, 2.4f,
            {.curve = inAndOut, .manual = true, .onFinished = Method(this, &PopupWarInfoListPrefab::ShowNextSource)}))
        .As(sources[which].tweenAlpha);
  };
  // Adds one entry each to objIconNullImage and transCover, so the same index means the same place
  // in both. The calls below make 0 the large place and 1 and 2 the small ones, filled from
  // listCardData in that order.
  const auto icon = [this](float size) {
    return Stack({Image(Art::Well()).As(objIconNullImage), IconSlot().Scale(size / kIconSize).As(transCover)})
        .Size(size, size);
  };
  Node names = Column({Stack().Height(24)});
  for (const char* name : {"HP", "ATK", "DEF", "SPD", "CTR", "CTD"}) names.Add(Caption(name).Height(kStatHeight));
  // The five sources lie on top of each other in one Stack beside the totals, since they are shown
  // in turn. Making two visible at once would print their numbers over each other.
  return Cell(Column(
                  {
                      Label().Bold().Align(Anchor::Center).As(textTitle),
                      Row({icon(96), icon(66), icon(66)}).Gap(4).Align(Anchor::Bottom),
                      Row({Stack({Icon(Glyph::Note, 22, Palette::Muted).As(objIconBgMusic), Image().As(imageMusicIcon)})
                               .Size(34, 34),
                           Marquee(Small()).As(ticker).Grow(), Caption().As(textMusicLv)})
                          .Gap(6),
                      Row({names.Width(50), column(totals, "合計", Palette::Text).Width(84),
                           Stack({source(Gear, "キャラ", Palette::Caption), source(Assist, "支援", Palette::Orange),
                                  source(Suppo, "魔道具", Palette::Green), source(Music, "記憶", Palette::Pink),
                                  source(Rule, "ルール", Palette::Violet)})
                               .Grow()}),
                  })
                  .Gap(4))
      .Width(268);
}

Node PopupWarInfoView::Layout() {
  // The columns are all built here; SetUI hides those for which there is no row, and rows beyond
  // the seventh are not shown.
  constexpr int kMostSlots = 7;
  // A template that is not placed in the tree. MakeListMusic makes a copy of it for each memory,
  // so it must be set before SetUI runs.
  objMusicListPrefab = View<PopupMusicInfoListPrefab>();
  const auto page = [] { return MakeShared<Ref<SceneObject>>(); };
  const auto stats = page(), music = page(), up = page(), abnormal = page(), other = page();
  const auto list = [](Ref<SceneObject>& rows) { return Scroll(Column().Gap(6).As(rows)); };
  // The inner tabs stand for effect types 1, 2 and 3, matching transUp, transAbnormal and
  // transOther. The first starts on, so its list is the one not hidden.
  const Node musicPage = Column({Tabs({TabFor(MusicLogic::GetMusicEffectTypeText(1), *this, up).On().As(toggleUp),
                                       TabFor(MusicLogic::GetMusicEffectTypeText(2), *this, abnormal),
                                       TabFor(MusicLogic::GetMusicEffectTypeText(3), *this, other)}),
                                 Well(Stack({list(transUp).As(*up), list(transAbnormal).As(*abnormal).Hidden(),
                                             list(transOther).As(*other).Hidden()}))
                                     .Grow()});
  const Node slots =
      Row(Repeat(kMostSlots, [this](int) { return View<PopupWarInfoListPrefab>().As(listWarPrefab); })).Gap(8);
  // The memory tab has two handlers: the one from TabFor shows the page, and OnClickMusic goes
  // back to the first inner tab. The assist card view stays hidden until SetUIAssistCard is
  // called.
  return PopupBody(
      1150, 575,
      Column({Tabs({TabFor("ステータス", *this, stats).On().As(toggleWar),
                    TabFor("記憶効果", *this, music).As(toggleMusic).OnToggle(this, &PopupWarInfoView::OnClickMusic)}),
              Stack({Column({HorizontalScroll(slots).As(scrollRect).Grow(),
                             View<WorldBossSupportSelectBlockView>().As(assistCardView).Hidden()})
                         .Gap(6)
                         .As(*stats),
                     Node(musicPage).As(*music).Hidden()})
                  .Grow()})
          .Gap(8));
}

Node PopupCardBonusPrefab::Layout() {
  // Each call adds an icon and a text together, so an index means the same value in valueIcons and
  // valueTexts.
  const auto value = [this](int) {
    return Row({Image().Size(26, 26).As(valueIcons), Small().As(valueTexts).Grow()})
        .Gap(4)
        .Align(Anchor::Center)
        .Width(92);
  };
  // The three covers share one place of 62 by 62, because a row concerns one attribute, character
  // or card.
  return Cell(Row({Stack({IconSlot().Scale(0.55f).As(objThumbnailCover), Image().As(objIconCover),
                          Image().Inset(6).As(objAttributeCover)})
                       .Size(62, 62),
                   Small().As(textName).Grow()})
                  .Add(Repeat(kStatCount, value))
                  .Gap(8))
      .Height(82);
}

// The block takes in the heading as well as the grid, so switching it off leaves no lone heading.
Node BonusSection::Layout(const std::string& heading) {
  return Column({Heading(heading), Column().Gap(6).As(grid)}).Gap(6).As(block);
}

Node LimitSection::Layout() {
  return Column({Heading("編成制限"), Stat("Lv.制限", Number().As(textCardLevel)).As(objCardLevelRule),
                 Stat("コスト制限", Number().As(textCost)).As(objCostRule)})
      .Gap(6)
      .As(objHeaderBlock);
}

Node PopupRuleView::Layout() {
  const auto tab = [this](TabType type, const char* text) {
    return Tab(text).As(GetTab(type).tabObject).OnToggle(Guard([this, type] { SetActiveTab(type); }));
  };
  // Stores the content in the same GetTab entry as the tab button, which is how SetActiveTab can
  // find both from the type.
  const auto page = [this](TabType type, std::vector<Node> sections) {
    return Scroll(Column(std::move(sections)).Gap(12)).As(GetTab(type).tabContent).Hidden();
  };
  using enum TabType;
  // No tab starts on and each page starts hidden, so a page appears only once SetActiveTab has
  // chosen it.
  return PopupBody(
      1040, 520,
      Column({Tabs({tab(LimitedRule, "制限ルール"), tab(AttributeAndCharacterBonus, "属性・キャラボーナス"),
                    tab(CardSerialBonus, "カードボーナス")}),
              Stack({page(LimitedRule, {limits.Layout()}),
                     page(AttributeAndCharacterBonus,
                          {attributeBonus.Layout("属性ボーナス"), characterBonus.Layout("キャラクターボーナス")}),
                     page(CardSerialBonus, {gearBonus.Layout("キャラクターカード"), materiaBonus.Layout("魔道具")})})
                  .Grow()})
          .Gap(10));
}

// Has no tabs: bonuses, penalties and the two texts follow each other in a single scroll.
Node PopupLimitedArenaRuleView::Layout() {
  return PopupBody(
      1040, 520,
      Scroll(Column({limits.Layout(), attributeBonus.Layout("属性ボーナス"),
                     characterBonus.Layout("キャラクターボーナス"), gearBonus.Layout("カードボーナス"),
                     materiaBonus.Layout("魔道具ボーナス"), attributeNegativeBonus.Layout("属性ペナルティ"),
                     characterNegativeBonus.Layout("キャラクターペナルティ"),
                     gearNegativeBonus.Layout("カードペナルティ"), materiaNegativeBonus.Layout("魔道具ペナルティ"),
                     Heading("特殊ルール"), Paragraph().As(labelLimitedArenaRule), Heading("ポイント獲得条件"),
                     Paragraph().As(labelGetPointCondition)})
                 .Gap(12)));
}

}  // namespace Lumo
