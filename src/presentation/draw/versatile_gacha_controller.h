// The show after a draw: a character waits for the player's flick, lights fall from the sky, and the cards are opened
// one by one or all at once. Run Prepare to its end, call Play, and wait while IsPlaying.
#pragma once

#include "base/ordered_map.h"
#include "presentation/draw/draw_parameters.h"

namespace Lumo {

class Camera;
class ObtainedCardController;
class VersatileGachaFlickDetector;
class VersatileGachaPickupMovieView;
class VersatileGachaView;

class VersatileGachaController : public Component {
 public:
  bool IsPlaying = false;

  ui::Node Layout();
  // A run that cannot be staged is logged and stays unprepared; Play then does nothing.
  Routine Prepare(Shared<VersatileGachaParameters> parameters);
  void Play();

  void OnTap() { activeTapHandler(); }
  void OnSkipAll();
  void OnOpenCardSkipAll();
  void ShowOpenAllButton() { openAllButtonContainer->SetActive(!isTunedOnAllCardOpen); }
  void HideOpenAllButton() { openAllButtonContainer->SetActive(false); }
  void SetActiveSkipAllButton(bool active) { skipAllButtonContainer->SetActive(active); }
  void SetActiveTapDetector(bool isActive) { tapDetector->SetActive(isActive); }
  void MarkAsFinished();

 private:
  using Card = Ref<ObtainedCardController>;
  struct VersatileGachaRareLightObject {
    int ratiry;  // The lowest rarity that the light is for.
    ui::Node rareLightPrefab;
  };

  static constexpr float lightsFallIntervalBaseSec = 0.5f;
  static constexpr float lightsFallIntervalRandomWidthSec = 0.2f;
  static constexpr float obtainedMoveToCenterScale = 3.5f;

  bool ChooseView();
  void Reset();
  void SetUpStateMachine();
  bool StageCards();
  void ListenToSingleCard(ObtainedCardController& card);
  void ListenToCardOfSet(ObtainedCardController& card);
  void PlaceSkyLights();
  const VersatileGachaRareLightObject& LightFor(int rarity) const;
  void ReplaceTapHandler(Callback<> handler);

  void OnEnterWaitStartTap();
  void OnStartTap();
  void EnterMetamorphoses();
  void ExitMetamorphoses() { activeTapHandler.Clear(); }
  void StartPickupMovie();
  void ExitPickupMovie();
  void JumpToLayingOut();
  void EnterLayingOutCards();

  void OnCardSparkling();
  void OnCardFocused(const Card& card);
  void OnCardGoingBack(const Card& card);
  void OnCardFaced();
  void Focus(const Card& card);
  void ShowSingleCaption(const Card& card, bool shown);
  void TapNextSpecialCard();
  void MarkCopiesAsOwned(const Card& card, size_t from);

  OrderedMap<VersatileGachaParameters::BranchCharacter, Ref<VersatileGachaView>> gachaViews;
  Ref<SceneObject> skipAllButtonContainer, openAllButtonContainer, touchScreenButtonContainer, tapDetector, cutInStage;
  Ref<SceneObject> snsButtonContainer;  // Its action is its own.
  Ref<SceneObject> singleCaption;
  Ref<UiText> singleNameText;
  Ref<Camera> uiStageCamera;
  Ref<VersatileGachaFlickDetector> startTapButtonContainer;
  Ref<VersatileGachaPickupMovieView> pickupMovieView;
  std::vector<VersatileGachaRareLightObject> rareLightObjects;  // The rarest first.

  bool hasBeenPrepared = false;
  bool isTunedOnAllCardOpen = false;
  Event<> activeTapHandler;
  Shared<VersatileGachaParameters> gachaParameters;
  std::vector<Card> obtainedCardControllerList;
  std::vector<Ref<SceneObject>> skyLightInstanceObjects;
  Ref<VersatileGachaView> currentView;
};

}  // namespace Lumo
