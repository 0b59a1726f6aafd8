// The party's characters on the result screen. One after another they count up their bond and their super awakening.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "outgame/quest/result/quest_result_data.h"

namespace Lumo {

class CardClipBaseView;
class QuestResultKiwamiLevelElement;
class QuestResultPointFadeAnime;
class Tweener;
class UiSlider;

class QuestResultCardListPrefab : public Component {
 public:
  using ClassCardData = QuestResultCardData;

  ui::Node Layout();
  void SetUI(const ClassCardData& data);
  // `onEnded` runs once, when both counts and any bonus mark are over; never after a skip.
  void PlayAnim(Callback<> onEnded);
  void SkipAnim();
  void PlayFadeAnim();
  const ClassCardData& GetCardData() const { return cardData; }

 private:
  static constexpr float fAnimDuration = 0.6f;

  Routine Play();
  Routine CountExp();
  Routine CountExpSuperEvo();
  void SetUISuperEvo();
  void SetUIExp(int iExpCount);
  void ShowLevelUp();
  // Tells whether there is one.
  bool ShowBonusMark();
  void EndAnimNewVoice() { isMarkEnded = true; }
  void EndAnimKiwamiBounus();
  void KiwamiImageSetting(int nowLv);
  void SuperEvoTextColorSetting(int nowLv);
  void FinishAnimSuperEvolution();
  bool IsMaxKiwami() const { return cardData.expert.iLvNow >= iMaxLvKiwami || cardData.expert.iExpNowMax == 0; }

  Ref<CardClipBaseView> objCover;
  Ref<UiText> unitLevelText, textExpAdd, textExpAddSuperEvo, textSuperEvolutionLevel;
  Ref<SceneObject> objBounusVoice, objBounusKiwami, objMusicLvUp, objSuperEvoGauge, objSuperEvoLvUp;
  Ref<UiSlider> rectKiwamiGuage, rectSuperEvoGuage;
  Ref<Tweener> kiwamiPulse;
  std::vector<Ref<QuestResultKiwamiLevelElement>> kiwamiLevelElements;
  Ref<QuestResultPointFadeAnime> pointFadeAnime;
  ClassCardData cardData;
  int iMaxLvKiwami = 0, iMaxLvSuperEvo = 0;
  bool isMarkEnded = false;
};

class QuestResultKiwamiView : public Component {
 public:
  using ClassMusicData = QuestResultMusicData;

  Callback<> onEnded;

  ui::Node Layout();
  void SetUI(const ClassMusicData& data);
  void PLayAnimKiwami();
  void SkipAnim();
  void PlatFadeAnim();

 private:
  void EndAnimKiwami();

  std::vector<Ref<QuestResultCardListPrefab>> listCard;
  Ref<SceneObject> transGrid, objFixedDeckText;
  size_t iPlayingCardAnim = 0;
};

}  // namespace Lumo
