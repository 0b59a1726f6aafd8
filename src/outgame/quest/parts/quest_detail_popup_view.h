// The stage details that the helper and party screens open: cost, level, waves, drops and enemies.
#pragma once

#include <string>
#include <vector>

#include "outgame/quest/parts/quest_info_rows.h"

namespace Lumo {

class QuestDetailPopupView : public Component {
 public:
  struct ClassData {
    std::string strQuestName;  // for the opener to use as the title
    int iAp = 0, iLv = 0, iWave = 0;
    std::vector<QuestSceneInfoItemListPrefab::ClassItemData> listItemData;
    std::vector<QuestSceneInfoEnemyListPrefab::ClassEnemyData> listEnemyData;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void LoadImageLoader() { rows->LoadImageLoader(); }
  // As a normal popup, titled with the stage's name.
  void Open();

  ClassData viewData;

 private:
  Ref<UiText> textAp, textLv, textWave;
  Ref<QuestDropAndEnemyView> rows;
};

struct QuestStageDetailLogic {
  static QuestDetailPopupView::ClassData GetQuestDetailPopupData(int questSceneMstId, int partNum, int questMstId);
};

}  // namespace Lumo
