/*
 * Builds the node trees and animator graphs of three older card presentations. Clips reach nodes
 * by the name given with Named, while As hands a node to the controller's own reference. Clip
 * events such as "Next" or "Enter" call controller methods, and the controllers steer the graph
 * back through the "Tapped" trigger and values such as "Count" and "Rarity". The controllers also
 * compare state names as text, so a state renamed here has to be renamed there too.
 */
#include "engine/animation/animator.h"
#include "presentation/draw/draw_look.h"
#include "presentation/older/new_card_get_controller.h"
#include "presentation/older/premium_gacha_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

const When kTapped = When::Trigger("Tapped");
// "Count" is the number of cards left after the one on screen. Transitions with this test are
// listed before the plain tap to "Exit", which would match as well while cards remain.
const When kCardsLeft = When::Int("Count", 0, When::Test::Greater);

// The card grows from a fifth of its size to full size over the whole clip, and OutBack carries it
// slightly past full size before it settles.
AnimationClip CardArriving(float seconds) {
  return AnimationClip(seconds).Shown("Card").Scale("Card", {{0, 0.2f}, {seconds, 1, Ease::OutBack}});
}
Node Rays() { return DrawLook::TurningRays(Palette::Gold.WithAlpha(0.5f), 1000); }

}  // namespace

// Each card is taken before its show begins, so that a tap can skip straight to it.
Node PremiumGachaController::Layout() {
  using Self = PremiumGachaController;
  AnimatorGraph graph;
  graph.Parameter("SkipAll", AnimatorParameterType::Bool)
      .State("Scene1", AnimationClip(0.01f).Event(0, "Next"))
      .Then("Scene1.EmblemAppears")
      .State("Scene1.EmblemAppears",
             AnimationClip(1).Hidden("Card").Shown("Emblem").Scale("Emblem", {{0, 0}, {1, 1, Ease::OutBack}}))
      .Then("Scene1.EmblemAppears.WaitUntilTap")
      .State("Scene1.EmblemAppears.WaitUntilTap")
      .To("Scene2.Glare", {kTapped})
      .State("Scene2.Glare", AnimationClip(1.2f).Hidden("Prompt").Hidden("Card").Shown("Emblem").Scale(
                                 "Emblem", {{0, 1}, {1.2f, 4, Ease::InCubic}}))
      .Then("Branching.Scene4")
      .State("Branching.Scene4", AnimationClip(0.01f).Hidden("Emblem").Hidden("Prompt"))
      .Then("Scene4.CardAppears.Rarity5Starred", {When::Int("Rarity", 4, When::Test::Greater)})
      .Then("Scene4.CardAppears.Default");
  // Both arrivals share the same events and exits and differ in length: rarity 5 and above takes
  // 1.2 seconds, the rest 0.5. "Appear" at the start reveals the card that
  // ApplyNextGachaParameters concealed, and "Greet" comes once it has reached full size.
  for (const auto& [name, seconds] : {std::pair<std::string, float>{"Scene4.CardAppears.Default", 0.5f},
                                      {"Scene4.CardAppears.Rarity5Starred", 1.2f}}) {
    graph.State(name, CardArriving(seconds).Event(0, "Appear").Event(seconds, "Greet"))
        .Then(name + ".WaitUntilTap")
        .State(name + ".WaitUntilTap")
        .To("NextCard", {kTapped, kCardsLeft})
        .To("Exit", {kTapped});
  }
  // The next card is taken here, so "Rarity" is up to date before Branching.Scene4 tests it. After
  // a skip the glare is left out. With three cards "Count" runs 2, 1, 0, so the third tap on a
  // card leads to "Exit".
  graph.State("NextCard", AnimationClip(0.01f).Hidden("Card").Event(0, "Next"))
      .Then("Branching.Scene4", {When::Bool("SkipAll")})
      .Then("Scene2.Glare")
      .State("Exit", AnimationClip().Hidden("Card"));
  // One event starts both, so the message and the voice come together.
  const auto greet = Guard([this] {
    ShowMessage();
    PlaybackVoice();
  });
  // Card objects are placed inside the empty inner Stack, so they scale and hide with "Card",
  // together with the NEW tag.
  return Stack(
             {DrawLook::NightSky(), Rays(),
              Picture(Art::Orb(Glyph::Sparkle, "#fff4c0", "#e89a28"), 170, 170).Named("Emblem"),
              Stack({Stack().As(CardStagingPlace), Tag("NEW", Hue::Red).At(Anchor::Center, -170, 190).As(CardNewIcon)})
                  .Named("Card")
                  .As(ObtainedCard),
              DrawLook::TouchPrompt().Named("Prompt").As(TapPendant),
              DrawLook::MessageWindow(MessageText).As(MessageWindow),
              Button(Glyph::Fast, "スキップ", Hue::Dark)
                  .Named("SkipAll")
                  .At(Anchor::TopRight, -24, -20)
                  .OnTap(this, &Self::SkipAll)
                  .As(SkipAllButton)})
      .OnScreen(DrawLook::kOrder)
      .Do(Animating(graph, {{"Next", Method(this, &Self::ApplyNextGachaParameters)},
                            {"Appear", Method(this, &Self::SetupCardAppearance)},
                            {"Greet", greet}}))
      .As(SceneStateMachine);
}

// Every card is shown as the same card back, so "Next" only has to update the count.
Node FriendGachaController::Layout() {
  const AnimatorGraph graph = AnimatorGraph()
                                  .State("CardAppears", CardArriving(0.5f).Event(0, "Next"))
                                  .Then("WaitUntilTap")
                                  .State("WaitUntilTap")
                                  .To("CardAppears", {kTapped, kCardsLeft})
                                  .To("Exit", {kTapped})
                                  .State("Exit", AnimationClip().Hidden("Card"));
  return Stack({DrawLook::NightSky(), Rays(), Picture(DrawLook::CardBack(), 300, 412).Named("Card"),
                DrawLook::TouchPrompt()})
      .OnScreen(DrawLook::kOrder)
      .Do(Animating(graph, {{"Next", Method(this, &FriendGachaController::ApplyNextGachaParameters)}}))
      .As(sceneStateMachine);
}

Node NewCardGetController::Layout() {
  using Self = NewCardGetController;
  // The enter state holds the card hidden until "Ready", however long its picture takes to load.
  // There is no exit state, because on the last card OnTappedAnimation destroys the object instead
  // of setting "Tapped".
  const AnimatorGraph graph = AnimatorGraph()
                                  .State("NewCardGetEnter", AnimationClip(0.01f).Hidden("Card").Event(0, "Enter"))
                                  .Then("NewCardGetAppears", {When::Trigger("Ready")})
                                  .State("NewCardGetAppears", CardArriving(0.5f).Event(0.5f, "Message"))
                                  .Then("NewCardGetWaitUntilTap")
                                  .State("NewCardGetWaitUntilTap")
                                  .To("NewCardGetEnter", {kTapped});
  // The image has the same 345 by 460 as kCardSize in the controller, which scales the card to
  // that size before rasterizing; change the two together.
  return Stack({DrawLook::NightSky(), Rays(), Image().Size(345, 460).Named("Card").As(CardImage),
                DrawLook::MessageWindow(MessageText).As(MessageWindow), DrawLook::TouchPrompt()})
      .OnScreen(DrawLook::kOrder)
      .OnTap(this, &Self::OnTappedAnimation)
      .Do(Animating(graph,
                    {{"Enter", Method(this, &Self::OnEnterAnimation)}, {"Message", Method(this, &Self::ShowMessage)}}))
      .As(SceneStateMachine);
}

}  // namespace Lumo
