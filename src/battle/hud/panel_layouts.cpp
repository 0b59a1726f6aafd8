// The looks of the status and skill panels, and of the displays around them.
#include "battle/hud/battle_hud.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/hud/hud_parts.h"
#include "battle/hud/music_switch_controller.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/skill/special_attack.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The face and the vitals both take their border from this share, so they meet without a gap: of
// an inner width of 300 the face gets 96 and the vitals 204.
constexpr float kFaceShare = 0.32f;  // of an ally panel's width

// The text goes into the caller's own member. The disc starts hidden, so the caller must also keep
// the returned node with As to be able to show it.
Node QueueNumber(Ref<UiText>& text) {
  return Stack({Label().Bold().Align(Anchor::Center).As(text)})
      .Background(Art::RoundButton(Hue::Red))
      .Size(38, 38)
      .Hidden();
}

// Filling from the left makes a smaller amount shorten the bar at its right end. The inset leaves
// a rim of the track in sight.
Node FillBar(Hue hue) { return Image(Art::GaugeFill(hue)).Filled(FillFrom::Left).Inset(2); }

// A gauge without its track, to lie on another.
Node BareGauge(Hue hue) {
  // Only the image on the gauge's own object is switched off. The fill sits on a descendant and
  // stays, so a gauge laid beneath shows through wherever this one is not filled.
  return Gauge(hue, 1).Then([](SceneObject& gauge) {
    if (const auto track = gauge.GetComponent<UiImage>()) track->SetEnabled(false);
  });
}

Node DiscOf(Color color) { return Image(Art::Disc()).Tint(color); }

}  // namespace

Node StatusPanelController::IconAnchors() {
  // The cells are empty places of a fixed size, all kept in statusIconTransforms from left to
  // right. The layouts of the different panels use this same row and differ only in where they put
  // it.
  return Row(Repeat(kMaxIcons, [this](int) { return Stack().Size(28, 28).As(statusIconTransforms); }))
      .Gap(1)
      .As(statusIconsRoot);
}

// The lower right part is left for the unit's two skill panels.
Node FixedAllyStatusPanelController::Layout() {
  // Later parts are drawn over earlier ones: the gradient darkens the foot of the picture so that
  // the level reads on a bright face, and the reserve number comes last to stay above the music
  // effects. The rim and the sparkles are both kept in musicEffectingEffects.
  Node face = Stack({
      Stack({Image().Fitted(Fit::Cover).Named("Face").As(faceIcon)}).Clip().Inset(),
      Solid(Palette::White).GradientDown(Palette::Clear, Palette::Black).Height(44).Dock(Edge::Bottom),
      Small().Bold().Align(Anchor::Center).As(LevelText).Height(26).Dock(Edge::Bottom),
      Pulsing(Rim(Palette::Pink)).As(musicEffectingEffects).Hidden(),
      fx::Drift(fx::Shape::Sparkle, Palette::Pink, {60, 90}, 50, 26, 8).As(musicEffectingEffects).Hidden(),
      QueueNumber(reserveNumberText).At(Anchor::TopRight, 4, 4).As(reserveNumberRoot),
  });
  // The red bar lies under the green one and shows only where it is longer: with green at 60% and
  // red still at 80%, the stretch from 60% to 80% is red. Swapping the two would hide the HP
  // whenever red is longer. The opacity of 1 changes nothing in the look; it goes with the group
  // that hpGagesCanvasGroup holds.
  Node vitals = Column({
                           Row({Image().Size(26, 26).As(AttributeIcon), Caption("HP"), Number().As(hpText).Grow()})
                               .Gap(4)
                               .Height(28),
                           Stack({FillBar(Hue::Red).As(hpDeltaGageImage), FillBar(Hue::Green).As(hpGageImage)})
                               .Background(Art::GaugeTrack())
                               .Opacity(1)
                               .As(hpGagesCanvasGroup)
                               .Height(16),
                       })
                    .Align(Anchor::Top)
                    .Padding(8, 0, 4, 0);
  // The selection mark is one object under two names, so hiding selectIndicatorRoot also takes
  // away the tap of selectButton. Its order, one above the panels, keeps it over them while the
  // player chooses. The rim and the note share a beat of 0.4 seconds, so a change to one should be
  // made to the other.
  return Stack({
                   Stack({face.Span({0, 0}, {kFaceShare, 1}), vitals.Span({kFaceShare, 0}, {1, 1})}).Inset(7),
                   IconAnchors().At(Anchor::TopLeft, 4, 30),
                   Tappable({Pulsing(Rim(Palette::Pink), 0.4f),
                             Icon(Glyph::Note, 44, Palette::Pink)
                                 .At(Anchor::Top, 0, 46)
                                 .Do(Moving({0, 46}, {0, 56}, 0.4f, {.style = TweenStyle::PingPong}))})
                       .Named("Select")
                       .Order(HudOrder::kPanels + 1)
                       .As(selectIndicatorRoot)
                       .As(selectButton)
                       .Hidden(),
               })
      .Background(Art::Cell());
}

Node FixedEnemyStatusPanelController::Layout() {
  CanHide = true;
  // The gold gauge below brings the track and the red one above has none, or its track would cover
  // the gold. The rows need 24 + 1 + 20 = 45 of the plate's 58 units before padding, so a taller
  // row needs a taller plate too. The icons hang from the bottom of the whole panel, not of the
  // plate.
  return Stack({
                   Column({Row({Image().Size(24, 24).As(AttributeIcon), Small().As(unitNameText).Grow(),
                                Caption().FontSize(TypeSize::Tiny).As(LevelText)})
                               .Gap(4)
                               .Height(24),
                           Stack({Gauge(Hue::Gold, 1).Height(20).As(hpDeltaGageSlider),
                                  BareGauge(Hue::Red).Height(20).As(hpGageSlider),
                                  Number().FontSize(TypeSize::Small).Named("Hp").As(hpText).Inset(0, 0, 12, 0)})
                               .Height(20)})
                       .Gap(1)
                       .Padding(8, 6)
                       .Background(Art::Cell())
                       .Height(58)
                       .Dock(Edge::Top),
                   IconAnchors().At(Anchor::BottomLeft, 6, 0),
               })
      .Hidden();
}

Node AdventBossStatusPanelController::Layout() {
  // The picture and the question mark share one square and both start hidden, so one of them has
  // to be shown before the square has a face. The name starts from a width of 0 and grows into
  // what the row leaves, which keeps a long one from pushing out the level or the hint. The icons
  // start at 88, just past the face, which ends at 10 + 72 = 82.
  return Stack(
             {Row({Stack({Image(Art::Rounded()).Tint(Palette::Night).Inset(), Image().Inset(3).As(FaceImage).Hidden(),
                          Title("?").TextColor(Palette::Gold).Inset().As(unknownFace).Hidden(),
                          Stack({Image(Art::Disc()).Tint(Palette::Night).Inset(-2), Image().Inset().As(AttributeIcon)})
                              .Size(30, 30)
                              .At(Anchor::TopLeft, -4, -4)
                              .As(AttributeBgObject)})
                       .Size(72, 72),
                   Column({Row({Caption().FontSize(TypeSize::Small).As(LevelText),
                                Label().FontSize(TypeSize::Small).As(nameText).Width(0).Grow(),
                                Hint("最終WAVEに出現").FontSize(TypeSize::Small).As(unknownName).Hidden()})
                               .Gap(10)
                               .Height(24),
                           Stack({Gauge(Hue::Red, 1).Height(22).As(hpGageSlider),
                                  Number().FontSize(TypeSize::Small).Named("Hp").As(hpText).Inset(0, 0, 12, 0)})
                               .Height(22)})
                       .Gap(4)
                       .Width(0)
                       .Grow()})
                  .Gap(10)
                  .Padding(10, 8)
                  .Background(Art::Cell())
                  .Height(92)
                  .Dock(Edge::Top),
              IconAnchors().At(Anchor::BottomLeft, 88, -4)})
      .Hidden();
}

Node MobileStatusPanelController::Layout() {
  const auto plate = [](Color color) { return Image(Art::Pill()).Tint(color).Inset(); };
  // The three plates cover the same area and none starts hidden, so until they are switched the
  // gold one, last of the three, lies over the others. The same goes for the gold ring around the
  // attribute and for the crown.
  return Stack(
             {
                 plate(Palette::Night).As(bg),
                 plate(Palette::Red).As(bossBg),
                 plate(Palette::Gold).As(superEvolutionBg),
                 Gauge(Hue::Dark, 1).Inset(34, 8, 10, 8).As(HpSlider).Then(Guard([this](SceneObject& gauge) {
                   // The lookup is not checked: the gauge must have a descendant named "Fill" with
                   // an image on it, so renaming that part would break this layout.
                   hpMeter = gauge.FindDescendant("Fill")->GetComponent<UiImage>();
                 })),
                 Image().Size(30, 30).At(Anchor::Left).As(AttributeIcon),
                 Picture(Art::Ring(), 36, 36).Tint(Palette::Gold).At(Anchor::Left, -3).As(superEvolutionAttributeFrame),
                 Icon(Glyph::Crown, 28, Palette::Gold).At(Anchor::TopRight, 0, 24).As(bossIcon),
                 IconAnchors().At(Anchor::TopLeft, 0, 30),
             })
      .Size(180, 32);
}

Node SkillPanelController::Layout() {
  using Self = SkillPanelController;
  // The cover lies over the picture but under the count, so the seconds stay bright while the
  // skill is dimmed. The parts made by Blink come hidden already; the pulsing rim, the cross and
  // the number need Hidden of their own.
  Node face = Stack({
                        Image().As(skillIcon).Inset(2).Hidden(),
                        Solid(Palette::Night.WithAlpha(0.78f)).Filled(FillFrom::Top).As(FillCover).Inset(3),
                        // Outlined, so that the count reads apart from what the skill's picture shows, such as Zz.
                        Title().FontSize(TypeSize::Title).Outline(Palette::Outline, 5).As(textCoolTime),
                        Stack({Icon(Glyph::Close, 52, Palette::Red)})
                            .Background(Palette::Veil)
                            .Inset(3)
                            .As(cannotUseSkillImg)
                            .Hidden(),
                        Blink(Rim(Palette::White), 0.5f).As(effChargeEnd),
                        Pulsing(Rim(Palette::Gold), 0.4f).As(effReserve).Hidden(),
                        Blink(Image(Art::Rays()).Tint(Palette::Gold).Inset(-30), 0.8f).As(effSkillStart),
                        Blink(Icon(Glyph::Clock, 56, Palette::Red), 1.2f).As(effCooltimeInc),
                        Blink(Icon(Glyph::Fast, 56, Palette::Blue), 1.2f).As(effCooltimeDec),
                        QueueNumber(ReserveNumText).At(Anchor::TopRight, 4, 6).As(ReserveNumObj),
                    })
                  .Background(Art::Well());
  // From 1 to 1 in 0 seconds changes nothing: the tween is only put in place here, kept in
  // tweenScale and, being manual, not started by itself. Its end is reported to
  // endAnimSkillTapAnim.
  const TweenOptions onTap = {.manual = true, .onFinished = Method(this, &Self::endAnimSkillTapAnim)};
  // The button, the relay and the skill's controller all go on the one root object. The relay
  // tells the press and the release apart, which OnTap alone does not, so a panel held down can be
  // treated differently from one tapped.
  return Tappable({face.Do(Scaling(1, 1, 0, onTap)).As(tweenScale)})
      .OnTap(this, &Self::BtTap)
      .As(button)
      .With<SpecialAttack>()
      .With<PointerRelay>([this](PointerRelay& relay) {
        relay.onPress.Add(Method(this, &Self::BtPush));
        relay.onRelease.Add(Method(this, &Self::BtRelease));
      })
      .As(tapTrigger)
      .With<PlayerSkillController>();
}

Node MusicSwitchController::Layout() {
  using Self = MusicSwitchController;
  // One look for the three faces of the switch, so that the glyph and the word stay in the same
  // place as they change.
  const auto state = [](Hue hue, Glyph glyph, std::string text, Color color = Palette::Text) {
    return Stack({Icon(glyph, 58, color).At(Anchor::Center, 0, 18),
                  Small(std::move(text)).Bold().TextColor(color).At(Anchor::Center, 0, -30)})
        .Background(Art::RoundButton(hue));
  };
  // The muted face at the bottom has no name, as it is never switched: it is what shows when the
  // cooling, ready and cancel parts above it are all hidden. The ready and cancel parts are each a
  // root and a button in one object, so hiding the root also stops its taps. The gold rays come
  // last to flash over whichever face is up.
  return Stack({
                   Blink(Image(Art::Rays()).Tint(Palette::Pink).Inset(-30), 0.8f).As(effChargeEnd),
                   Pulsing(Image(Art::Glow()).Tint(Palette::Gold).Inset(-44), 0.4f).As(effReserve).Hidden(),
                   state(Hue::Dark, Glyph::Note, "メモリー", Palette::Muted),
                   Stack({DiscOf(Palette::Night).Inset(10),
                          Image(Art::Ring())
                              .Tint(Palette::Pink)
                              .Filled(FillFrom::Radial)
                              .Inset(6)
                              .As(remainingTimeGageImage),
                          Title().FontSize(TypeSize::Huge).As(textCoolTime)})
                       .As(coolingCountDownStateRoot)
                       .Hidden(),
                   Pressable(state(Hue::Violet, Glyph::Note, "メモリー"))
                       .Named("Ready")
                       .OnTap(this, &Self::selectUnit)
                       .As(readyStateRoot)
                       .As(selectStartButton)
                       .Hidden(),
                   Pressable(state(Hue::Red, Glyph::Close, "やめる"), UiSound::Cue::Cancel)
                       .Named("Cancel")
                       .OnTap(this, &Self::finishSelect)
                       .As(selectStateRoot)
                       .As(selectCancelButton)
                       .Hidden(),
                   Blink(Image(Art::Rays()).Tint(Palette::Gold).Inset(-40), 0.8f).As(effSkillStart),
               })
      .Size(136, 136)
      .With<MusicSwitchSkillController>();
}

Node SkillMusicEqualizer::Layout() {
  const auto bars = [this](Color color, float height) {
    // Each bar starts one width and one span after the last. The root is 82 wide whatever these
    // are, so 12 widths and 11 spans have to fit in it: a width of 5 and a span of 2 would fill it
    // exactly, as 60 + 22.
    return Stack(Repeat(12, [&](int index) {
      return Solid(color).Size(fWidth, height).At(Anchor::BottomLeft, (fWidth + fSpan) * static_cast<float>(index));
    }));
  };
  // Both sets start transparent, so nothing shows until they are given a color. The lit bars come
  // second and are drawn over the unlit ones.
  return Stack({bars(Palette::Pink.WithAlpha(0), 4).As(transGridOff), bars(Palette::Clear, 1).As(transGridOn)})
      .Size(82, fEqHeight);
}

// The root is a line through the panel that it explains.
Node SkillPanelPopupController::Layout() {
  // The balloon's foot stands 140 above the line, so its distance from the panel's middle stays
  // the same however long the message is. The popup is both hidden and at opacity 0: showing it
  // takes the object switched on and canvasGroup raised.
  return Stack({Panel(Paragraph().FontSize(22).As(messageText))
                    .Named("Balloon")
                    .Width(520)
                    .At(Anchor::Bottom, 0, 140)
                    .OnTap(this, &SkillPanelPopupController::OnClicked)})
      .Size(520, 1)
      .At(Anchor::Center)
      .Opacity(0)
      .As(canvasGroup)
      .Hidden();
}

Node SkillNameController::Layout() {
  // Drawn of solids rather than a picture, which a window may show frames late: the name never stands without it.
  const auto band = [this](Hue hue) {
    const Art::HueShades shades = Art::HueShadesOf(hue);
    // The inner gradient is inset by 3, which leaves the edge color as a border of that width. The
    // three bands fill the same frame and go into damageTypeBackgrounds as green, red, violet;
    // whoever picks one by its index relies on that order.
    return Stack({Solid(shades.edge).Inset(),
                  Solid(Palette::White).GradientDown(shades.light, shades.dark).Inset(3, 3, 3, 3),
                  Solid(Palette::Gold).Height(2).Dock(Edge::Top), Solid(Palette::Gold).Height(2).Dock(Edge::Bottom)})
        .Inset()
        .As(damageTypeBackgrounds);
  };
  // The frame and the name are hidden separately, so both have to be shown. The insets of 84 leave
  // the name 520 - 168 = 352 units and keep it clear of the level at the right.
  return Stack({
                   Stack({band(Hue::Green), band(Hue::Red), band(Hue::Violet),
                          Row({Caption("Lv."), Label().Bold().As(skillLvValue)}).At(Anchor::Right, -22)})
                       .As(frameObject)
                       .Hidden(),
                   Title().FontSize(TypeSize::Large).Inset(84, 0, 84, 0).As(nameText).Hidden(),
               })
      .Size(520, 58);
}

}  // namespace Lumo
