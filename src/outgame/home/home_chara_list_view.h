// The home screen's featured characters. A tap draws a new line, and a swipe changes to the next character.
#pragma once

#include <string>
#include <vector>

#include "base/shared.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

// Declares the list of featured characters and the unit that shows one of them. The list owns the
// units and the index of the one in view, while each unit keeps its own character, tweens and
// gesture state and finds the list through its parents. Swipes count only while the list's scroll
// flag is on, between the end of the scene's entry and the start of its closing.
class HomeCharaListView;
class HomePageIcons;
class OutgameRichSpineView;
class TweenAlpha;
class TweenPosition;
struct ShowCharaDetailMstRecord;

class HomeViewCharaListPrefab : public Component, public PressHandler, public ClickHandler {
 public:
  struct ClassUnitData {
    int CardSerialMstId = 0;
    int HomeShowCode = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassUnitData& data);
  void ShowCharacter();
  void OnClickCharacter();
  // `direction` is the side, +1 or -1, that it comes from or goes to.
  void ViewIn(int direction);
  void ViewOut(int direction);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Distances are in screen units and times in seconds.
  static constexpr float fPointerSpan = 80, fTweenPositionSpan = 160, fTweenPositionDuration = 0.3f,
                         fTweenAlphaDuration = 0.2f;

  void SetShowDetail();
  void LoadCharacter();
  Routine ShowWhenLoaded();
  void Slide(Vec2 from, Vec2 to, float alpha, float alphaDelay);
  Ref<HomeCharaListView> List() const;

  Ref<OutgameRichSpineView> spineView;
  Ref<TweenPosition> tweenPosition;
  Ref<TweenAlpha> tweenAlpha;
  ClassUnitData unit;
  // The character last asked of spineView, which may still be loading.
  std::string currentViewCharacter;
  // Null until a row has been found for the unit's show code.
  Shared<ShowCharaDetailMstRecord> currentViewCharacterDetail;
  // The reveal in `showing` waits until `loading` has ended.
  RoutineHandle loading, showing;
  float fStartPos = 0;
  bool isMoving = false;  // This gesture was a swipe.
};

class HomeCharaListView : public Component {
 public:
  ui::Node Layout();
  void MakeUnit(const std::vector<HomeViewCharaListPrefab::ClassUnitData>& units);
  void ShowCharacter();
  // +1 is the next unit and -1 the previous one, going round at the ends. Nothing happens with
  // fewer than two.
  void ChangeChra(int direction);
  void SetActiveScroll(bool isActive) { isCharaListScroll = isActive; }
  bool GetActiveCharaView() const { return isCharaListScroll; }
  void SceneCloseAnim() { SetActiveScroll(false); }
  void EndAnimSceneIn() { SetActiveScroll(true); }
  void SetSpeechTalk(const std::string& text);

 private:
  Ref<SceneObject> transUnits, objCenterParticle;
  Ref<HomePageIcons> pageIcons;
  std::vector<Ref<HomeViewCharaListPrefab>> listUnit;
  int iViewingNo = 0;
  // Holds back swipes only; taps still draw a new line while it is false.
  bool isCharaListScroll = false;
};

}  // namespace Lumo
