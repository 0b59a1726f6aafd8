/*
 * Drives one drawn card through its animator, from hidden to lying face up. Prepare copies the
 * card's data into the visuals and the animator's parameters while the object is off, Play
 * switches it on, and MakeVisibleDelayed starts the appearance. From then on taps, finished
 * flights and the cut-in's end reach the animator as triggers, and its states call back into the
 * Enter and Exit methods here. Methods that read cardParams unchecked, such as those for the
 * cut-in, need Prepare first.
 */
#include "presentation/draw/obtained_card_controller.h"

#include "base/seq.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "presentation/creative/staging.h"
#include "presentation/draw/draw_look.h"
#include "screen/animation/animator_parameters.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

using Deferred = AnimatorParametersDeferredSetter;

constexpr float kFlightSeconds = 0.5f;
// Added to the sorting order for the flight to the centre and taken off after the flight back, so
// the two calls must come in pairs.
constexpr int kFocusOrder = 100;
constexpr int kOpenSoundClimax = 2250;
// A card icon is made for a larger stage than a character's picture.
constexpr float kIconScale = 0.58f;

// The states that a tap can cut short. The names must match those in Graph; OpenInPlace is absent,
// so a tap does not shorten it.
const std::vector<std::string> kOpeningStates = {"Open_Common", "Open_Rare", "Open_Epic", "Open_Epic_CutIn"};

}  // namespace

void ObtainedCardController::Prepare(const Shared<ObtainedCardParameters>& obtainedCardParameters) {
  if (!obtainedCardParameters) return;
  SetActive(false);
  // The body stays off until the clip of the Appears state shows it.
  movieStageRoot->SetActive(false);
  cardParams = obtainedCardParameters;
  const ObtainedCardParameters& card = *cardParams;
  // The frame's number is its index: Frame 2 shows cardFrames[2] and hides the others.
  for (int i = 0; i < seq::Size(cardFrames); ++i) cardFrames[i]->SetActive(i == static_cast<int>(card.Frame));
  for (const Ref<Graphic>& glow : glows) glow->color = DrawLook::RarityColor(card.Rarity);
  ShowMarks();
  // A trigger left over from an earlier card would push this one through a state too soon.
  for (const char* trigger : {ParamNameMakeVisibleTrigger, ParamNameTappedTrigger, ParamNameReadyToOpenTrigger}) {
    Deferred::ResetDeferredTrigger(StateMachine, trigger);
  }
  Deferred::SetDeferredInt(StateMachine, ParamNameCardType, static_cast<int>(card.Type));
  Deferred::SetDeferredInt(StateMachine, ParamNameRarity, card.Rarity);
  Deferred::SetDeferredBool(StateMachine, ParamNameIsPickup, card.IsPickUp);
  Deferred::SetDeferredBool(StateMachine, ParamNameIsPlayCutIn, card.IsPlayCardCutIn);
  // IsSpecialCutIn reads cardParams, so this must follow the assignment above.
  Deferred::SetDeferredBool(StateMachine, ParamNameIsSpecial, IsSpecialCutIn());
  if (card.Type != ObtainedCardParameters::CardType::Veltrane)
    cardImageStage->SetLocalScale({kIconScale, kIconScale, 1});
  if (!card.CardImage) return;
  GameObjectStager::SetLayerRecursively(card.CardImage, RenderLayer::Default);
  card.CardImage->SetParent(cardImageStage);
}

void ObtainedCardController::ReplaceCamera(const Ref<Camera>& movieStageCamera, const Ref<Camera>& uiStageCamera) {
  for (Ref<Camera>* own : {&this->movieStageCamera, &this->uiStageCamera}) {
    // A camera passed in again is spared, so a repeated call with the same pair does not destroy
    // the cameras in use.
    if (*own && *own != movieStageCamera && *own != uiStageCamera) {
      (*own)->SetEnabled(false);
      (*own)->Object()->Destroy();
    }
  }
  this->movieStageCamera = movieStageCamera;
  this->uiStageCamera = uiStageCamera;
  if (uiCanvas) uiCanvas->camera = uiStageCamera;
}

void ObtainedCardController::ShowMarks() {
  iconsContainer->SetActive(cardParams->IsNew || cardParams->HasStory || cardParams->HasDress);
  newIcon->SetActive(cardParams->IsNew);
  storyIcon->SetActive(cardParams->HasStory);
  dressIcon->SetActive(cardParams->HasDress);
}

void ObtainedCardController::Play() {
  if (HasBeenPrepared()) SetActive(true);
}

void ObtainedCardController::MakeVisibleDelayed(float delay) {
  // The manager runs the routine, so it can be started while the card itself is still inactive.
  if (HasBeenPrepared())
    CoroutineManager::Instance()->InvokeSceneScopedCoroutine(Appear(this, delay), nullptr, nullptr, [] {});
}

// Static, with the card held by Ref, because the card may be destroyed during a wait. The delay
// counts from the moment the card is active in the scene, not from the call.
Routine ObtainedCardController::Appear(Ref<ObtainedCardController> card, float delay) {
  co_await While([&] { return card && !card->Object()->IsActiveInHierarchy(); });
  co_await Seconds(delay);
  if (card) card->StateMachine->SetTrigger(ParamNameMakeVisibleTrigger);
}

void ObtainedCardController::EnterSparklingWaitForTap() {
  OnEnterSparklingWaitForTap(this);
  // Drops a tap made while the card was still appearing. It must come before the automatic tap
  // below, which it would otherwise erase.
  StateMachine->ResetTrigger(ParamNameTappedTrigger);
  if (!cardParams->IsOpenAutomatically) return;
  // Both triggers are set at once, so an automatic card passes through MoveToCenterAndFocus
  // without waiting for a flight to finish.
  StateMachine->SetTrigger(ParamNameTappedTrigger);
  TellReadyToOpen();
}

void ObtainedCardController::EnterMoveToCenterAndFocus() {
  OnEnterMoveToCenterAndFocus(this);
  GameObjectStager::SetLayerRecursively(uiStageRoot, RenderLayer::UI);
}

void ObtainedCardController::ExitBackToLaidOutPlace() {
  OnExitBackToLaidOutPlace(this);
  // The marks' stage lies inside movieStageRoot, so this recursive call also takes back the UI
  // layer given on the way to the centre.
  GameObjectStager::SetLayerRecursively(movieStageRoot, RenderLayer::Default);
}

void ObtainedCardController::TellTapOccured() {
  // A tap spent on skipping must not stay pending, or the card would leave OpenWaitForTap as soon
  // as it got there.
  SkipOpenAnimationIfPossible() ? StateMachine->ResetTrigger(ParamNameTappedTrigger)
                                : StateMachine->SetTrigger(ParamNameTappedTrigger);
}

void ObtainedCardController::TellReadyToOpen() { StateMachine->SetTrigger(ParamNameReadyToOpenTrigger); }
// A bool stays set, unlike a trigger, so each later state that tests for skipping sees it.
void ObtainedCardController::TurnOnSkip() { Deferred::SetDeferredBool(StateMachine, ParamNameIsSkippingAll, true); }

// Jumps in two steps and tells whether it did. In the 3.2 second Open_Epic, a call at 0.3 of the
// clip goes to 0.7, or 2.24 seconds, where the card is whole; a call at 0.8 goes to 0.98; from
// 0.98 on it returns false, and TellTapOccured sets the trigger instead.
bool ObtainedCardController::SkipOpenAnimationIfPossible() {
  const std::string state =
      seq::Find(kOpeningStates, [this](const std::string& name) { return DetermineCurrentStateIs(name); });
  const float time = StateMachine->CurrentState().normalizedTime;
  if (state.empty() || time >= normalizedCardOpenExitTime) return false;
  const bool isClosed = time < normalizedCardOpenTime;
  StateMachine->Play(state, 0, isClosed ? normalizedCardOpenTime : normalizedCardOpenExitTime);
  if (!isClosed) return true;
  // Only the first step moves the sound, so that it joins the picture at the turn; after the turn
  // it is left to run.
  VersatileGachaSoundView::OnStopSe(PlaySeType::OpenCard, 0.25f);
  VersatileGachaSoundView::PlaySeFrom(PlaySeType::OpenCard, kOpenSoundClimax, 250);
  return true;
}

void ObtainedCardController::MarkAsOwnedCard() {
  if (DetermineCurrentStateIs("Faced")) return;
  // Without the pick-up flag the opening follows from rarity alone: a card of rarity 4 without a
  // cut-in gets Open_Rare instead of Open_Epic.
  Deferred::SetDeferredBool(StateMachine, ParamNameIsPickup, false);
  cardParams->IsNew = cardParams->HasStory = cardParams->HasDress = false;
  cardParams->Message.clear();
  ShowMarks();
}

void ObtainedCardController::MoveToCenter(Vec2 center, float scale) {
  // BackToLaidOutPlace returns to this point, so the card must still be in its place when this is
  // called.
  laidOutPosition = Object()->AnchoredPosition();
  ChangeLayerListOrder(false);
  Tweens::Sequence(this)
      .Append(Tweens::Move(Object(), Vec3::From(center), kFlightSeconds).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(Object(), {scale, scale, scale}, kFlightSeconds).SetEase(Ease::OutQuint))
      .OnComplete(Method(this, &ObtainedCardController::TellReadyToOpen));
}

void ObtainedCardController::BackToLaidOutPlace() {
  // The card returns to scale one whatever scale it had before the flight. Its sorting order drops
  // only on landing, so it stays raised on the way.
  Tweens::Sequence(this)
      .Append(Tweens::AnchoredMove(Object(), laidOutPosition, kFlightSeconds).SetEase(Ease::OutQuint))
      .Join(Tweens::Scale(Object(), Vec3::One(), kFlightSeconds).SetEase(Ease::OutQuint))
      .OnComplete(Guard([this] { ChangeLayerListOrder(true); }));
}

void ObtainedCardController::ChangeLayerListOrder(bool isFront) {
  // True lowers and false raises: an order of 3 becomes 103 for the flight out, and 103 becomes 3
  // after the return.
  Object()->sortingOrder = Object()->SortingOrder() + (isFront ? -kFocusOrder : kFocusOrder);
}

void ObtainedCardController::SetupCardCutin(const Ref<SceneObject>& parent) {
  const Ref<ObtainedCardCutinController> cutIn = cardParams->CardCutInController;
  if (!cutIn) return;
  cutIn->Object()->SetParent(parent);
  // Initialize clears the picture and any added name and words, so it must run before SetUI fills
  // them in.
  cutIn->Initialize();
  cutIn->SetUI(cardParams->CutInViewData);
  cutIn->SetVoice(cardParams->VoiceCueSheetName, cardParams->VoiceCueName);
  // A card whose opening was skipped past its cut-in has left its handler behind.
  cutIn->OnEnded.Clear();
  // When the cut-in ends, the opening jumps ahead to the turn. The trigger then stays pending
  // until OpenWaitForTap, which the card leaves without another tap.
  cutIn->OnEnded.Add(Guard([this] {
    SkipOpenAnimationIfPossible();
    StateMachine->SetTrigger(ParamNameTappedTrigger);
  }));
}

void ObtainedCardController::PlayCardCutin() {
  // Reached through an event in the Open_Epic_CutIn clip; a card without a cut-in ignores it.
  if (cardParams->CardCutInController) cardParams->CardCutInController->Play();
}

void ObtainedCardController::ResetCutin() {
  if (cardParams->CardCutInController) cardParams->CardCutInController->Initialize();
}

bool ObtainedCardController::DetermineCurrentStateIs(const std::string& name) const {
  // An empty name matches no state.
  return !name.empty() && StateMachine->CurrentState().IsName(name);
}

bool ObtainedCardController::DetermineCurrentStateWithin(const std::vector<std::string>& names) const {
  return seq::Any(names, [this](const std::string& name) { return DetermineCurrentStateIs(name); });
}

}  // namespace Lumo
