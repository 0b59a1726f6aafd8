// The scene "Mission": the player's missions by tab, with how many rewards each tab holds. Rewards are received one
// at a time or all of a tab at once; a row's other button goes where its mission is played.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "data/entity/scene_code.h"
#include "outgame/mission/mission_element_view.h"
#include "outgame/mission/mission_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class TutorialController;
struct MissionReceiveDataRes;
struct UserMissionDataRecord;
struct UserMissionDataRes;
struct UserTutorialDataRecord;

class MissionController : public BaseController {
 public:
  enum class MissionCategory { None, Normal, Challenge, TimeLimited, Quest, Grow, End };
  enum class LimitedType { None, Free, Event, Daily, Weekly, End };
  using ElementData = MissionElementView::ClassMissionElementData;
  using RecieveData = MissionElementView::ClassRecieveData;
  using Pair = std::pair<int, int>;
  static constexpr Pair PairOf(MissionCategory category, LimitedType type) {
    return {static_cast<int>(category), static_cast<int>(type)};
  }

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // The first tab for a link's parameter.
  static Pair FirstTab(const Shared<BaseInitialData>& data);
  // Loads this screen's background and character while the screen that leads here is still up.
  static void LoadBackgroundsAhead();
  static constexpr const char* kBackground = "bg_town";
  static constexpr SceneCode kFeatured = SceneCode::Mission;

  void MissionCategoryChange(int category, int type);
  void SetUI(bool isRecieve);
  void SaveRecievePresent(const RecieveData& data);
  void ReceiveAll(const std::vector<ElementData>& list);
  void ReloadAndSetUI();
  void ReloadAndSetUIAll(const std::vector<int64_t>& ids);
  void OpenReceiveAllPopup(const MissionReceiveDataRes& res, const std::vector<ElementData>& list);
  void ChangeScene(SceneCode sceneCode);

  const std::map<Pair, int>& CanReceiveCountDic() const { return canReceiveCountDic; }
  Pair SelectedPair() const { return {SelectedMissionCategory, SelectedLimitedType}; }

 private:
  Routine LoadTab(int category, int type);
  void OnListAnswered(const UserMissionDataRes& res);
  void BuildList();
  void OnReceived(const MissionReceiveDataRes& res);
  void OnReceivedAll(const MissionReceiveDataRes& res, const std::vector<ElementData>& sent);
  // Stores the rewards, and runs `openPop` once any new-card presentation has closed.
  void savePresent(const MissionReceiveDataRes& res, Callback<> openPop);
  void OnReceiveError();
  void OpenCardMax();
  void EnterWithScenario(const char* label, const std::string& target, int tutorialFlag);

  Ref<MissionView> missionView;
  Ref<TutorialController> tutorial;
  std::vector<Shared<UserMissionDataRecord>> userMissionDataRecord;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<ElementData> listData;
  std::map<Pair, int> canReceiveCountDic;
  bool isGetNewCard = false;
  RecieveData popData;
  int recieveMissionId = 0;
  int SelectedMissionCategory = 0;
  int SelectedLimitedType = 0;
  Shared<UserTutorialDataRecord> UserTutorialData;
  bool isListAnswered = false;
};

}  // namespace Lumo
