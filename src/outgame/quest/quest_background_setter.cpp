#include "outgame/quest/quest_background_setter.h"

#include "base/seq.h"
#include "core/debug.h"
#include "data/save/temp_data_manager.h"

namespace Lumo {

void QuestBackgroundSetter::Initialize(const Shared<BaseInitialData>& data) {
  const auto quest = data.As<QuestTransitionData>();
  int questType = quest ? quest->QuestType : TempDataManager::Instance()->SelectQuestType;
  if (QuestCommonConst::IsSpQuest(questType)) questType = Kind::TYPE_SPECIAL;
  const int index =
      seq::FindIndex(questBgSettings, [&](const Setting& setting) { return setting.questType == questType; });
  if (index < 0) return Debug::LogError(Format("QuestType=>{0} に該当する背景設定がありません", questType));
  CurrentSetting = questBgSettings[index];
}

}  // namespace Lumo
