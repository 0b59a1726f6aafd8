/*
 * Plays two older card draws, one card at a time, from a list held by the controller. The state
 * machine's "Next" event calls ApplyNextGachaParameters, which takes the card at playingIndex,
 * moves the index on and hands the card's values to the animator for its transitions. In the
 * premium draw, later events reveal the card and then start its message and voice, and OnFrame
 * turns a press into "Tapped" or a jump, depending on the state.
 */
#include "presentation/older/premium_gacha_controller.h"

#include "base/seq.h"
#include "core/lumo_shell.h"
#include "engine/animation/animator.h"
#include "engine/ui/pointer.h"
#include "presentation/creative/staging.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

bool IsSoundReady() { return LumoShell::Instance()->IsReadySoundSystem(); }

}  // namespace

void PremiumGachaController::OnEnable() {
  // Enabling the object again replays the list from its first card.
  playingIndex = 0;
  SceneStateMachine->SetBool("SkipAll", false);
  SkipAllButton->SetActive(false);
  MessageWindow->SetActive(false);
  VersatileConcealer::Reveal(TapPendant);
  // The sound system may not be ready yet, so the stop waits in a routine while the show goes on.
  StartRoutine(StopSoundsWhenReady());
}

Routine PremiumGachaController::StopSoundsWhenReady() {
  co_await Until(IsSoundReady);
  MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::All);
}

void PremiumGachaController::OnDisable() {
  if (IsSoundReady()) MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::All);
}

bool PremiumGachaController::IsActive() const {
  // An empty list counts as inactive. With three cards the index reaches 3 as soon as the last one
  // is taken, so the "Exit" test keeps the show active until that card is tapped away.
  return !Parameters.empty() &&
         (playingIndex < seq::Size(Parameters) || !SceneStateMachine->CurrentState().IsName("Exit"));
}

void PremiumGachaController::OnFrame() {
  if (!Pointer::WasPressed()) return;
  const AnimatorStateInfo state = SceneStateMachine->CurrentState();
  const auto isIn = [&](std::initializer_list<const char*> names) {
    return seq::Any(names, [&](const char* name) { return state.IsName(name); });
  };
  if (state.IsName("Scene1.EmblemAppears")) {
    // The trigger is set right after entering the waiting state, so a single press both ends the
    // emblem's growth and moves on.
    SceneStateMachine->Play("Scene1.EmblemAppears.WaitUntilTap");
    SceneStateMachine->SetTrigger("Tapped");
    VersatileConcealer::ConcealFromFrustum(TapPendant);
  } else if (isIn({"Scene1.EmblemAppears.WaitUntilTap", "Scene4.CardAppears.Default.WaitUntilTap",
                   "Scene4.CardAppears.Rarity5Starred.WaitUntilTap"})) {
    SceneStateMachine->SetTrigger("Tapped");
  } else if (!isIn({"Scene1", "NextCard", "Branching.Scene4", "Scene4.CardAppears.Default",
                    "Scene4.CardAppears.Rarity5Starred", "Exit"})) {
    // Of the states in Layout only "Scene2.Glare" gets here. Its card has already been taken, so
    // the jump loses none.
    JumpToCard();
    if (IsSoundReady()) MdwSoundMng::Instance()->StopBgm(0);
  }
}

void PremiumGachaController::JumpToCard() {
  SceneStateMachine->Play("Branching.Scene4");
  // A tap still pending would dismiss the card as soon as its waiting state began.
  SceneStateMachine->ResetTrigger("Tapped");
}

void PremiumGachaController::ApplyNextGachaParameters() {
  if (playingIndex >= seq::Size(Parameters)) return;
  // Concealed before its content changes; SetupCardAppearance reveals it again on "Appear".
  VersatileConcealer::ConcealFromFrustum(ObtainedCard);
  // The prompt stays for the first card, which is taken before the emblem waits for its tap.
  if (playingIndex > 0) VersatileConcealer::ConcealFromFrustum(TapPendant);
  const CardDrawnInPremiumGacha& card = Parameters[playingIndex++];
  voiceCueSheetName = card.VoiceCueSheetName;
  voiceCueName = card.VoiceCueName;

  Animator& machine = *SceneStateMachine;
  machine.ResetTrigger("Tapped");
  // The index has already moved on, so the first of three cards gives 2.
  machine.SetInteger("Count", seq::Size(Parameters) - playingIndex);
  machine.SetInteger("Rarity", card.Rarity);
  machine.SetInteger("Scene2Branch", static_cast<int>(card.Scene2));
  machine.SetInteger("Scene3Branch", static_cast<int>(card.Scene3));
  machine.SetInteger("Relic", card.Relic);
  machine.SetInteger("Wave", card.Wave);
  machine.SetBool("IsNew", card.IsNew);

  // Earlier cards stay in the staging place, switched off, and the new one is switched on after
  // them.
  for (const Ref<SceneObject>& earlier : CardStagingPlace->Children()) earlier->SetActive(false);
  card.Image->SetParent(CardStagingPlace);
  card.Image->SetActive(true);
  CardNewIcon->SetActive(card.IsNew);
  MessageText->SetText(card.Message);
  MessageWindow->SetActive(false);
  if (Parameters.size() > 1 && !machine.GetBool("SkipAll")) SkipAllButton->SetActive(true);
}

void PremiumGachaController::SetupCardAppearance() { VersatileConcealer::Reveal(ObtainedCard); }
void PremiumGachaController::ShowMessage() { MessageWindow->SetActive(!MessageText->Text().empty()); }

void PremiumGachaController::PlaybackVoice() {
  if (IsSoundReady() && !voiceCueSheetName.empty() && !voiceCueName.empty())
    MdwSoundMng::Instance()->PlayVoice(voiceCueSheetName, voiceCueName);
}

void PremiumGachaController::SkipAll() {
  // The flag stays set until the next OnEnable, so later cards skip the glare too, but each still
  // waits for its own tap.
  SceneStateMachine->SetBool("SkipAll", true);
  JumpToCard();
  SkipAllButton->SetActive(false);
}

void FriendGachaController::OnFrame() {
  // Presses are passed on in whatever state the show is, unlike in the premium version.
  if (Pointer::WasPressed()) sceneStateMachine->SetTrigger("Tapped");
}

void FriendGachaController::ApplyNextGachaParameters() {
  if (playingIndex >= seq::Size(parameters)) return;
  sceneStateMachine->ResetTrigger("Tapped");
  // The index moves on before the subtraction: two cards give 1, then 0.
  sceneStateMachine->SetInteger("Count", seq::Size(parameters) - ++playingIndex);
}

}  // namespace Lumo
