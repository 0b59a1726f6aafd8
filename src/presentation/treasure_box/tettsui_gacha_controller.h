// The treasure-door presentation: the walk to a sealed door, the hammer blows that break it, the cut-in and the box
// behind it. It sends nothing to the server and changes no screen; its caller answers the events of the run's
// parameters and hands the outcome back with Continue.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/node.h"
#include "presentation/treasure_box/tettsui_parameters.h"

namespace Lumo {

class Animator;
class Camera;
class UiImage;
class UiText;
class TreasureBoxUIView;

class TettsuiGachaController : public Component {
 public:
  using Initial = Shared<TettsuiMovieInitialParameters>;
  using Final = Shared<TettsuiMovieFinalParameters>;
  // Above the next button: what it does at the entrance, and at the door before the player steps in to strike.
  static constexpr char kEnterPrompt[] = "「次へ」で扉まで進もう";
  static constexpr char kStepInPrompt[] = "「次へ」で扉の前に立とう";

  ui::Node Layout();

  void SetUIView(const Ref<TreasureBoxUIView>& view);
  void Play(const Initial& parameters);
  void Continue(const Final& parameters);
  void OnTapBack();

  // The template's own buttons.
  void OnTapHome();
  void OnTapShare();
  void OnTapCardConfirmed();
  void OnTapSkip();

  // The overlay's tap, as the run goes.
  void OnTapEnter();
  void OnTapStepIn();
  void OnTapToAttackDoor();

  // What the state machine calls.
  void OnEnterRemainsStart();
  void OnExitRemainsStart();
  void OnExitStepInDoor();
  void OnEnterFacingDoorLoop();
  void OnExitFacingDoorLoop();
  void OnEnterStepOutDoor();
  void OnExitStepOutDoor();
  void OnEnterDoorBreakingLoop();
  void OnBreakedDoorNext();
  void OnEnterHasBeenFinished();
  void UpdateDoorBrokeLevel(float impactRatio);
  void GoToDoorBreakingDoorIsBroken();
  void LotCheeringCharacter(float baseLot);
  void PlayChanceVoice();
  void PlayFinishCutInVoice();
  void PlaySignSound();
  void PlayTreasureBoxSound();
  void PlayDoorSound();

  const Ref<Animator>& StateMachine() const { return stateMachine; }
  const Initial& InitialParams() const { return initialParams; }
  const Final& FinalParams() const { return finalParams; }
  Shared<TettsuiItem> CurrentTettsuiItem() const;
  const Ref<Camera>& MovieStageCamera() const { return movieStageCamera; }
  const Ref<Camera>& UiStageCamera() const { return uiStageCamera; }
  bool CanBreakDoor() const { return doorHp - attackDamage < 1; }

  // The settings, set by the template.
  TettsuiChanceVoiceSettings chanceVoiceSettings;
  TettsuiDoorParameters doorParameters;
  TettsuiAggregatedImpactSettings aggregatedImpactSettings;
  TettsuiCheeringSettings cheeringSettings;
  TettsuiFinishCutInVoiceSettings finishCutInVoiceSettings;
  TettsuiTreasureBoxSettings treasureBoxSettings;
  float normalizedCardOpenTime = 0.6f;

  // The draw value of a cheering, and the rule that picks its entry: null for none.
  static const CheeringSetting* ChooseCheering(const TettsuiCheeringSettings& settings, int hp, int maxHp, float draw);
  static Shared<Sprite> DamagedDoorPicture(const TettsuiDoorParameters& parameters,
                                           TettsuiMovieInitialParameters::DoorStyleType style, int hp, int maxHp);

 private:
  void StartAttack();
  void SetButtons(bool isInteractable);
  void StepOut();
  void ShowDamagedDoor(int hp);
  void EndStage();
  bool IsInState(const char* state, int layer = 0) const;

  Ref<Camera> movieStageCamera, uiStageCamera;
  std::vector<Ref<SceneObject>> blueArrowContainers, goldArrowContainers, signFrameContainers, chanceFrameContainers,
      bronzeDoorContainers, silverDoorContainers, goldDoorContainers, silverTreasureBoxContainers,
      goldTreasureBoxContainers, rainbowTreasureBoxContainers, interactableButtons;
  std::vector<Ref<UiImage>> doorBrokeLevels, cheeringCharacters, backgroundImages;
  std::vector<Ref<UiText>> cheeringCharactersTexts;
  Ref<Animator> stateMachine;

  Ref<TreasureBoxUIView> uiView;
  Initial initialParams;
  Final finalParams;
  SharedList<TettsuiItem> currentTettsuiItemList;
  int selectedTettsuiItemIndex = 0;
  SharedList<TettsuiItemConsumption> tettsuiItemConsumptionList;
  int numUseItemToAttack = 0;
  int attackDamage = 0;
  int doorHp = 0;
  int previousDoorHp = 0;
  bool isPreventLeaving = false;
  bool isCallbackFired = false;
  Callback<> backButtonHandler;
  bool buttonsOn = true;
};

}  // namespace Lumo
