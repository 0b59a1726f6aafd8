// The scene "PresentBox": rewards that wait to be taken, page by page, in the ordinary box and in the box of what
// premium stones bought, and the list of those already taken. One present or up to 100 are received at once.
#pragma once

#include <string>
#include <vector>

#include "data/entity/scene_code.h"
#include "outgame/present/present_element_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class PresentView;
class TutorialController;
struct PresentDataRecord;
struct PresentReceiveDataRes;
template <class T>
class LocalSaveData;
struct PresentSortOption;

class PresentController : public BaseController {
 public:
  enum class SortType { New, Old };
  enum class ListType { Present, History };
  enum class BoxType { Present = 1, Gacha = 2 };
  enum class RecieveType { All, ExceptCard };
  static constexpr int NUM_PRESENT_DATA_PER_PAGE = 100;
  static constexpr const char* kBackground = "bg_town";
  static constexpr SceneCode kFeatured = SceneCode::PresentBox;
  // Loads this screen's background and character while the screen that leads here is still up.
  static void LoadBackgroundsAhead();
  using Row = PresentElementView::ClassPresentElementData;
  using HistoryRow = PresentHistoryElementView::ClassPresentElementData;
  using RecieveData = PresentElementView::ClassRecieveData;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickChangeSortType();
  void OnChangeListBtn();
  void OnChangeBoxTypeBtn(int box);
  void SetPresentRecieve(RecieveType type, const std::string& message);
  void TapRecieveButton(const std::vector<int64_t>& ids);
  void SaveRecievePresent(const RecieveData& row);
  // With ids, the row received singly leaves the list; without, the list loads from the first page.
  void ReloadAndSetUI(const std::vector<int64_t>* ids);
  void OnPresentScrollUp(const Row& row);
  void OnHistoryScrollUp(const HistoryRow& row);

  const std::vector<int64_t>& PresentDataAllId() const { return presentDataAllId; }
  const std::vector<int64_t>& PresentDataExceptCardId() const { return presentDataExceptCardId; }

 private:
  void selectSortType(std::optional<SortType> type);
  void SetHeader() const;
  void LoadShownList();
  Routine LoadPresentList();
  Routine LoadHistory();
  void RequestPresentPage(int page);
  void OnPresentPage(const SharedList<PresentDataRecord>& records);
  void RequestHistoryPage(int page);
  void presentRecieveList();
  void BuildRows();
  void OnBulkReceived(const PresentReceiveDataRes& res, int sent);
  void OnSingleReceived(const PresentReceiveDataRes& res);
  void OpenSingleResult();
  // Stores what a receive brought, then runs `openPop`, after any new-card presentation.
  void savePresent(const PresentReceiveDataRes& res, Callback<> openPop);
  void OnError();

  Ref<PresentView> view;
  Ref<TutorialController> tutorial;
  std::optional<SortType> sortType;
  ListType listType = ListType::Present;
  BoxType boxType = BoxType::Present;
  BoxType selectedBoxType = BoxType::Present;
  std::string sortingId;
  std::vector<Shared<PresentDataRecord>> reloadPresentList;
  std::vector<Row> listPresentData;
  std::vector<HistoryRow> listHistoryData;
  int totalPresentDataNum = 0, totalHistoryDataNum = 0;
  int iPage = 0, iReceiveNum = 0;
  bool isPageRequested = false;
  std::vector<int64_t> presentDataAllId, presentDataExceptCardId, presentDataIds;
  bool isGetNewCard = false;
  std::string itemListText;
  std::vector<std::string> missionTitleList, missionTitle;
  RecieveData popIndividualData;
};

}  // namespace Lumo
