/*
 * Builds the node tree and the animator graph that the controller drives. Nodes are bound to the
 * controller's fields with As, and the clips find theirs by the names "Stage", "Picture", "Shine"
 * and "Words", so a name changed in the tree must change in the clips. Taps on the root go to
 * OnTap, and the clips' "Voice" event goes to OnPlayAcquisitionVoice.
 */
#include "engine/animation/animator.h"
#include "presentation/draw/draw_look.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"

namespace Lumo {

using namespace ui;

Node NewStuffGetController::Layout() {
  using GotStuff = NewStuffGetParameters::GotStuff;
  // Both clips are longer than the tap guard.
  const AnimationClip intro = AnimationClip(1)
                                  .Shown("Stage")
                                  .Scale("Picture", {{0, 0.2f}, {0.45f, 1, Ease::OutBack}})
                                  .Alpha("Shine", {{0.3f, 1}, {0.9f, 0}})
                                  .Alpha("Words", {{0.4f, 0}, {0.7f, 1}});
  // These are the values the entrance ends on, so a tap that jumps here early lands on the
  // finished picture.
  const AnimationClip rest =
      AnimationClip(1).Scale("Picture", {{0, 1}}).Alpha("Shine", {{0, 0}}).Alpha("Words", {{0, 1}});
  AnimatorGraph graph;
  graph.State("Empty");
  // Unknown gets no state. Item, for example, gets "NewStuffGet.Item" and then
  // "NewStuffGet.Item_loop", the names that Play and OnTap ask for.
  for (const GotStuff stuff : {GotStuff::Character, GotStuff::Item, GotStuff::Music, GotStuff::Zederir}) {
    graph.State(GetStateName(stuff), AnimationClip(intro).Event(0.4f, "Voice"))
        .Then(GetStateLoopName(stuff))
        .State(GetStateLoopName(stuff), AnimationClip(rest).Event(0, "Voice"));
  }
  const Node picture = Stack({Stack().As(imageStage), Stack().Additive().Named("Shine").As(overwrappedImageStage)})
                           .Opacity(1)
                           .Set<UiGroup>([](UiGroup& group) { group.catchesPointer = false; });
  // A card that fills its 386 by 540 room has its top left corner at (-193, 270) from the centre,
  // so the tags at (-185, 250) sit just inside it.
  const Node words = Stack({
      Ribbon().Size(520, 64).At(Anchor::Top, 0, -28).As(captionText).As(captionContainer),
      Column({Tag("NEW", Hue::Red).As(iconNew), Tag("ストーリー", Hue::Green).As(iconScenario),
              Tag("衣装", Hue::Violet).As(iconDress)})
          .Gap(4)
          // At the top left corner of a character's card, as a drawn card wears them.
          .At(Anchor::Center, -185, 250)
          .Scale(1.4f)
          .As(iconsContainer),
      Title().At(Anchor::Center, 0, -190).As(summaryText),
      // Above the footer of the screen underneath, whose frame showed through the prompt.
      DrawLook::MessageWindow(messageWindowText).At(Anchor::Bottom, 0, 108).As(messageWindowContainer),
      DrawLook::TouchPrompt().At(Anchor::Bottom, 0, 64).As(touchScreenContainer),
  });
  // `buildHolder` has scale 0, so pictures under construction stay invisible until StagePicture
  // moves them. NewStuffGetiPhoneX covers the effects and the picture only, so the words keep
  // their size on a wide screen.
  return Stack({
                   Solid(Palette::Night.WithAlpha(0.88f)),
                   Stack({Stack({Stack({DrawLook::TurningRays(Palette::Gold.WithAlpha(0.55f), 1000),
                                        DrawLook::Burst(Palette::Gold, 420)})
                                     .As(effectContainer),
                                 Node(picture).Named("Picture")})
                              .Size(0, 0)
                              .At(Anchor::Center, 0, 0)
                              .With<NewStuffGetiPhoneX>(),
                          Node(words).Opacity(1).Named("Words")})
                       .Named("Stage")
                       .Hidden(),
                   Stack().Scale(0).As(buildHolder),
               })
      .OnScreen(DrawOrder::kPopup + 1000)
      .OnTap(this, &NewStuffGetController::OnTap)
      .Do(Animating(graph, {{"Voice", Method(this, &NewStuffGetController::OnPlayAcquisitionVoice)}}))
      .As(stateMachine);
}

}  // namespace Lumo
