/*
 * Fills a browser with three levels: a quest type gives its open chapters, a chapter its stages,
 * and a stage its parts with enemies and drops. Each choice empties the list below it and fills it
 * again from the master data. The tap handlers built here carry the chosen record along, so no
 * current selection is kept in the controller.
 */
#include "outgame/quest/debug/debug_quest_list_controller.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_base_logic.h"
#include "data/master/quest_part_repositories.h"
#include "data/master/quest_repositories.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/quest_screen.h"
#include "screen/item/item_icon_generator.h"
#include "screen/show_picture.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

void DebugQuestListController::Initialize(const Shared<BaseInitialData>&) {
  QuestScreen::SetHeader("クエストデータ一覧", "クエストのマスターデータを確認できます。");
  // Starts with the main type, the same one whose tab Layout turns on. The routine may still be
  // waiting for the account when the page opens, so the lists can fill later.
  StartRoutine(MakeChapterList(QuestTransitionData::TYPE_MAIN));
  SceneOpenAnim();
}

Routine DebugQuestListController::MakeChapterList(int questType) {
  QuestScreen::SetSpinner(true);
  // The wait comes before the lists are touched, so after a change of tab the old entries stay
  // until the account is ready.
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  QuestScreen::SetSpinner(false);
  // The stages go too, since they belong to a chapter of the type being left. The parts are
  // replaced when a stage is next chosen.
  for (const auto& list : {transChapters, transScenes}) list->DestroyChildren();
  for (const auto& chapter : QuestMstModelRepository::Instance()->GetListByQuestType(questType)) {
    if (!QuestMasterEntity(chapter).IsOpen()) continue;
    std::string requirement = "----";
    // A previous chapter id below 1 means that there is no condition, and the text stays at the
    // dashes.
    if (chapter->prevQuestMstId >= 1) {
      const auto previous = QuestQuery::Chapter(chapter->prevQuestMstId);
      if (!previous) {
        Debug::LogError(Format("[Mstエラー]QuestMstModel::データが存在しません。{0}", chapter->prevQuestMstId));
        // Ends the whole routine, not just this entry: chapters already added stay, and those
        // after it are not listed.
        co_return;
      }
      requirement = Format("{0}をクリア", previous->name);
    }
    // The handler captures its own copies of chapter and requirement, because the loop's variables
    // are gone by the time of a tap.
    AddItem(transChapters, strSceneImagePath + ToText(chapter->questMstId) + ".png", chapter->name,
            Guard([this, chapter, requirement] { OnClickChapter(*chapter, requirement); }));
  }
}

void DebugQuestListController::OnClickChapter(const QuestMstRecord& chapter, const std::string& openRequirement) {
  // The placeholder {0} is used twice: the third line joins the folder in {2} with the id, so
  // chapter 12 shows Asset/Image/Quest/Chapter/12.png, the path that its list entry loads.
  textChapterInfo->SetText(
      Format("questMstId: {0}\n{1}\n{2}{0}.png\ntype: {3}  sortNum: {4}\n開放条件: {5}\nイベントアイテム: {6}",
             chapter.questMstId, chapter.name, strSceneImagePath, chapter.questType, chapter.sortNum, openRequirement,
             chapter.eventItemMstIds));
  MakeScneneList(chapter);
}

// One-part stages, which are the only kind that the stage list offers.
void DebugQuestListController::MakeScneneList(const QuestMstRecord& chapter) {
  transScenes->DestroyChildren();
  for (const auto& stage : QuestSceneBaseLogic(chapter.questMstId).GetSceneMstList(0)) {
    AddItem(transScenes, CommonConst::GetThumbnailQuestSceneImagePath(stage->questSceneMstId), stage->name,
            Guard([this, stage] { OnClickScene(*stage); }));
  }
}

void DebugQuestListController::OnClickScene(const QuestSceneMstRecord& stage) {
  const int id = stage.questSceneMstId;
  const std::string picture = CommonConst::GetThumbnailQuestSceneDetailImagePath(stage.imageDetailName);
  ShowPicture(imageScene, picture);
  // The text is joined from several Format calls, and each counts its placeholders from {0} again.
  // A new field needs its number only within its own call.
  textSceneInfo->SetText(
      Format("questSceneMstId: {0}  questMstId: {1}\n{2}\n{3}\n{4}\n{5}\n", id, stage.questMstId, stage.name,
             stage.summaryText, CommonConst::GetThumbnailQuestSceneImagePath(id), picture) +
      Format("type: {0}  sortNum: {1}  filter: {2}  appearanceType: {3}\n", stage.type, stage.sortNum, stage.filter,
             stage.appearanceType) +
      Format("prevQuestSceneMstId: {0}  releaseSerial: {1}\n", stage.prevQuestSceneMstId, stage.releaseSerial) +
      Format("presentType: {0}  objectId: {1}  num: {2}", stage.presentType, stage.objectId, stage.num));

  transParts->DestroyChildren();
  // The number of part records serves as the highest part number, so parts are taken to run from 1
  // without gaps: three records give parts 1, 2 and 3.
  const int iPartNumMax = seq::Size(QuestPartMstModelRepository::Instance()->GetByQuestSceneMstId(id));
  for (int partNum = 1; partNum <= iPartNumMax; ++partNum) {
    const auto [enemies, drops] = AddPart("進捗\n" + ToText(partNum));
    for (const auto& enemy : QuestQuery::Enemies(id, partNum))
      EnemyIconGenerator::GenerateEnemy(enemies, enemy->enemyMstId, enemy->iconName);
    for (const QuestDropItem& drop : QuestQuery::Drops(id, partNum)) {
      // The amount passed is only a filler 0, as the number is turned off below. Both flags have
      // to be set before the icon is generated from this data.
      const auto data = ItemIconData::Of(EnumName(drop.presentType), drop.objectId, 0);
      data->isLongTap = false;
      data->isDisableNum = true;
      ItemIconGenerator::GenerateGeneralIcon(drops, data);
    }
  }
}

}  // namespace Lumo
