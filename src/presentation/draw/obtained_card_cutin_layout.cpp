/*
 * Lays out the two kinds of cut-in and builds the animation they share. Both views are set on the
 * same Stage, whose named nodes the clips move, so one graph serves either. Template wraps a view
 * in a transparent, clickable root and wires the controller to it. The graph waits in Idle until
 * Play starts In, passes to Hold, where the greeting sounds, and leaves through Out once End sets
 * its trigger.
 */
#include "engine/ui/controls.h"
#include "presentation/draw/draw_look.h"
#include "presentation/draw/obtained_card_cutin.h"
#include "presentation/draw/state_hooks.h"
#include "screen/card/card_parts.h"

namespace Lumo {

using namespace ui;

// "Portrait", "Caption" and "Flash" are the names the clips look for; renaming one here means
// changing SetUpAnimator too.
Node ObtainedCardCutinView::Stage(Color color, Node caption) {
  return Stack({DrawLook::NightSky(), DrawLook::TurningRays(color.WithAlpha(0.5f), 1500).At(Anchor::Center, -280),
                Image().Size(490, 686).At(Anchor::Center, -280).Named("Portrait").As(characterImage),
                caption.Width(540).At(Anchor::Center, 320).Named("Caption"), Solid(Palette::White).Named("Flash")})
      .Opacity(1);
}

Node ObtainedCardCutinNormalView::Layout() {
  return Stage(Palette::Gold,
               Column({View<RarityParts>().Width(200).As(rarityParts),
                       Title().TextColor(Palette::Caption).As(cardLabel), Divider(),
                       Row({View<ElementParts>().Size(64, 64).As(elementParts), Title().FontSize(72).As(nameLabel)})
                           .Gap(16)
                           .Align(Anchor::Center)})
                   .Gap(18));
}

Node ObtainedCardCutinRareView::Layout() {
  // The two roots start empty and have fixed heights, so the caption keeps its shape when a
  // template is missing.
  return Stage(Palette::Pink,
               Column({Stack().Height(200).As(wordsRoot), Divider(), Stack().Height(120).As(nameImageRoot)}).Gap(18));
}

Node ObtainedCardCutinController::NormalTemplate() { return Template(View<ObtainedCardCutinNormalView>()); }
Node ObtainedCardCutinController::HighRareTemplate() { return Template(View<ObtainedCardCutinRareView>()); }

Node ObtainedCardCutinController::Template(Node viewTemplate) {
  return Stack({viewTemplate.Named("View")})
      .Named("CutIn")
      .Opacity(0)
      .With<ObtainedCardCutinController>([](ObtainedCardCutinController& cutIn) {
        SceneObject& object = *cutIn.Object();
        cutIn.canvasGroup = object.GetComponent<UiGroup>();
        // Asking for the base type finds whichever view was passed in.
        cutIn.view = object.GetComponentInChildren<ObtainedCardCutinView>();
        // The button covers the whole cut-in, and SetRaycastEnable decides when clicks reach it.
        object.AddComponent<UiButton>()->onClick.Add(
            Method(&cutIn, &ObtainedCardCutinController::OnClickedScreenButton));
        cutIn.SetUpAnimator();
        // Must come last, since it uses the group and the view found above.
        cutIn.Initialize();
      });
}

// Left alone, it ends by itself before the card behind it turns over.
void ObtainedCardCutinController::SetUpAnimator() {
  // The parts settle in turn: the flash is gone at 0.4 seconds, the portrait has shrunk to size at
  // 0.6, and the caption has slid in by 0.8. The first key restores the view's opacity, which Out
  // left at 0 after an earlier play.
  const AnimationClip in = AnimationClip(1)
                               .Alpha("View", {{0, 1}})
                               .Alpha("Flash", {{0, 1}, {0.4f, 0}})
                               .Scale("Portrait", {{0, 1.5f}, {0.6f, 1, Ease::OutCubic}})
                               .X("Caption", {{0.3f, 1300}, {0.8f, 320, Ease::OutCubic}});
  // Starts from the values where the entrance ends, so a skip lands on the finished picture. The
  // event on the last frame ends a cut-in that nobody clicks away.
  const AnimationClip hold = AnimationClip(2.4f)
                                 .Alpha("Flash", {{0, 0}})
                                 .Scale("Portrait", {{0, 1}, {2.4f, 1.03f}})
                                 .X("Caption", {{0, 320}})
                                 .Event(2.4f, "End");
  const Callback<> enterSkipSection = Guard([this] {
    isSkippingSection = true;
    VersatileGachaSoundView::OnPlaySe(PlaySeType::CutInRareCard);
  });
  // Runs on entry to Hold, so the greeting is heard whether the entrance was skipped or played
  // out. The jingle is read at that moment, because the same cut-in is later filled with other
  // cards.
  const Callback<> greet = Guard([this] {
    VersatileGachaSoundView::OnPlaySe(starredJingleType);
    OnPlayVoice();
  });
  animator = Object()->AddComponent<Animator>();
  // The name must match the event in the Hold clip.
  animator->On("End", Method(this, &ObtainedCardCutinController::End));
  // Leaving In by either way clears isSkippingSection, so the next accepted click ends the cut-in.
  // Out can be entered from any state, as End does not depend on where the animation stands.
  animator->SetGraph(AnimatorGraph()
                         .State("Idle")
                         .State(firstStateName, in)
                         .With<StateHooks>(enterSkipSection, Callback<>(Guard([this] { isSkippingSection = false; })))
                         .To("Hold", {When::Trigger(skipTriggerName)})
                         .Then("Hold")
                         .State("Hold", hold)
                         .With<StateHooks>(greet)
                         .State("Out", AnimationClip(0.25f).Alpha("View", {{0, 1}, {0.25f, 0}}))
                         .AnyState()
                         .To("Out", {When::Trigger(toEndTriggerName)}));
}

}  // namespace Lumo
