// One chapter of a carousel. It shrinks and dims with its distance from the centre.
#pragma once

#include <string>
#include <vector>

#include "core/constants/quest_common_const.h"
#include "engine/ui/node.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "screen/widget/element.h"

namespace Lumo {

class QuestChapterView;
class QuestUnlockAnimator;

struct QuestChapterData {
  int iQuestMstId = 0;
  int iQuestType = 0;  // of the screen: 4 for every special chapter
  int questType = 0;   // a special chapter's own
  std::string strName;
  std::string strSpriteName;
  std::string strOpenRequirement;
  int iRequirementSceneMstId = 0;  // what the guide explains while it is locked
  DateTime dateTimeOpen, dateTimeClose;
  bool isOpen = true;  // which of the two lists holds it
  bool isLock = false, isOpenButton = false, isNew = false, isClear = false, isRemain = false;
  bool isLockCountDown = false;  // shows a countdown or the plays left
  std::vector<QuestCampaignData> campaignList;
  bool isLimitQuestPlay = false;  // userLimitQuestClearCount counts
  int userLimitQuestClearCount = 0;
  int baseLimitClearCount = 0;

  bool IsLimitQuest() const { return QuestCommonConst::IsLimitQuest(questType); }
};

class QuestChapterListPrefab : public Element {
 public:
  using QuestChapterData = Lumo::QuestChapterData;

  Ref<QuestChapterView> listview;
  Ref<SceneObject> transCenterTarget;
  bool IsCenter = false;

  ui::Node Layout();
  void SetUI(const QuestChapterData& data);
  void LoadImageLoader();
  // Once a frame. `order` is its place in the drawing order unless it is the centred one.
  void UpdateScrollFactor(int order);
  Routine PlayUnlockAnimation();

  void SetActiveLock(bool isLock);
  void SetActiveOpenButton(bool isActive) { objOpenButton->SetActive(isActive); }
  const QuestChapterData& GetData() const { return chapterData; }
  Ref<SceneObject> GetFocusTarget() const { return rectScale; }

 private:
  // Distances are in half rows.
  static constexpr float centerDistance = 1, fScaleSide = 2, fadeFactor = 2, fScaleMax = 1, fScaleMin = 0.72f;
  static constexpr Color fadeColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr int sortingOrderFrontmost = 50;

  void OnFrame() override;
  void CountDown(const Ref<UiText>& text, const char* pattern, DateTime until);
  void SetUICampaign(std::vector<QuestCampaignData> campaigns);
  void UpdateScrollPositionEffect(float distance);
  bool IsDailyWithRequirement() const;
  void OnClick();
  void OnClickOpen();

  QuestChapterData chapterData;
  Ref<SceneObject> rectScale, transCampaignObj;
  Ref<UiImage> imageIcon;
  Ref<UiText> textChapterTitle, textOpenRequirement, textOpenTime, textCloseTime;
  Ref<SceneObject> objNew, objClear, objLock, objLockIconClose, objLockIconOpen, objOpenButton, objOpenRequirement,
      objOpenBlock, objCloseBlock;
  Ref<QuestUnlockAnimator> unlockAnimator;
};

}  // namespace Lumo
