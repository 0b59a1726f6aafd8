// The stage of the draw presentation: one character's performance, the places of the cards and their lights, the
// pick-up movie and the flick that starts it all.
#pragma once

#include "engine/ui/pointer.h"
#include "presentation/draw/draw_parameters.h"

namespace Lumo {

class Camera;
class MoviePlayer;
struct AnimatorGraph;

// The places are the children of its root.
struct VersatileGachaRareLightLayout {
  Ref<SceneObject> containerRoot;

  std::vector<Ref<SceneObject>> Containers() const { return containerRoot->Children(); }
  void RefreshObjects() const;
};

class VersatileGachaView : public Component {
 public:
  static constexpr int kLargestDraw = 14;

  Event<> OnEnterWaitTap, OnEnterExecute, OnExitExecute, OnEnterResult, OnEnterPickupMovie, OnExitPickupMovie;
  const std::string MovieName = "Asset/Movie/gacha_pickup.usm";

  void SetupSoundView() { soundView->Setup(); }
  // The camera of the movie stage, handed to every card.
  const Ref<Camera>& StageCamera() const { return movieStageCamera; }
  const std::vector<VersatileGachaRareLightLayout>& GetSkyRareLightLayouts() const { return skyLightLayouts; }
  Vec2 GetCenterPosition() const { return Object()->WorldPosition().XY(); }
  // Null, and logged, for a count without a layout.
  const VersatileGachaRareLightLayout* GetResultLayout(int gachaCount) const;
  void ResetResultLayout();
  void PlayState(const std::string& stateName);
  bool IsNameCurrentState(const std::string& stateName) const;
  void SetMainTrigger(const std::string& name);
  void ResetMainTrigger(const std::string& name);
  void SetBranchParameter(const std::string& name, int value);
  void ResetEvents();

 protected:
  struct Performer {
    std::string picture;
    PlayVoiceType intro, chant, fire;
  };
  ui::Node Stage(const Performer& performer);

 private:
  AnimatorGraph Graph();

  Ref<Animator> mainStateMachine;
  Ref<VersatileGachaSoundView> soundView;
  Ref<Camera> movieStageCamera;
  Ref<VersatileGachaSoundEventer> soundEventer;
  // Where the lights of the cards' rarities go: one place a card in each.
  std::vector<VersatileGachaRareLightLayout> skyLightLayouts = std::vector<VersatileGachaRareLightLayout>(1);
  // Entry k is for k + 1 cards.
  std::vector<VersatileGachaRareLightLayout> layoutList = std::vector<VersatileGachaRareLightLayout>(kLargestDraw);
};

struct VersatileGachaNormalView : VersatileGachaView {
  ui::Node Layout();
};

struct VersatileGachaRareView : VersatileGachaView {
  ui::Node Layout();
};

class VersatileGachaPickupMovieView : public Component {
 public:
  Event<> OnPlayFinished;

  ui::Node Layout();
  Routine SetupResource(std::string moviePath);
  void PlayMovie();
  void StopMovie();

 private:
  Routine PlayToEnd();
  void InvokeFinished();

  Ref<MoviePlayer> manaMovieUi;
  Ref<SceneObject> movieImageObject;
  std::string ResourcePath;  // Empty until the file is ready.
  RoutineHandle movieRoutine;
};

// A flick is judged by its time alone.
class VersatileGachaFlickDetector : public Component, public DragHandler {
 public:
  float threshold = 0.25f;
  float timeout = 0.5f;
  Event<Vec2> OnFlickEvent, OnFlickFailedEvent, OnFlickTimedOutEvent;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  float pressedTime = 0;
};

}  // namespace Lumo
