// The scene "QuestSelect": one tile for each kind of quest.
#pragma once

#include "core/constants/quest_common_const.h"
#include "data/entity/scene_code.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class MenuRestrictionController;
class TutorialController;
struct UserTutorialDataRecord;

// One tile. It decides nothing itself: SetUI gives it its state, and a tap hands that state back
// to the owner, for a locked tile too.
class QuestSelectPrefab : public Component {
 public:
  struct QuestSelectData {
    // A QuestType as an int, cast back where the kind is needed.
    int iQuestType = 0;
    // The count badge is hidden below 1.
    int iNewCount = 0;
    bool isNew = false, isLock = false, isCampaign = false, isQuizQuest = false;
  };

  ui::Node Layout();
  // The tile with its look.
  static ui::Node Of(std::string title, std::string explanation, std::string place);
  // Keeps its own copy of the data, so the caller's may go out of scope.
  void SetUI(const QuestSelectData& data, Callback<void(const QuestSelectData&)> onClick);
  const QuestSelectData& GetData() const { return selectData; }

 private:
  // Needs SetUI to have run, as onClicked is empty until then.
  void OnClick() { onClicked(selectData); }

  Ref<UiImage> imageIcon;
  Ref<UiText> textTitle, textExplanation, textQuestCount;
  Ref<SceneObject> objNew, objBadgeBlock, objLockBlock, objApEventBlock, objCampaingBadge, objQuizQuestBadge;
  Callback<void(const QuestSelectData&)> onClicked;
  QuestSelectData selectData;
  std::string picturePath;
};

class QuestSelectView : public Component {
 public:
  Ref<QuestSelectPrefab> objMainQuest, objEventQuest, objSideQuest, objQvQuest, objTrainingQuest;

  ui::Node Layout();
};

class QuestSelectController : public BaseController {
 public:
  using QuestSelectData = QuestSelectPrefab::QuestSelectData;

  Ref<QuestSelectView> selectView;
  // Set from the transition data in Initialize, and passed on to the chapter list.
  bool IsRemain = false;
  bool IsStepTutorial = false;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Loads this screen's background and character while the screen that leads here is still up.
  static void LoadBackgroundsAhead();

 private:
  using Kind = QuestCommonConst::QuestType;
  // The one chapter that can light the quiz badge, and only while HasPlaysLeft holds for it.
  static constexpr int QuizQuestMstId = 1004;
  static constexpr const char* kBackground = "bg_meadow";
  static constexpr SceneCode kFeatured = SceneCode::Battle;

  void SetHeader();
  void SetUI();
  // Reads IsRemain and userTutorialData, so both must be set first.
  QuestSelectData MakeSelectData(Kind enumQuestType) const;
  bool IsUnlocked(Kind kind) const;
  void OnClickQuestSelect(const QuestSelectData& data);
  void OpenPopupLockQuest(const QuestSelectData& data) const;

  Ref<TutorialController> tutorial;
  Ref<MenuRestrictionController> menuRestriction;
  // Read once in Initialize; the locks and the popup that explains them go by the same record.
  Shared<UserTutorialDataRecord> userTutorialData;
};

}  // namespace Lumo
