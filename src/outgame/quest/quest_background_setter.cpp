#include "outgame/quest/quest_background_setter.h"

#include "base/seq.h"
#include "core/debug.h"
#include "data/entity/quest/quest_query.h"
#include "data/save/temp_data_manager.h"
#include "screen/transition/quest_result_transition_data.h"

namespace Lumo {
namespace {

// A chapter's picture is named chapter_PLACE, and the place's background bg_PLACE.
std::string ChapterPlace(int questMstId) {
  const auto chapter = QuestQuery::Chapter(questMstId);
  constexpr std::string_view kChapter = "chapter_";
  if (!chapter || !chapter->imageName.starts_with(kChapter)) return "";
  return "bg_" + chapter->imageName.substr(kChapter.size());
}

// Where the stage of the last battle was fought.
std::string StagePlace() {
  const Ref<TempDataManager> temp = TempDataManager::Instance();
  const auto part = QuestQuery::Part(temp->SelectQuestSceneMstId, temp->SelectQuestPartNum);
  return part ? part->battleBackgroundImg : "";
}

// A stage list shows its chapter's place and a result the stage's; the chapters show their kind's.
std::string OwnPlace(const Shared<BaseInitialData>& data) {
  if (const auto stages = data.As<QuestSceneTransitionData>()) return ChapterPlace(stages->QuestMstId);
  if (data.As<QuestResultTransitionData>()) return StagePlace();
  return "";
}

}  // namespace

void QuestBackgroundSetter::Initialize(const Shared<BaseInitialData>& data) {
  const auto quest = data.As<QuestTransitionData>();
  int questType = quest ? quest->QuestType : TempDataManager::Instance()->SelectQuestType;
  if (QuestCommonConst::IsSpQuest(questType)) questType = Kind::TYPE_SPECIAL;
  const int index =
      seq::FindIndex(questBgSettings, [&](const Setting& setting) { return setting.questType == questType; });
  if (index < 0) return Debug::LogError(Format("QuestType=>{0} に該当する背景設定がありません", questType));
  CurrentSetting = questBgSettings[index];
  if (const std::string place = OwnPlace(data); !place.empty()) CurrentSetting = BaseSetting::Of(place);
}

}  // namespace Lumo
