/*
 * Builds the node trees of the card views and of the growth tabs' panel. A Layout nests stacks,
 * rows and columns and ties the nodes that change later to fields through As, where the views'
 * setters reach them. Larger views take in smaller ones through View, as the detail view does with
 * the character header. Where a tied node is repeated, its field gathers one entry for each copy,
 * so the repeat count sets the length of that list.
 */
#include <stdexcept>

#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_parts.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node CardIconBaseView::Layout() {
  // A picture that goes through this is tied to imageMask as well as to its own field. The
  // spinner, the lock, the figures and the advantage image stay out of that list.
  const auto covered = [this](Node image) { return image.As(imageMask); };
  // textLv and textNum share this one corner, and textNum starts hidden: showing both would print
  // one figure over the other.
  const auto figure = [] {
    return Number().FontSize(20).Outline(Palette::Outline, 3).Size(100, 24).At(Anchor::BottomRight, -8, 17);
  };
  const auto star = [&](int) { return covered(Picture(Art::RarityStar(), 15, 15)).Named("Star").As(imageIconRare); };
  return Stack({
                   covered(Image()).As(imageBg),
                   covered(Image()).Inset(4).As(imageBgMask).Hidden(),
                   covered(Image()).Inset(4).As(imageChara),
                   Spinner(40).As(objLoadingIcon).Hidden(),
                   covered(Image()).Named("Frame").As(imageFrame),
                   covered(Image())
                       .Size(36, 36)
                       .At(Anchor::TopLeft, -2, 2)
                       .Named("AttributeFrame")
                       .As(imageAttributeFrame)
                       .Add({covered(Image()).Inset(3).As(imageAttribute),
                             Image().Inset(3).Additive().As(imageAttributeAdvantage).Hidden()}),
                   Row(Repeat(Art::kMaxRarity, star)).At(Anchor::Bottom, 0, 2),
                   figure().As(textLv),
                   figure().As(textNum).Hidden(),
                   Picture(Art::Orb(Glyph::Lock, "#ffd98a", "#c07818"), 28, 28)
                       .At(Anchor::Left, 1, 4)
                       .Named("Lock")
                       .As(objIconLock)
                       .Hidden(),
                   // The marks of MarkLayout come between these.
                   // Below 編成中, which steps down while NEW shows, and above the level.
                   View<EventEffectGroupParts>().At(Anchor::Right, 2, -2).As(eventEffectGroupParts).Hidden(),
               })
      .Size(kIconSize, kIconSize);
}

// Makes one mark at a time. Layout holds none of them, so a mark's field is tied to a node only
// once this has run for that mark. Each comes hidden and has to be switched on.
Node CardIconBaseView::MarkLayout(Mark mark) {
  switch (mark) {
    case Mark::ExpertLv:
      return Row({Icon(Glyph::Crown, 18, Palette::Gold), Small().As(textExpertLv)})
          .At(Anchor::BottomLeft, 6, 18)
          .As(objExpertLv)
          .Hidden();
    // The spacer is 30 high and the whole column is scaled by 0.8, so showing objInDeckBelowNew
    // takes 24 units above the tag.
    case Mark::InDeck:
      // The room above it is taken while NEW shows, which has no room beside it.
      return Column({Stack().Height(30).As(objInDeckBelowNew).Hidden(), Tag("編成中", Hue::Green)})
          .Align(Anchor::Right)
          .At(Anchor::TopRight, 2, 2)
          .Scale(0.8f)
          .As(objIconDeckUse)
          .Hidden();
    case Mark::Campaign:
      return Tag("特効", Hue::Gold).At(Anchor::Right, 2, 4).Scale(0.8f).As(objIconCampaign).Hidden();
    case Mark::Limitation:
      return Tag("編成不可", Hue::Red).At(Anchor::Center).As(objIconLimitation).Hidden();
    case Mark::New:
      // Apart from the attribute at the top left.
      return NewMark().At(Anchor::Top, 0, 6).As(objIconNew).Hidden();
  }
  // Reached only by a value outside the five cases. The switch has no default, which lets a
  // compiler warn when a new mark is not handled.
  throw std::invalid_argument("No such mark");
}

// The small icon is scaled by 3 to fill a box of three times its size. Four awakening icons take 4
// * 36 + 3 * 4 = 156 of the plate's 170 width, and their offset of 40 against the plate's 44
// centres them in its height: (44 - 36) / 2 = 4.
Node CardIconBaseBigView::Layout() {
  const auto awakening = [this](int) { return Image().Size(36, 36).As(imageEvoIcons).Hidden(); };
  const auto star = [this](int) { return Image().Size(36, 36).Named("Star").As(imageStarIcons).Hidden(); };
  return Stack({
                   View<CardIconBaseView>().Scale(3).As(cardIconBaseView),
                   Image().As(imageChara),
                   Image().Size(108, 108).At(Anchor::TopLeft, -6, 6).As(imageFrameAttribute).Hidden(),
                   Image().Size(96, 48).At(Anchor::Top).As(imageLogo).Hidden(),
                   Stack().At(Anchor::TopRight).As(rectCost),
                   Image().Size(170, 44).At(Anchor::Top, 0, 44).As(imageEvoBg).Hidden(),
                   Row(Repeat(4, awakening)).Gap(4).At(Anchor::Top, 0, 40),
                   Row(Repeat(7, star)).At(Anchor::Bottom, 0, 20),
                   Stack({Title().FontSize(TypeSize::Huge).As(textName)}).At(Anchor::Bottom, 0, -100).As(objSkillBlock),
               })
      .Size(3 * kIconSize, 3 * kIconSize);
}

// The three references are the caller's own fields, tied here as a Layout ties its members. 380 is
// the picture's starting height, and Grow lets it take more.
Node GrowthCardPanel(Ref<CardClipBaseView>& picture, Ref<LongTapView>& longTap, Ref<EnhanceCharacterView>& header) {
  return Panel(Column({LongTappable(View<CardClipBaseView>().As(picture))
                           .Named("BaseCard")
                           .As(longTap)
                           .Size(380, 380)
                           .Grow(),
                       View<EnhanceCharacterView>().As(header)})
                   .Gap(8))
      .Width(420);
}

// Cover fills the rectangle and cuts off what hangs over: in a slot of 96 by 96, a 1 by 2 clip is
// drawn 96 by 192 and half of it shows.
Node CardClipBaseView::Layout() { return Image().Fitted(Fit::Cover).As(imageChara); }
Node ElementParts::Layout() { return Image().Size(40, 40).As(elementImage); }

// The row starts without stars, since the prefab is only kept in its field and not added. The
// plate and starsRoot are one node, so hiding starsRoot hides the plate too.
Node RarityParts::Layout() {
  rarityStarPrefab = Picture(Art::RarityStar(), 22, 22).Named("Star");
  return Row().Padding(14, 0).Align(Anchor::Center).Height(30).Background(Art::RarityPlate(1)).As(bg).As(starsRoot);
}

Node StatusParts::Layout() {
  // The field comes in by reference, so that As ties the view's own member and not a copy.
  const auto line = [](const char* name, Ref<UiText>& value) {
    return Stat(name, Number().FontSize(22).As(value)).Height(34);
  };
  return Column({Label().Bold().As(textLv), line("体力", textHp), line("攻撃力", textAtk), line("防御力", textDef),
                 line("素早さ", textSpd)})
      .Gap(3);
}

Node LevelParts::Layout() {
  return Row({Caption("Lv."), Number().As(txtLevel).Width(36),
              Stack({Image(Art::GaugeFill(Hue::Gold)).Inset(2).As(imgGaugeExp)})
                  .Background(Art::GaugeTrack())
                  .Height(16)
                  .Grow()})
      .Gap(6)
      .Height(32);
}

Node EnhanceCharacterView::Layout() {
  // Only the blue icon is tied; the muted one under it stays as the empty step. Four repeats make
  // limitBreakIcons four long.
  const auto step = [this](int) {
    return Stack({Icon(Glyph::Sparkle, 24, Palette::Muted.WithAlpha(0.35f)),
                  Icon(Glyph::Sparkle, 24, Palette::Blue).As(limitBreakIcons)});
  };
  // The face is in the upper part of the tall picture.
  const Node face = Stack({View<CardClipBaseView>().Size(96, 96).As(cardClipBaseView), Image(Art::RarityFrame(3))})
                        .Size(104, 104)
                        .Hidden();
  return Row({face,
              // The limit-break steps sit beside the title: beside the stars, a seventh would leave no room.
              Column({Row({View<RarityParts>().As(rarityParts), Icon(Glyph::Lock, 26, Palette::Gold).As(lockIcon)})
                          .Gap(10),
                      Row({Caption().As(cardText).Grow(), Row(Repeat(4, step))}).Gap(8),
                      Row({View<ElementParts>().As(elementParts), Label().FontSize(30).Bold().As(nameText).Grow()})
                          .Gap(8)})
                  .Gap(2)
                  .Align(Anchor::Center)
                  .Grow()})
      .Gap(14)
      .Height(104);
}

// Inside its padding the plate leaves 132 - 2 * 14 = 104, just the height of EnhanceCharacterView.
// Scaled by 1.25 it becomes 550 by 165, which leaves 25 free on either side of the 600 width.
Node CardDetailView::Layout() {
  // The card is mostly shown at half its size or less: its plate is drawn larger, for letters that can be read.
  return Stack({Image().As(characterImage), View<EnhanceCharacterView>()
                                                .Size(440, 132)
                                                .Scale(1.25f)
                                                .Padding(16, 14)
                                                .Background(Art::Panel())
                                                .At(Anchor::Bottom, 0, 12)
                                                .As(characterInfoView)})
      .Size(600, 840);
}

// The on and off states have separate images, so a character's picture has to be set on both
// fields.
Node CharacterIconBaseView::Layout() {
  return Switch({Image().Tint(Palette::Disabled).Inset(4).As(offImageChara).WhenToggled(false),
                 Stack({Image().Inset(4).As(onImageChara), Selection()}).WhenToggled(true)})
      .Size(76, 76)
      .As(toggle)
      .OnToggle(this, &CharacterIconBaseView::ChangeToggle);
}

}  // namespace Lumo
