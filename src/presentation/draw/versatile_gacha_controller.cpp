/*
 * Runs the draw show by joining three sources of calls: the states of the chosen view's animator,
 * the states of the cards, and the player's taps and buttons. Prepare picks the view, stages cards
 * and lights and subscribes the handlers; Play then shows the result, and the animator graph
 * drives the rest through those handlers. What a tap means at a given moment lies in one shared
 * event, activeTapHandler, which the handlers fill and empty as states change. The show ends in
 * MarkAsFinished, which clears IsPlaying.
 */
#include "presentation/draw/versatile_gacha_controller.h"

#include "base/random.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "presentation/creative/staging.h"
#include "presentation/draw/obtained_card_controller.h"
#include "presentation/draw/versatile_gacha_view.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {
namespace {

using Self = VersatileGachaController;
using Sounds = VersatileGachaSoundView;

// These trigger and state names must match the strings in VersatileGachaView::Graph letter for
// letter, as nothing ties the two together at compile time.
constexpr const char* kFlicked = "EmblemFlicked";
constexpr const char* kFinished = "HasBeenFinished";
constexpr const char* kMovieFinished = "EffectMovieFinished";
constexpr const char* kWaitForFlickState = "EmblemAppears.WaitForFlick";
constexpr const char* kLayingOutState = "LayingOutCards";
constexpr int kCloudsClearClimax = 2500;

// Builds the callback anew at each use, so adding and removing a card's tap must both go through
// here to name the same target and method.
Callback<> TapOf(const Ref<ObtainedCardController>& card) {
  return Method(card, &ObtainedCardController::TellTapOccured);
}

}  // namespace

// The flag falls first and rises last, so whichever early exit is taken, Play finds the show
// unprepared and does nothing.
Routine VersatileGachaController::Prepare(Shared<VersatileGachaParameters> parameters) {
  hasBeenPrepared = false;
  if (!parameters || parameters->ObtainedCardParametersList.empty()) co_return;
  SetActive(false);
  snsButtonContainer->SetActive(false);
  gachaParameters = parameters;
  if (!ChooseView()) co_return;
  // The routine runs on its caller, which may outlive the presentation.
  const Ref<Self> presentation = this;
  co_await pickupMovieView->SetupResource(currentView->MovieName);
  if (!presentation) co_return;
  // Has to come before StageCards, as it empties the card list and resets the result layout that
  // StageCards fills.
  Reset();
  SetUpStateMachine();
  if (!StageCards()) co_return;
  PlaceSkyLights();
  hasBeenPrepared = true;
}

bool VersatileGachaController::ChooseView() {
  // Switches the views before the lookup below, so an unknown character leaves them all inactive.
  for (const auto& [branch, view] : gachaViews) view->SetActive(branch == gachaParameters->Character);
  if (!gachaViews.contains(gachaParameters->Character)) {
    Debug::LogErrorFormat("分岐パラメータ: BranchCharacter.{0}に該当する gachaViews の要素が見つかりませんでした",
                          gachaParameters->Character);
    return false;
  }
  currentView = gachaViews.at(gachaParameters->Character);
  currentView->SetupSoundView();
  // Prepare may run again on the same view; without this reset the handlers below would pile up on
  // those of the earlier run.
  currentView->ResetEvents();
  currentView->OnEnterWaitTap.Add(Method(this, &Self::OnEnterWaitStartTap));
  currentView->OnEnterExecute.Add(Method(this, &Self::EnterMetamorphoses));
  currentView->OnExitExecute.Add(Method(this, &Self::ExitMetamorphoses));
  currentView->OnEnterResult.Add(Method(this, &Self::EnterLayingOutCards));
  currentView->OnEnterPickupMovie.Add(Method(this, &Self::StartPickupMovie));
  currentView->OnExitPickupMovie.Add(Method(this, &Self::ExitPickupMovie));
  return true;
}

void VersatileGachaController::Reset() {
  isTunedOnAllCardOpen = false;
  activeTapHandler.Clear();
  SetActiveTapDetector(true);
  SetActiveSkipAllButton(true);
  HideOpenAllButton();
  touchScreenButtonContainer->SetActive(false);
  singleCaption->SetActive(false);
  obtainedCardControllerList.clear();
  currentView->ResetResultLayout();
}

void VersatileGachaController::SetUpStateMachine() {
  // A run can end with a trigger still set, since ExitPickupMovie sets one even while its state is
  // being left. Cleared here, it cannot push the next run through a transition.
  for (const char* trigger : {kFlicked, kFinished, kMovieFinished}) currentView->ResetMainTrigger(trigger);
  currentView->SetBranchParameter("BranchCharacter", static_cast<int>(gachaParameters->Character));
  currentView->SetBranchParameter("BranchTapImage", static_cast<int>(gachaParameters->TapImage));
  currentView->SetBranchParameter("BranchEffect", static_cast<int>(gachaParameters->Effect));
}

// Returns false when there is no layout for this number of cards or when the entries are all null.
// The layout is chosen by the full list size, nulls included, so a null entry leaves its place
// empty and the other cards keep theirs.
bool VersatileGachaController::StageCards() {
  const SharedList<ObtainedCardParameters>& drawn = gachaParameters->ObtainedCardParametersList;
  const VersatileGachaRareLightLayout* layout = currentView->GetResultLayout(seq::Size(drawn));
  for (size_t i = 0; layout && i < drawn.size(); ++i) {
    if (!drawn[i]) continue;
    const Card card =
        Instantiate<ObtainedCardController>(ui::View<ObtainedCardController>(), layout->Containers().at(i));
    GameObjectStager::SetLayerRecursively(card->Object(), RenderLayer::Default);
    // A lone card opens by itself. The flag and the listeners are set before Prepare, so the card
    // starts with both in place.
    if (drawn.size() == 1) drawn[i]->IsOpenAutomatically = true;
    drawn.size() == 1 ? ListenToSingleCard(*card) : ListenToCardOfSet(*card);
    card->ReplaceCamera(currentView->StageCamera(), uiStageCamera);
    card->Prepare(drawn[i]);
    obtainedCardControllerList.push_back(card);
  }
  return !obtainedCardControllerList.empty();
}

// A lone card is focused where it lies, without OnCardFocused's move to the centre, and its way
// back ends the show at once. A set instead waits in OnCardFaced until its last card is open.
void VersatileGachaController::ListenToSingleCard(ObtainedCardController& card) {
  card.OnEnterSparklingWaitForTap.Add(Guard([this] { SetActiveSkipAllButton(false); }));
  card.OnEnterMoveToCenterAndFocus.Add(Method(this, &Self::Focus));
  card.OnEnterOpenWaitForTap.Add(Guard([this](const Card& single) { ShowSingleCaption(single, true); }));
  card.OnExitOpenWaitForTap.Add(Guard([this](const Card& single) { ShowSingleCaption(single, false); }));
  card.OnEnterBackToLaidOutPlace.Add(Guard([this](const Card& single) {
    activeTapHandler.Remove(TapOf(single));
    MarkAsFinished();
  }));
}

// A single card waits face up for the tap that ends the draw: it is named, as a cut-in names a character, and the
// prompt says that a tap goes on, as it does under a set of cards.
void VersatileGachaController::ShowSingleCaption(const Card& card, bool shown) {
  singleNameText->SetText(card->Name());
  singleCaption->SetActive(shown && !card->Name().empty());
  touchScreenButtonContainer->SetActive(shown);
}

void VersatileGachaController::ListenToCardOfSet(ObtainedCardController& card) {
  card.OnEnterSparklingWaitForTap.Add(Method(this, &Self::OnCardSparkling));
  card.OnEnterMoveToCenterAndFocus.Add(Method(this, &Self::OnCardFocused));
  card.OnEnterBackToLaidOutPlace.Add(Method(this, &Self::OnCardGoingBack));
  card.OnEnterFaced.Add(Method(this, &Self::OnCardFaced));
}

// Lights of an earlier run are destroyed first; the exchange empties the member before the loop,
// so no stale reference stays in it. A failure here is logged but does not stop Prepare: the show
// then runs with fewer lights or none.
void VersatileGachaController::PlaceSkyLights() {
  for (const Ref<SceneObject>& light : std::exchange(skyLightInstanceObjects, {})) {
    if (light) light->Destroy();
  }
  if (!gachaParameters || rareLightObjects.empty()) return;
  const auto& cards = gachaParameters->ObtainedCardParametersList;
  const auto& layouts = currentView->GetSkyRareLightLayouts();
  if (layouts.empty()) return Debug::LogError("NullReference: skyLightLayout");
  for (const VersatileGachaRareLightLayout& layout : layouts) {
    const std::vector<Ref<SceneObject>> places = layout.Containers();
    if (places.size() < cards.size()) {
      return Debug::LogErrorFormat(
          "表示レイアウト用コンテナの数が足りませんでした. \ngachaCount:{0}, skylayoutContainerCount:{1}", cards.size(),
          places.size());
    }
    for (size_t i = 0; i < cards.size(); ++i) {
      if (cards[i])
        skyLightInstanceObjects.push_back(Instantiate(LightFor(cards[i]->Rarity).rareLightPrefab, places[i]));
    }
  }
}

// The rarest light that the card reaches, or else the plainest.
const VersatileGachaController::VersatileGachaRareLightObject& VersatileGachaController::LightFor(int rarity) const {
  // Relies on the list running from rarest to plainest. With lights for 5, 4 and 1, rarity 4
  // passes over the first and takes the second, rarity 3 takes the last, and rarity 0 matches none
  // and falls back to the last. The list must not be empty, which PlaceSkyLights checks.
  const int index = seq::FindIndex(rareLightObjects, [&](const auto& light) { return light.ratiry <= rarity; });
  return index >= 0 ? rareLightObjects[index] : rareLightObjects.back();
}

void VersatileGachaController::Play() {
  if (!hasBeenPrepared) return;
  IsPlaying = true;
  SetActive(true);
  // The show is already active at this point, so an unready sound system costs the opening sounds
  // but not the presentation.
  if (!LumoShell::Instance()->IsReadySoundSystem()) return;
  MdwSoundMng::Instance()->StopBgm(0.5f);
  Sounds::OnPlaySe(PlaySeType::BackgroundWind);
}

void VersatileGachaController::ReplaceTapHandler(Callback<> handler) {
  activeTapHandler.Clear();
  activeTapHandler.Add(std::move(handler));
}

void VersatileGachaController::OnEnterWaitStartTap() {
  startTapButtonContainer->SetActive(true);
  activeTapHandler.Add(Method(this, &Self::OnStartTap));
}

void VersatileGachaController::OnStartTap() {
  // Taps and flicks both arrive here through OnTap; one that comes outside the waiting state is
  // dropped and the handler stays for the next.
  if (!currentView->IsNameCurrentState(kWaitForFlickState)) return;
  activeTapHandler.Remove(Method(this, &Self::OnStartTap));
  startTapButtonContainer->SetActive(false);
  currentView->SetMainTrigger(kFlicked);
  Sounds::OnStopSe(PlaySeType::BackgroundWind, 0.2f);
  if (gachaParameters->Effect != VersatileGachaParameters::BranchEffect::PickupMovie)
    Sounds::OnPlaySe(PlaySeType::FlickSound);
}

void VersatileGachaController::EnterMetamorphoses() { ReplaceTapHandler(Method(this, &Self::JumpToLayingOut)); }

// Reached from a tap during an Execute state and from skip-all. The check keeps a late press from
// restarting the state, which would lay out the cards a second time.
void VersatileGachaController::JumpToLayingOut() {
  if (!currentView->IsNameCurrentState(kLayingOutState)) currentView->PlayState(kLayingOutState);
}

void VersatileGachaController::StartPickupMovie() {
  activeTapHandler.Add(Method(pickupMovieView, &VersatileGachaPickupMovieView::StopMovie));
  pickupMovieView->OnPlayFinished.Add(Method(this, &Self::ExitPickupMovie));
  MdwSoundMng::Instance()->StopVoice(0.5f);
  pickupMovieView->PlayMovie();
}

// Called by the movie's end and by the state's exit hook, so it may run twice for one movie. Its
// own subscription goes before StopMovie, so stopping cannot call it again.
void VersatileGachaController::ExitPickupMovie() {
  activeTapHandler.Remove(Method(pickupMovieView, &VersatileGachaPickupMovieView::StopMovie));
  pickupMovieView->OnPlayFinished.Remove(Method(this, &Self::ExitPickupMovie));
  pickupMovieView->StopMovie();  // Skip-all leaves the state while the movie still runs.
  currentView->SetMainTrigger(kMovieFinished);
}

void VersatileGachaController::OnSkipAll() {
  MdwSoundMng::Instance()->StopSe(0.5f);
  MdwSoundMng::Instance()->StopVoice(0.5f);
  // Must follow StopSe, which would otherwise cut it off. It stands in for the sounds of the clips
  // that the jump leaves out.
  Sounds::PlaySeFrom(PlaySeType::CloudsClear, kCloudsClearClimax, 0);
  startTapButtonContainer->SetActive(false);
  JumpToLayingOut();
}

void VersatileGachaController::EnterLayingOutCards() {
  activeTapHandler.Clear();
  // Needs at least one card, which holds because Prepare fails without one and Play then never
  // starts the graph.
  const int lowest = seq::MinBy(obtainedCardControllerList, [](const Card& card) { return card->Rarity(); })->Rarity();
  for (const Card& card : obtainedCardControllerList) {
    // Rarer cards come later. For rarities 3, 3 and 5 the base delays are 0, 0 and 1 second, each
    // shifted by up to 0.2 either way. Steps of 0.5 exceed the widest overlap of 0.4, so a rarer
    // card does not overtake a plainer one. The lowest cards can get a slightly negative delay.
    const float spread = Random::Host().Range(-lightsFallIntervalRandomWidthSec, lightsFallIntervalRandomWidthSec);
    card->MakeVisibleDelayed(lightsFallIntervalBaseSec * static_cast<float>(card->Rarity() - lowest) + spread);
    card->Play();
  }
  SetActiveTapDetector(false);
}

void VersatileGachaController::OnCardSparkling() {
  // Each card of the set reports here, but the buttons change only once the last one has finished
  // appearing.
  if (seq::Any(obtainedCardControllerList, [](const Card& card) { return card->InAppearing(); })) return;
  ShowOpenAllButton();
  SetActiveSkipAllButton(false);
  snsButtonContainer->SetActive(true);
}

void VersatileGachaController::Focus(const Card& card) {
  // During open-all the card gets no tap handler, as the cards have been set to skip and
  // TapNextSpecialCard taps the special ones.
  if (!isTunedOnAllCardOpen) activeTapHandler.Add(TapOf(card));
  SetActiveTapDetector(true);
  card->SetupCardCutin(cutInStage);
  Sounds::OnPlaySe(PlaySeType::OpenCard);
  snsButtonContainer->SetActive(true);
}

void VersatileGachaController::OnCardFocused(const Card& card) {
  Focus(card);
  HideOpenAllButton();
  card->MoveToCenter(currentView->GetCenterPosition(), obtainedMoveToCenterScale);
}

void VersatileGachaController::OnCardGoingBack(const Card& card) {
  activeTapHandler.Remove(TapOf(card));
  SetActiveTapDetector(false);
  card->ResetCutin();
  card->BackToLaidOutPlace();
  // Once this card has been shown, its copies anywhere in the set count as owned.
  MarkCopiesAsOwned(card, 0);
  if (isTunedOnAllCardOpen) TapNextSpecialCard();
}

// Runs for each card that comes to lie open. Until the last one, taps stay off and open-all is
// offered again, unless it has been used; after it, a tap anywhere on the detector ends the show.
void VersatileGachaController::OnCardFaced() {
  const bool isAllOpen = seq::All(obtainedCardControllerList, [](const Card& card) { return card->HasBeenFinished(); });
  SetActiveTapDetector(isAllOpen);
  if (!isAllOpen) return ShowOpenAllButton();
  HideOpenAllButton();
  touchScreenButtonContainer->SetActive(true);
  ReplaceTapHandler(Method(this, &Self::MarkAsFinished));
}

void VersatileGachaController::OnOpenCardSkipAll() {
  HideOpenAllButton();
  // The exchange lets the first press through; later ones just hide the button.
  if (std::exchange(isTunedOnAllCardOpen, true)) return;
  for (size_t i = 0; i < obtainedCardControllerList.size(); ++i) {
    const Card& card = obtainedCardControllerList[i];
    card->TurnOnSkip();
    // Marks copies from this index on, so the first in list order stays new. In A, B, A the first
    // A marks the third card, and the third has nothing after it to mark.
    if (card->IsNew()) MarkCopiesAsOwned(card, i);
  }
  TapNextSpecialCard();
  Sounds::OnPlaySe(PlaySeType::OpenCardAll);
}

// Opens special cards one at a time: OnCardGoingBack calls this again when one returns, until none
// is left unfinished and the chain stops.
void VersatileGachaController::TapNextSpecialCard() {
  const auto waiting = seq::Where(obtainedCardControllerList,
                                  [](const Card& card) { return card->IsSpecialCutIn() && !card->HasBeenFinished(); });
  if (!waiting.empty()) waiting[Random::Host().Range(0, seq::Size(waiting))]->TellTapOccured();
}

void VersatileGachaController::MarkCopiesAsOwned(const Card& card, size_t from) {
  for (size_t i = from; i < obtainedCardControllerList.size(); ++i) {
    const Card& other = obtainedCardControllerList[i];
    if (other != card && other->CardId() == card->CardId()) other->MarkAsOwnedCard();
  }
}

// The trigger leads the graph out of LayingOutCards, and the cleared flag releases whoever waits
// on IsPlaying. The presentation is not hidden here.
void VersatileGachaController::MarkAsFinished() {
  currentView->SetMainTrigger(kFinished);
  IsPlaying = false;
}

}  // namespace Lumo
