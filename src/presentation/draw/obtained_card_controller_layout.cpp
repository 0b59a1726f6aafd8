/*
 * Builds the card's node tree and the state graph that animates it. The clips address nodes by
 * name, so "Body", "Card", "Back", "Face", "Flash" and "Burst" must read the same in Layout and in
 * the clips. Graph ties the states to the controller's events and methods, and its transitions
 * wait for the parameters that the controller sets. Layout also fills the controller's references,
 * so it has to run before Prepare.
 */
#include "engine/animation/tweener.h"
#include "engine/render/camera.h"
#include "presentation/draw/draw_look.h"
#include "presentation/draw/obtained_card_controller.h"
#include "presentation/draw/state_hooks.h"

namespace Lumo {

using namespace ui;

namespace {

// The rarities of the frames, in the order of CardFrame.
constexpr int kFrameRarities[] = {0, 2, 1, 3, 4, 5, 6};

AnimationClip FaceDown(float seconds) { return AnimationClip(seconds).Shown("Back").Hidden("Face").Hidden("Burst"); }

// Resets width, flash and tilt as well, since an opening may have been cut short with these still
// under way.
AnimationClip FaceUp(float seconds) {
  return AnimationClip(seconds)
      .Hidden("Back")
      .Shown("Face")
      .ScaleX("Card", {{0, 1}})
      .Alpha("Flash", {{0, 0}})
      .Rotation("Card", {{0, 0}});
}

// The card trembles, turns over so that it is whole at `open` seconds, and shines.
AnimationClip Opening(float seconds, float open, float tremble) {
  // The moment when the card is a mere 0.02 wide and back and face change places unseen. The
  // narrowing starts 0.12 seconds earlier, so `open` must be at least 0.24; the shortest opening
  // here has 0.42.
  const float edgeOn = open - 0.12f;
  // For a one second clip `open` is 0.7: the card narrows from 0.46 to 0.58, is whole again at
  // 0.7, and the flash fades by 1. In the 0.6 second clip the fade would run until 0.72, so it is
  // cut to the clip's end.
  return AnimationClip(seconds)
      .Shown("Back", 0, edgeOn)
      .Shown("Face", edgeOn)
      .Shown("Burst", edgeOn)
      .Rotation(
          "Card",
          {{0, 0}, {edgeOn * 0.2f, tremble}, {edgeOn * 0.4f, -tremble}, {edgeOn * 0.6f, tremble}, {edgeOn * 0.8f, 0}})
      .ScaleX("Card", {{edgeOn - 0.12f, 1}, {edgeOn, 0.02f, Ease::InQuad}, {open, 1, Ease::OutQuad}})
      .Alpha("Flash", {{edgeOn, 1}, {std::min(seconds, open + 0.3f), 0}});
}

}  // namespace

AnimatorGraph ObtainedCardController::Graph() {
  // The event is a member of the card, so the captured reference stays valid after Graph returns.
  const auto raise = [this](CardEvent& event) -> Callback<> { return Guard([this, &event] { event(this); }); };
  const auto opening = [](float seconds, float tremble) {
    // Every opening turns at the same fraction of its length, so SkipOpenAnimationIfPossible can
    // jump to that fraction in whichever one is running.
    return Opening(seconds, seconds * normalizedCardOpenTime, tremble);
  };
  const When tapped = When::Trigger(ParamNameTappedTrigger), ready = When::Trigger(ParamNameReadyToOpenTrigger);
  const When skipping = When::Bool(ParamNameIsSkippingAll);
  // The test is strict: above 4 starts at rarity 5.
  const auto rarityAbove = [](int rarity) { return When::Int(ParamNameRarity, rarity, When::Test::Greater); };

  // MoveToCenterAndFocus has no timed exit, so the card waits there for the ready trigger. Its
  // transitions go from the most special to the plainest: a cut-in first, then rarity 5 and up or
  // a pick-up, then rarity 4, then the rest. Open_Common asks for nothing but ready and so must
  // stay last. When skipping, a card that is not special opens in place and never visits the
  // centre; a special one still waits for its tap.
  AnimatorGraph graph;
  graph.Parameter(ParamNameCardType, AnimatorParameterType::Int)
      .State("Invisible", AnimationClip().Hidden("Body"))
      .To("Appears", {When::Trigger(ParamNameMakeVisibleTrigger)})
      .State("Appears", FaceDown(0.45f).Shown("Body").Y("Body", {{0, 700}, {0.45f, 0, Ease::OutCubic}}))
      .Then("SparklingWaitForTap")
      .State("SparklingWaitForTap",
             FaceDown(1.6f).Y("Body", {{0, 0}, {0.8f, 5, Ease::InOutSine}, {1.6f, 0, Ease::InOutSine}}).Looping())
      .With<StateHooks>(Callback<>(Method(this, &ObtainedCardController::EnterSparklingWaitForTap)),
                        raise(OnExitSparklingWaitForTap))
      .To("OpenInPlace", {skipping, When::Bool(ParamNameIsSpecial, false)})
      .To("MoveToCenterAndFocus", {tapped})
      .State("OpenInPlace", opening(0.6f, 0))
      .Then("Faced")
      .State("MoveToCenterAndFocus", FaceDown(0.5f).Y("Body", {{0, 0}}))
      .With<StateHooks>(Callback<>(Method(this, &ObtainedCardController::EnterMoveToCenterAndFocus)),
                        raise(OnExitMoveToCenterAndFocus))
      .To("Open_Epic_CutIn", {ready, When::Bool(ParamNameIsPlayCutIn)})
      .To("Open_Epic", {ready, rarityAbove(4)})
      .To("Open_Epic", {ready, When::Bool(ParamNameIsPickup)})
      .To("Open_Rare", {ready, rarityAbove(3)})
      .To("Open_Common", {ready});
  // The cut-in starts at 0.6 seconds and, left alone, takes 1 + 2.4 seconds, so it ends at 4.0.
  // The card behind it is whole at 0.7 of 6, or 4.2 seconds; a change to either timing must keep
  // that order.
  const std::pair<const char*, AnimationClip> openings[] = {
      {"Open_Common", opening(1, 0)},
      {"Open_Rare", opening(1.8f, 2)},
      {"Open_Epic", opening(3.2f, 4)},
      {"Open_Epic_CutIn", opening(6, 4).Event(0.6f, "PlayCardCutin")}};
  // The conditional exit comes before the plain one, so that skipping takes the short state, which
  // moves on by itself after 0.2 seconds.
  for (const auto& [name, clip] : openings)
    graph.State(name, clip).Then("OpenBySkipAllWaitForTap", {skipping}).Then("OpenWaitForTap");
  // Skipping is tested here too, for when it is turned on while the card already waits.
  // BackToLaidOutPlace lasts 0.55 seconds, just over the 0.5 of the return flight, and Faced has
  // no way out.
  return graph.State("OpenWaitForTap", FaceUp(1))
      .With<StateHooks>(raise(OnEnterOpenWaitForTap), raise(OnExitOpenWaitForTap))
      .To("BackToLaidOutPlace", {tapped})
      .To("BackToLaidOutPlace", {skipping})
      .State("OpenBySkipAllWaitForTap", FaceUp(0.2f))
      .With<StateHooks>(raise(OnEnterOpenBySkipAllWaitForTap), raise(OnExitOpenBySkipAllWaitForTap))
      .Then("BackToLaidOutPlace")
      .State("BackToLaidOutPlace", FaceUp(0.55f))
      .With<StateHooks>(raise(OnEnterBackToLaidOutPlace),
                        Callback<>(Method(this, &ObtainedCardController::ExitBackToLaidOutPlace)))
      .Then("Faced")
      .State("Faced", FaceUp(1))
      .With<StateHooks>(raise(OnEnterFaced), raise(OnExitFaced));
}

Node ObtainedCardController::Layout() {
  // Frames join cardFrames in index order, which Prepare relies on. Frame 1 takes the art of
  // rarity 2, and frame 2 that of rarity 1.
  const auto frame = [this](int index) {
    return Stack().Background(Art::RarityFrame(kFrameRarities[index])).As(cardFrames);
  };
  // The marks sit on a canvas of their own, so ReplaceCamera can give them another camera than the
  // rest of the card.
  const Node face =
      Stack({Solid(Palette::Night).Inset(5), Stack().As(cardImageStage),
             Stack(Repeat(std::size(kFrameRarities), frame)), Solid(Palette::White).Inset(4).Named("Flash"),
             Stack({Column({Tag("NEW", Hue::Red).As(newIcon), Tag("ストーリー", Hue::Green).As(storyIcon),
                            Tag("衣装", Hue::Violet).As(dressIcon)})
                        .Gap(2)
                        .At(Anchor::TopLeft, -8, 10)
                        .Scale(1.4f)
                        .As(iconsContainer)})
                 .With<Canvas>()
                 .As(uiCanvas)
                 .As(uiStageRoot)});
  // Starts back up with the face hidden, just as the FaceDown clips hold it.
  const Node card = Stack({Image(DrawLook::CardBack()).Named("Back"), Node(face).Named("Face").Hidden()})
                        .Named("Card")
                        .Size(240, 330);
  // The body's scale fits the card to its slot: 240 by 330 times 0.56 is about 134 by 185, within
  // 136 by 186.
  return Stack({Stack({Picture(Art::Glow(), 520, 620).Additive().As(glows), card,
                       DrawLook::Burst(Palette::Gold, 260).Named("Burst").Hidden()})
                    .Named("Body")
                    .Scale(0.56f)
                    .Hidden()
                    .As(movieStageRoot),
                // The template's own cameras, until the presentation hands over the stages' ones.
                Stack()
                    .Named("MovieStageCamera")
                    .With<Camera>([](Camera& camera) { camera.SetEnabled(false); })
                    .As(movieStageCamera),
                Stack()
                    .Named("UiStageCamera")
                    .With<Camera>([](Camera& camera) { camera.SetEnabled(false); })
                    .As(uiStageCamera)})
      .Size(136, 186)
      .OnTap(this, &ObtainedCardController::TellTapOccured)
      .Do(Animating(Graph(), {{"PlayCardCutin", Method(this, &ObtainedCardController::PlayCardCutin)}}))
      .As(StateMachine);
}

}  // namespace Lumo
