// The result screen's gains, shown step by step: experience, a level-up, the party's bonds, then the boxes.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "outgame/quest/result/quest_result_data.h"

namespace Lumo {

class QuestResultItemListPrefab;
class QuestResultKiwamiView;
class QuestResultPointFadeAnime;
class QuestResultView;
class UiSlider;

class QuestResultStatusView : public Component {
 public:
  using ClassStatusData = QuestResultStatusData;
  enum class EnumAnimViewing { Exp, ExpUp, Gold, Event, Kiwami, Item, End };

  Ref<QuestResultView> resultView;
  Ref<QuestResultKiwamiView> kiwamiView;

  ui::Node Layout();
  void InitAnim();
  void SetUI(const ClassStatusData& data);
  void PlayAnimStart();
  // Ends the present step and starts the next.
  void EndAnim();
  void PlayFadeAnim();
  // Stops counting and shows every gain as it ends, the boxes opened, for a player who taps on before the steps end.
  void ShowGains();
  void SetRemainSecondsText(int elapsedTime);

 private:
  using Step = EnumAnimViewing;
  static constexpr float fGoldAnimDuration = 0.8f;

  ui::Node ExpLayout();
  ui::Node GoldLayout();
  ui::Node ButtonsLayout();

  void SetUIDrops();
  void Enter(Step step);
  // For parts that report their end: a tap may have moved on meanwhile.
  void EndStep(Step step);
  Routine ExpGuageAnimeCo();
  void ShowExpGained(int gained);
  Routine CountEventPoints();
  void ShowNextLevel(bool isAtCap, int remainingExp);
  void ShowFinalExp();
  void ShowEventPoints(int gained);
  void ShowGold(int gained);
  void OnFrame() override;
  void PlayAnimItem();
  void EndAnimItem();
  void OnGoldOpened(int num) { iGoldCount += num; }
  void SkipGoldAnim();
  void ShowAll();
  void OnClickAnimSkip();
  void OnClickAutoLap();

  Ref<UiText> textStageName, textLv, textNextExp, textExpAdd, textGold, textGoldAdd, textEvent, textEventAdd,
      textRemainSeconds;
  Ref<UiSlider> sliderExp;
  Ref<SceneObject> objNextLevel, objGoldLimit, objEvent, transItemGrid, objSkipButton, objTouchBlock, objAutoLap,
      objAutoLapOn, objAutoLapOff;
  Ref<QuestResultPointFadeAnime> expFadeAnime, goldFadeAnime;
  std::vector<Ref<QuestResultItemListPrefab>> listItemPrafab;

  ClassStatusData viewData;
  Step enumAnimViewing = Step::Exp;
  RoutineHandle counting;
  bool isPlayLvUpAnimed = false;
  bool isNextAutoLap = false;
  size_t iItemAnimCount = 0;
  int iGoldCount = 0;     // opened so far
  int iGoldAddCount = 0;  // shown so far
  float goldAnimationValue = 0;
};

}  // namespace Lumo
