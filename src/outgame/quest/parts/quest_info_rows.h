// The icons and lines that describe a stage: its rewards and drops, its enemies and its missions.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "data/master/records/enemy.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"
#include "screen/transition/quest_items.h"

namespace Lumo {

class ItemCommonElementView;
class Tweener;

class QuestSceneInfoItemListPrefab : public Component {
 public:
  struct ClassItemData {
    PresentType presentType{};
    int iItemId = 0;
    int iNum = 0;
    EnumBadgeType badgetype = EnumBadgeType::Normal;
    bool isBonus = false;
    bool isClear = false;
    EnumQuestRewardLabelType labelType = EnumQuestRewardLabelType::None;
    std::string strName, strInfo;
    int iHave = 0;

    static ClassItemData Of(const QuestDropItem& drop);
  };

  ui::Node Layout();
  void SetUIData(const ClassItemData& data);
  void SetClearStampAnimation(bool isOn);
  void LoadImageLoader();
  const ClassItemData& GetData() const { return thisData; }

 private:
  void SetActiveLabel(EnumQuestRewardLabelType label);

  Ref<SceneObject> transCover, objDropUp, objBonus, objClearStamp;
  std::vector<Ref<SceneObject>> objRewardLabelList;  // by label type
  Ref<Tweener> clearStampPulse;
  Ref<ItemCommonElementView> itemView;
  ClassItemData thisData;
};

class EnemyIconBaseView : public Component {
 public:
  ui::Node Layout();
  void SetUI(int enemyMstId, const std::string& iconName);
  void SetRaidUI(const std::string& iconName, const std::string& attribute);
  Shared<Sprite> GetSprite() const { return imageEnemyIcon->GetSprite(); }

  // An attribute without a picture of its own gets the all-rounder's.
  static Shared<Sprite> AttributeSprite(int attribute);

 private:
  Ref<UiImage> imageEnemyIcon, imageAttributeIcon;
};

struct EnemyIconGenerator {
  static Ref<SceneObject> GenerateEnemy(const Ref<SceneObject>& parent, int enemyMstId, const std::string& iconName);
  static Ref<SceneObject> GenerateRaidEnemy(const Ref<SceneObject>& parent, const std::string& iconName,
                                            const std::string& attribute);
};

// A row that reports a long tap, and its end when the finger leaves.
class QuestSceneInfoListBase : public Component, public PressHandler, public HoverHandler {
 public:
  Event<bool, Vec3, const Ref<SceneObject>&> SetActiveListLongTap;

  void SetUIView() { isCheckTap = true; }
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent&) override { isTap = true; }
  void OnPointerExit(const PointerEvent& event) override;

 private:
  static constexpr float fLongTapTime = 0.3f, fLongTapMoveSpan = 24;

  void OnFrame() override;

  Vec2 v3TapStartPos;
  float fCounterTaping = 0;
  bool isTap = false;
  bool isCheckTap = false;
};

class QuestSceneInfoEnemyListPrefab : public QuestSceneInfoListBase {
 public:
  struct ClassEnemyData {
    std::string strName;  // of its tribe
    std::string strIconPath;
    int iElement = 0;
    int iEnemyMstId = 0;
    Shared<Sprite> spriteIcon;

    static ClassEnemyData Of(const Shared<EnemyMstRecord>& enemy);
  };

  ui::Node Layout();
  void SetUIData(const ClassEnemyData& data);
  const ClassEnemyData& GetData();

 private:
  Ref<SceneObject> objCover;
  Ref<EnemyIconBaseView> elementView;
  ClassEnemyData thisData;
};

// A stage's drops and enemies, each in a strip of its own. Holding an enemy shows a bubble with its tribe.
class QuestDropAndEnemyView : public Component {
 public:
  ui::Node Layout();
  void MakeItem(const std::vector<QuestSceneInfoItemListPrefab::ClassItemData>& drops);
  void MakeEnemy(const std::vector<QuestSceneInfoEnemyListPrefab::ClassEnemyData>& enemies);
  void LoadImageLoader();

 private:
  void setActiveListLongTap(bool isActiveOn, Vec3 v3Pos, const Ref<SceneObject>& obj);

  Ref<SceneObject> transGridItem, transGridEnemy, objMiniInfoBlock;
  Ref<class UiScroll> scrollItem, scrollEnemy;
  Ref<UiText> textMiniInfoEnemyName;
  Ref<UiImage> imageMiniInfoEnemy, imageMiniInfoEnemyAttribute;
  std::vector<Ref<QuestSceneInfoItemListPrefab>> listItemIcon;
};

// One mission of a stage: a star, lit once it is cleared, and its title.
class QuestSceneMissionItem : public Component {
 public:
  using ViewData = QuestMissionViewData;

  ui::Node Layout();
  // The star alone, in place of View<QuestSceneMissionItem>().
  static ui::Node StarOnly();
  // Fills as many of the lines as there are missions, and hides the others.
  static void Show(const std::vector<Ref<QuestSceneMissionItem>>& lines, const std::vector<ViewData>& missions);

  void SetUI(const ViewData& data);
  void SetClearMark(bool isClear);
  void SetTextDescription(const std::string& text) { textDescription->SetText(text); }

 private:
  Ref<SceneObject> imgClearOn, imgClearOff;
  Ref<UiText> textDescription;
};

}  // namespace Lumo
