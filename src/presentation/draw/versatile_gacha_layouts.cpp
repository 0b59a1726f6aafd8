/*
 * Builds the node trees and the animator graph that the draw controller works on. Layout makes the
 * screen with its views, tap areas and buttons, and binds nodes to members through As, so the
 * controller's methods can use them afterwards. Stage builds the scene that both character views
 * share and starts the graph on it. The clips find their nodes by the names given in Stage, and
 * reach back into code through clip events and through state hooks that raise the view's events.
 */
#include "engine/render/camera.h"
#include "kits/media/asset_bundle.h"
#include "kits/media/movie_player.h"
#include "outgame/sns/screen_shot_controller.h"
#include "presentation/creative/staging.h"
#include "presentation/draw/draw_look.h"
#include "presentation/draw/state_hooks.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "presentation/draw/versatile_gacha_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Used by both the clips and the scene, so the emblem's animation starts and ends where the node
// stands; the prompt shares its x.
constexpr Vec2 kEmblemPlace = {220, 30};
constexpr Vec2 kCardPitch = {172, 226};
constexpr float kSingleCardScale = 3.4f;

// One row of up to five cards, or two rows of which the upper is the longer.
Node CardPlaces(int count) {
  // Seven cards give an upper row of 4 and a lower one of 3; ten give 5 and 5.
  const int upper = count <= 5 ? count : (count + 1) / 2;
  return Stack(Repeat(count, [=](int index) {
    const bool isUpper = index < upper;
    // Centres each row on zero. With seven cards the upper row runs from -1.5 to 1.5 and the lower
    // from -1 to 1, so the outermost upper card lies at x = -1.5 * 172 = -258. The rows stand half
    // a pitch above and below the middle, and a single row lies on it.
    const float column = isUpper ? index - (upper - 1) / 2.f : index - upper - (count - upper - 1) / 2.f;
    const float row = upper == count ? 0 : isUpper ? 0.5f : -0.5f;
    return Stack().Position(Vec3::From(Vec2{column, row} * kCardPitch)).Scale(count == 1 ? kSingleCardScale : 1);
  }));
}

// On an arc, from the middle outward.
Node SkyPlace(int index) {
  // Steps outward, odd indices to the left and even ones to the right: 0, 1, 1, 2, 2 for the first
  // five. Index 0 lies at (0, 250). Index 1 lies at x = -84 and y = 250 - 2.94 + 36, about 283,
  // and index 2 mirrors it. Odd steps are raised by 36, which makes the arc zigzag.
  const int step = (index + 1) / 2;
  const float x = static_cast<float>(index % 2 == 0 ? step : -step) * 84;
  return Stack().Position({x, 250 - x * x / 2400 + static_cast<float>(step % 2) * 36});
}

// The sparkle grows with rarity, from 43 at rarity 3 to 57 at 5, while the glow keeps its size and
// changes colour.
Node SkyLight(int rarity) {
  return Stack({Picture(Art::Glow(), 190, 190).Tint(DrawLook::RarityColor(rarity)).Additive(),
                Icon(Glyph::Sparkle, 22.f + 7 * rarity, Palette::White)})
      .Do(Scaling(0.85f, 1.1f, 0.4f, {.style = TweenStyle::PingPong}));
}

// The first and last heights are equal, so the loop closes without a jump. The tint has one key
// and the same colour at both ends, which holds the rays at that colour.
AnimationClip Waiting(Color color) {
  return AnimationClip(2)
      .Looping()
      .Shown("Prompt")
      .Tint("Rays", color, color, {{0, 0}})
      .Y("Emblem",
         {{0, kEmblemPlace.y}, {1, kEmblemPlace.y + 18, Ease::InOutSine}, {2, kEmblemPlace.y, Ease::InOutSine}});
}

// Second 1.5 is the turning point that several tracks share: the emblem vanishes at its highest,
// the burst appears, the flash peaks, the sky lights start to fade in and the thunder sounds. Move
// one of these and the others must move with it.
AnimationClip Execution(Color color, PlaySeType thunder) {
  return AnimationClip(2.8f)
      .Hidden("Prompt")
      .Tint("Rays", Palette::White, color, {{0, 0}, {0.6f, 1}})
      .X("Emblem", {{0, kEmblemPlace.x}, {0.6f, 0, Ease::OutCubic}})
      .Scale("Emblem", {{0, 1}, {1, 1.5f, Ease::InOutSine}, {1.5f, 0.2f, Ease::InBack}})
      .Y("Emblem", {{1, kEmblemPlace.y}, {1.5f, 300, Ease::InCubic}})
      .Shown("Emblem", 0, 1.5f)
      .Shown("Burst", 1.5f)
      .X("Performer", {{0.9f, -270}, {1.6f, -1300, Ease::InCubic}})
      .Alpha("Veil", {{0.8f, 0}, {1.6f, 0.7f}})
      .Alpha("Flash", {{1.45f, 0}, {1.5f, 0.9f}, {1.9f, 0}})
      .Alpha("Sky", {{1.5f, 0}, {1.8f, 1}})
      .Event(0, "Se", "", static_cast<int>(PlaySeType::WandFlash))
      .Event(0.1f, "Chant")
      .Event(1.3f, "Fire")
      .Event(1.5f, "Se", "", static_cast<int>(thunder));
}

}  // namespace

// The controller addresses some of these states and triggers by name, so a renamed one must be
// renamed there as well.
AnimatorGraph VersatileGachaView::Graph() {
  using Branch = VersatileGachaParameters::BranchEffect;
  // Captures the event by reference, so it must be a member of the view and not a local. The hook
  // calls whatever is subscribed at that moment, which lets ChooseView replace the subscribers
  // after the graph has been built.
  const auto raise = [this](Event<>& event) -> Callback<> { return Guard([&event] { event(); }); };
  const auto flicked = [](Branch effect) {
    return std::vector{When::Trigger("EmblemFlicked"), When::Int("BranchEffect", static_cast<int>(effect))};
  };
  const auto tinting = [](Color color) { return AnimationClip().Tint("Halo", color, color, {{0, 0}}); };
  const AnimationClip enter = AnimationClip(0.8f)
                                  .Alpha("Veil", {{0, 1}, {0.5f, 0}})
                                  .X("Performer", {{0, -900}, {0.6f, -270, Ease::OutCubic}})
                                  .Shown("Emblem")
                                  .X("Emblem", {{0, kEmblemPlace.x}})
                                  .Scale("Emblem", {{0.3f, 0}, {0.8f, 1, Ease::OutBack}})
                                  .Event(0.3f, "Intro");
  // Skip-all can jump here from any earlier state, so the first keys set outright what Execution
  // would have left: no prompt, emblem or flash, the performer out of sight, the veil at 0.7 and
  // the sky lit. After a full Execution the veil and sky values continue without a break.
  const AnimationClip result = AnimationClip(0.8f)
                                   .Hidden("Prompt")
                                   .Hidden("Emblem")
                                   .X("Performer", {{0, -2000}})
                                   .Alpha("Veil", {{0, 0.7f}})
                                   .Alpha("Flash", {{0, 0}})
                                   .Alpha("Sky", {{0, 1}, {0.8f, 0}});
  AnimatorGraph graph;
  // A flick goes to the state of its effect. The transition to Execute.Normal asks for the trigger
  // alone and comes last, as the way out for an effect that the three before it do not name.
  graph.Parameter("BranchCharacter", AnimatorParameterType::Int)
      .State("EmblemAppears.Enter", enter)
      .Then("EmblemAppears.WaitForFlick")
      .State("EmblemAppears.WaitForFlick", Waiting(Palette::Blue.WithAlpha(0.7f)))
      .With<StateHooks>(raise(OnEnterWaitTap))
      .To("Execute.Rare", flicked(Branch::Rare))
      .To("Execute.Pickup", flicked(Branch::Pickup))
      .To("Execute.PickupMovie", flicked(Branch::PickupMovie))
      .To("Execute.Normal", {When::Trigger("EmblemFlicked")});
  // The last column is the state that follows when the clip ends. The PickupMovie effect alone
  // takes the way through the movie.
  const std::tuple<const char*, AnimationClip, const char*> executions[] = {
      {"Execute.Normal", Execution(Palette::Blue, PlaySeType::LesserLightning), "LayingOutCards"},
      {"Execute.Rare", Execution(Palette::Gold, PlaySeType::Lightning), "LayingOutCards"},
      {"Execute.Pickup", Execution(Palette::Pink, PlaySeType::JinglePickupMovie), "LayingOutCards"},
      {"Execute.PickupMovie", Execution(Palette::Pink, PlaySeType::CRTMonitorOff), "PickupMovie"}};
  // The four states share their hooks, so a tap cuts any of them short in the same way.
  for (const auto& [name, clip, next] : executions)
    graph.State(name, clip).With<StateHooks>(raise(OnEnterExecute), raise(OnExitExecute)).Then(next);
  // PickupMovie and LayingOutCards have no timed way out: the first waits for the controller to
  // report the movie's end, the second for the show to be finished. The TapImage layer runs beside
  // them and tints the halo; 20 and 30 must stay equal to the enum values that SetUpStateMachine
  // passes, and other values keep the Normal tint.
  return graph.State("PickupMovie")
      .With<StateHooks>(raise(OnEnterPickupMovie), raise(OnExitPickupMovie))
      .To("LayingOutCards", {When::Trigger("EffectMovieFinished")})
      .State("LayingOutCards", result)
      .With<StateHooks>(raise(OnEnterResult))
      .To("Finished", {When::Trigger("HasBeenFinished")})
      .State("Finished")
      .Layer("TapImage")
      .State("Normal", tinting(Palette::Blue))
      .To("Rare", {When::Int("BranchTapImage", 20)})
      .To("Pickup", {When::Int("BranchTapImage", 30)})
      .State("Rare", tinting(Palette::Gold))
      .State("Pickup", tinting(Palette::Pink));
}

// The views differ just in picture and voices, so a change here reaches both. The names given to
// nodes are what the clips look up; a renamed node loses its animation.
Node VersatileGachaView::Stage(const Performer& performer) {
  const auto voice = [this](PlayVoiceType type) { return Guard([this, type] { soundEventer->PlayGachaVoice(type); }); };
  // Rays and halo are separate nodes because two layers tint them: the main one colours the rays,
  // the TapImage one the halo.
  const Node emblem = Stack({DrawLook::TurningRays(Palette::Blue, 760).Named("Rays"),
                             Picture(Art::Glow(), 480, 480).Additive().Named("Halo"),
                             Picture(Art::Orb(Glyph::Sparkle, "#fff4c0", "#e89a28"), 170, 170)});
  // Entry 0 of skyLightLayouts receives a place for each card of the largest draw. Entry i of
  // layoutList receives the places for a draw of i + 1 cards, so the list must already hold
  // kLargestDraw entries when this runs.
  return Stack(
             {
                 Image(PackagedResources::LoadSprite("Background/tower")).Fitted(Fit::Cover),
                 Sparkles(),
                 Picture(PackagedResources::LoadSprite(performer.picture), 660, 880)
                     .At(Anchor::Center, -270, -110)
                     .Named("Performer"),
                 Solid(Palette::Night).Named("Veil"),
                 Node(emblem).Size(0, 0).At(Anchor::Center, kEmblemPlace.x, kEmblemPlace.y).Named("Emblem"),
                 DrawLook::Burst(Palette::Gold, 520).At(Anchor::Center, 0, 250).Named("Burst").Hidden(),
                 Stack(Repeat(kLargestDraw, SkyPlace)).Opacity(0).Named("Sky").As(skyLightLayouts[0].containerRoot),
                 Stack(Repeat(kLargestDraw,
                              [this](int index) { return CardPlaces(index + 1).As(layoutList[index].containerRoot); })),
                 DrawLook::TouchPrompt("フリックして星灯をともそう")
                     .At(Anchor::Center, kEmblemPlace.x, -190)
                     .Named("Prompt")
                     .Hidden(),
                 Solid(Palette::White.WithAlpha(0)).Named("Flash"),
                 // The stage is drawn with the presentation's canvas; its camera sees only what leaves it.
                 Stack()
                     .Named("MovieStageCamera")
                     .With<Camera>([](Camera& camera) {
                       // The same layer that StageCards gives to the cards. The camera starts
                       // disabled.
                       camera.layerMask = 1u << RenderLayer::Default;
                       camera.SetEnabled(false);
                     })
                     .As(movieStageCamera),
             })
      .With<VersatileGachaSoundView>()
      .As(soundView)
      .With<VersatileGachaSoundEventer>()
      .As(soundEventer)
      .Do(Animating(Graph(), {{"Se", Guard([this](const AnimationEvent& event) {
                                 // Undoes the cast in Execution, where the sound travels as the
                                 // event's integer.
                                 soundEventer->PlayGachaSe(static_cast<PlaySeType>(event.intParameter));
                               })},
                              {"Intro", voice(performer.intro)},
                              {"Chant", voice(performer.chant)},
                              {"Fire", voice(performer.fire)}}))
      .As(mainStateMachine);
}

Node VersatileGachaNormalView::Layout() {
  return Stage({"Title/aldric", PlayVoiceType::IntroAldric, PlayVoiceType::ChantAldric, PlayVoiceType::FireAldric});
}

Node VersatileGachaRareView::Layout() {
  return Stage({"Title/lumi", PlayVoiceType::IntroMaelis, PlayVoiceType::ChantMaelis, PlayVoiceType::FireMaelis});
}

// The player sits inside the black sheet, so showing or hiding movieImageObject takes the picture
// and its backdrop together.
Node VersatileGachaPickupMovieView::Layout() {
  return Stack({Solid(Palette::Black).Add(View<MoviePlayer>().As(manaMovieUi)).As(movieImageObject).Hidden()});
}

Node VersatileGachaController::Layout() {
  using Self = VersatileGachaController;
  using Branch = VersatileGachaParameters::BranchCharacter;
  // Both keys exist before As binds to their values below, so the binding does not insert into the
  // map. ChooseView calls into each of these views, so an entry added here needs a view bound to
  // it.
  gachaViews = {{Branch::Normal, nullptr}, {Branch::Rare, nullptr}};
  // Must run from the highest threshold down, as LightFor takes the first that the card reaches.
  // The last entry serves rarities 1 to 3 with the look of 3.
  rareLightObjects = {{5, SkyLight(5)}, {4, SkyLight(4)}, {1, SkyLight(3)}};
  const Node startControl = Stack()
                                .Named("Start")
                                .OnTap(this, &Self::OnTap)
                                .Hidden()
                                .With<VersatileGachaFlickDetector>([this](VersatileGachaFlickDetector& flick) {
                                  // Keeps the component rather than the node. The control starts
                                  // hidden and is shown through this reference when the graph
                                  // begins to wait for the flick.
                                  startTapButtonContainer = &flick;
                                  // A flick takes the same path as a tap, so OnStartTap handles
                                  // either without knowing which it was.
                                  flick.OnFlickEvent.Add(Method(this, &Self::OnTap));
                                });
  // The buttons and the cut-in stage are ordered 200 above the rest, so skip stays within reach
  // while the tap area covers the screen. The root starts hidden until Play activates it.
  return Stack({
                   DrawLook::NightSky(),
                   Stack()
                       .Named("UiStageCamera")
                       .With<Camera>([](Camera& camera) { camera.layerMask = 1u << RenderLayer::UI; })
                       .As(uiStageCamera),
                   View<VersatileGachaNormalView>().As(gachaViews[Branch::Normal]),
                   View<VersatileGachaRareView>().As(gachaViews[Branch::Rare]),
                   View<VersatileGachaPickupMovieView>().As(pickupMovieView),
                   Stack({startControl}).Named("DrawTap").OnTap(this, &Self::OnTap).As(tapDetector),
                   Stack({Button(Glyph::Sparkle, "シェア", Hue::Dark)
                              .At(Anchor::TopLeft, 24, -20)
                              .With<Menu::Sns::ScreenShotController>()
                              .OnTap(Guard([this] {
                                // Looks the component up at the press, by which time As below has
                                // filled snsButtonContainer.
                                snsButtonContainer->GetComponent<Menu::Sns::ScreenShotController>()->OnClickShare();
                              }))
                              .As(snsButtonContainer),
                          Button(Glyph::Fast, "スキップ", Hue::Dark)
                              .Named("SkipAll")
                              .At(Anchor::TopRight, -24, -20)
                              .OnTap(this, &Self::OnSkipAll)
                              .As(skipAllButtonContainer),
                          PrimaryButton("すべて開く")
                              .At(Anchor::Bottom, 0, 36)
                              .OnTap(this, &Self::OnOpenCardSkipAll)
                              .As(openAllButtonContainer),
                          DrawLook::TouchPrompt().As(touchScreenButtonContainer),
                          Panel(Title().As(singleNameText))
                              .At(Anchor::Bottom, 0, 86)
                              .Named("SingleName")
                              .Hidden()
                              .As(singleCaption),
                          Stack().As(cutInStage)})
                       .Order(DrawLook::kOrder + 200),
               })
      .OnScreen(DrawLook::kOrder)
      .Hidden();
}

}  // namespace Lumo
