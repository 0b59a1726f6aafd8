// One drawn card: it appears face down, flies to the centre when tapped, opens, and goes back to its place.
#pragma once

#include "presentation/draw/draw_parameters.h"

namespace Lumo {

struct AnimatorGraph;
class Camera;
class Canvas;

class ObtainedCardController : public Component {
 public:
  using CardEvent = Event<const Ref<ObtainedCardController>&>;

  CardEvent OnEnterSparklingWaitForTap, OnExitSparklingWaitForTap, OnEnterMoveToCenterAndFocus,
      OnExitMoveToCenterAndFocus, OnEnterOpenWaitForTap, OnExitOpenWaitForTap, OnEnterOpenBySkipAllWaitForTap,
      OnExitOpenBySkipAllWaitForTap, OnEnterBackToLaidOutPlace, OnExitBackToLaidOutPlace, OnEnterFaced, OnExitFaced;

  ui::Node Layout();
  void Prepare(const Shared<ObtainedCardParameters>& obtainedCardParameters);
  void Play();
  void MakeVisible() { MakeVisibleDelayed(0); }
  void MakeVisibleDelayed(float delay);
  // Skips an opening ahead, or else lets the card go on.
  void TellTapOccured();
  void TellReadyToOpen();
  void TurnOnSkip();
  // For a further copy of a card in the same draw: it is not new after all.
  void MarkAsOwnedCard();
  void MoveToCenter(Vec2 center, float scale);
  void BackToLaidOutPlace();
  void SetupCardCutin(const Ref<SceneObject>& parent);
  // Drops the card's own cameras for the stages' ones; the card's UI then shows only while the UI stage camera is on.
  void ReplaceCamera(const Ref<Camera>& movieStageCamera, const Ref<Camera>& uiStageCamera);
  void PlayCardCutin();
  void ResetCutin();
  bool SkipOpenAnimationIfPossible();

  bool DetermineCurrentStateIs(const std::string& name) const;
  bool DetermineCurrentStateWithin(const std::vector<std::string>& names) const;
  bool HasBeenPrepared() const { return cardParams != nullptr; }
  bool InAppearing() const { return DetermineCurrentStateWithin({"Invisible", "Appears"}); }
  bool HasBeenFinished() const { return DetermineCurrentStateWithin({"BackToLaidOutPlace", "Faced"}); }
  int CardId() const { return cardParams ? cardParams->CardMstId : 0; }
  int Rarity() const { return cardParams ? cardParams->Rarity : 0; }
  std::string Name() const { return cardParams ? cardParams->Name : ""; }
  bool IsNew() const { return cardParams && cardParams->IsNew; }
  bool IsSpecialCutIn() const { return cardParams && cardParams->CutInType == ObtainedCardParameters::CutIn::Special; }

 private:
  // Points of every opening state: where the card has turned over, and where it has been shown.
  static constexpr float normalizedCardOpenTime = 0.7f;
  static constexpr float normalizedCardOpenExitTime = 0.98f;
  static constexpr const char* ParamNameMakeVisibleTrigger = "MakeVisible";
  static constexpr const char* ParamNameReadyToOpenTrigger = "ReadyToOpen";
  static constexpr const char* ParamNameTappedTrigger = "Tapped";
  static constexpr const char* ParamNameIsSkippingAll = "SkippingAll";
  static constexpr const char* ParamNameCardType = "CardType";
  static constexpr const char* ParamNameRarity = "Rarity";
  static constexpr const char* ParamNameIsPickup = "IsPickUp";
  static constexpr const char* ParamNameIsPlayCutIn = "IsPlayCutIn";
  static constexpr const char* ParamNameIsSpecial = "IsSpecial";

  AnimatorGraph Graph();
  static Routine Appear(Ref<ObtainedCardController> card, float delay);
  void EnterSparklingWaitForTap();
  void EnterMoveToCenterAndFocus();
  void ExitBackToLaidOutPlace();
  void ShowMarks();
  void ChangeLayerListOrder(bool isFront);

  Ref<Animator> StateMachine;
  Ref<Camera> movieStageCamera, uiStageCamera;
  Ref<SceneObject> movieStageRoot, uiStageRoot;
  Ref<Canvas> uiCanvas;
  Ref<SceneObject> cardImageStage, iconsContainer, newIcon, storyIcon, dressIcon;
  std::vector<Ref<SceneObject>> cardFrames;
  std::vector<Ref<Graphic>> glows;
  Shared<ObtainedCardParameters> cardParams;
  Vec2 laidOutPosition;
};

}  // namespace Lumo
