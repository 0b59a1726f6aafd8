// The screen "TreasureBox": one door at a time of a treasure-box schedule, broken with hammers. It asks the server
// for the player's boxes, plays the door presentation, reports every blow, stores and lists the rewards of a broken
// door, and then stands the schedule's next door up.
#pragma once

#include <map>
#include <vector>

#include "api/records/treasure_box_records.h"
#include "outgame/gacha/gacha_result_view.h"
#include "presentation/treasure_box/tettsui_parameters.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CardIconBaseView;
class TreasureBoxController;
class TreasureBoxMovieView;
class TreasureBoxUIView;
class UiGroup;
struct TreasureBoxTransitionData;

class TreasureBoxResultView : public Component {
 public:
  ui::Node Layout();
  void SetUIList(const std::vector<GachaResultCardPrefab::ClassData>& cardDataList, const TreasureBoxPlayRes& result,
                 TettsuiMovieFinalParameters::TreasureBoxStyleType treasureBoxStyleType, int scheduleMstId);
  void OnClickOk();
  void GoNextStage();
  void LongtapIcon(const Ref<CardIconBaseView>& icon);
  const Ref<SceneObject>& ObjFadeOutAnimation() const { return objFadeOutAnimation; }

  Ref<TreasureBoxController> controller;

 protected:
  void OnEnable() override;

 private:
  // A place in the list for one reward, its name under it; what it answers holds the reward's icon, an item's drawn
  // as large as a card's.
  Ref<SceneObject> AddEntry(const std::string& name, bool isItem);

  int treasureBoxScheduleMstId = 0;
  Ref<SceneObject> rectListContainer, objCardOverflowText, objFadeInAnimation, objFadeOutAnimation;
};

class TreasureBoxController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& initData) override;
  void StartTreasureBox(int scheduleMstId);
  Routine StartTreasureBoxAsync(int scheduleMstId);
  Routine GetTreasureBoxPlayData(Shared<TettsuiCheckPointParameters> parameters, int totalDamage);
  static bool saveTreasureBoxResult(const Shared<TreasureBoxPlayRes>& result, const std::map<int, int>& consumeItemDic,
                                    const Callback<void(const Shared<CardDataRecord>&)>& onSavedNotOwnedCard);
  Routine SetResultUI(TettsuiMovieFinalParameters::TreasureBoxStyleType treasureBoxStyleType);
  void OnClickBackButton();
  bool ExecBeforeChangeView() override;
  void OnPressResultCardIcon(const Ref<CardIconBaseView>& icon);
  void OnClickDetailTreasureBox(const std::string& url);
  static void removeGachaVoiceCueSheet();
  bool IsSavingPlayData() const { return isSavingPlayData; }

 private:
  Routine SetUp();
  Routine Leave();
  // No door can stand: the screen comes back so that back leaves it.
  void ShowNoTreasureBox();
  void RestartBox();

  Ref<TreasureBoxMovieView> treasureBoxMovieView;
  Ref<TreasureBoxUIView> treasureBoxUIView;
  Ref<TreasureBoxResultView> treasureBoxResultView;
  Shared<TreasureBoxTransitionData> data;
  Shared<TreasureBoxPlayRes> playRes;
  bool isSavingPlayData = false;
  RoutineHandle startSet;
};

}  // namespace Lumo
