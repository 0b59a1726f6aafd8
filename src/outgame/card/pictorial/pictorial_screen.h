// The card encyclopedia: every awakening stage of every card, in the order of the awakening table. Owned stages show
// their picture and open the detail popup; the stage after an owned one is greyed; the rest are question marks.
// Opening the screen asks the server for the encyclopedia missions that the collection has achieved.
#pragma once

#include <map>

#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/list/card_multi_filter_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class LongTapView;
class PictorialBaseListController;
class PictorialView;
class RangeCoordinatedImageLoaderHelper;

class PictorialListPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    PictorialDisplayStatus displayStatus = PictorialDisplayStatus::Question;
    bool isCanClick = false;
  };

  Ref<PictorialView> view;

  ui::Node Layout();
  void SetUI(const ClassData& record);
  void SetUISort();
  const ClassData& GetData() const { return classData; }
  Ref<CardIconBaseView> Icon() const { return cardBase; }

 private:
  void OnFrame() override;
  void OpenDetail();

  Ref<SceneObject> transCover, objQuestion;
  Ref<UiText> textNo;
  Ref<LongTapView> longtap;
  Ref<CardIconBaseView> cardBase;
  ClassData classData;
};

class PictorialView : public Component {
 public:
  Ref<PictorialBaseListController> controller;

  ui::Node Layout();
  void SetUINum(int count, int max);
  void LongtapIcon(const Ref<PictorialListPrefab>& icon);

 private:
  Ref<UiText> textNum;
};

class PictorialBaseListController : public CardBaseListController {
 public:
  static constexpr int numLoadInitially = 50;
  static constexpr int numLoadToward = 50;

  ui::Node Layout();
  void Initialize() override;
  Cards CreateDataList() override;
  void RemakeCardIconList() override;
  void OnScrollUp(const Ref<SceneObject>& obj, const Card& model) override;
  void OnScrollDown(const Ref<SceneObject>& obj, const Card& model) override;
  void CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int iNum, bool reset) override;
  Cards execSortAndFilter(const Cards& detailDataList) override;
  void PopupOpenSort() override;

  void LongtapIcon(const Ref<PictorialListPrefab>& icon);
  void OnClickRareBreak();

 private:
  Routine FillCells();
  PictorialListPrefab::ClassData Record(const Card& card) const;
  void QueueIcons(int from, int to);

  Ref<PictorialView> view;
  Ref<RangeCoordinatedImageLoaderHelper> imageLoader;
  int picCount = 0;
  int allCardCount = 0;
  std::map<int, PictorialDisplayStatus> pictorialDisplayStatusList;
  Cards pictorialCardList;
};

class PictorialCellGenerateController : public BaseController, public ICardFilterInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void ExecCardFilter() override { controller->ExecFilter(); }
  int GetCardFilterCount() override { return controller->GetCardModelCount(); }

 private:
  Routine Missions();

  Ref<PictorialBaseListController> controller;
};

}  // namespace Lumo
