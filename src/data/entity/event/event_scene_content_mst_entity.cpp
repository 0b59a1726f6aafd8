#include "data/entity/event/event_scene_content_mst_entity.h"

#include "base/seq.h"
#include "core/constants/quest_common_const.h"
#include "core/debug.h"
#include "data/entity/quest/menu_restriction_entity.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "outgame/quest/quest_scene_base_logic.h"
#include "outgame/quest/quest_transition_data.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

namespace {

constexpr int MainBattle = static_cast<int>(QuestCommonConst::QuestType::MAIN);
constexpr int EventBattle = static_cast<int>(QuestCommonConst::QuestType::EVENT);
constexpr int MainStory = static_cast<int>(QuestCommonConst::QuestType::MAIN_STORY);
constexpr int EventStory = static_cast<int>(QuestCommonConst::QuestType::EVENT_STORY);
constexpr int NormalDifficulty = static_cast<int>(QuestCommonConst::Difficulty::Normal);

template <class Data>
Shared<BaseInitialData> QuestTarget(int questType, int questMstId) {
  const auto data = MakeShared<Data>();
  data->QuestType = questType;
  data->QuestMstId = questMstId;
  return data;
}

void LeadTo(EventSceneContentMstEntity::ContentTransitionData& lock,
            const Shared<QuestTransitionLogic::TransitionData>& jump) {
  if (!jump) return;
  lock.SceneName = jump->SceneName;
  lock.InitData = jump->InitData;
}

}  // namespace

EventSceneContentMstEntity::EventSceneContentMstEntity(const Shared<EventSceneContentMstRecord>& record)
    : ContentId(record->contentId),
      ContentCodeId(record->contentCodeId),
      ContentMstId(record->contentMstId),
      ContentSceneCode(ToSceneCode(record->contentCodeId)) {}

EventSceneContentMstEntity::SceneCode EventSceneContentMstEntity::ToSceneCode(int contentCodeId) {
  const auto code = static_cast<SceneCode>(contentCodeId);
  if (seq::Contains(EnumValues<SceneCode>(), code)) return code;
  Debug::LogErrorFormat("ContentCodeId: {0} からSceneCodeへの変換に失敗しました", contentCodeId);
  return SceneCode::None;
}

bool EventSceneContentMstEntity::IsBattleQuestContent() const {
  return ContentSceneCode >= SceneCode::BattleMain && ContentSceneCode <= SceneCode::BattleTrainingSceneList;
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::GetContentTransitionData() const {
  switch (ContentSceneCode) {
    case SceneCode::Story:
      return To(SceneName::StoryTop, MakeShared<QuestTransitionData>());
    case SceneCode::Battle:
      return To(SceneName::QuestTop, MakeShared<QuestTransitionData>());
    case SceneCode::StoryMain:
      return CreateDataToChapterList(SceneName::StoryChapterList, MainStory);
    case SceneCode::StoryEvent:
      return CreateDataToChapterList(SceneName::StoryChapterList, EventStory);
    case SceneCode::StoryMainSceneList:
      return CreateDataToStorySceneList(MainStory);
    case SceneCode::StoryEventSceneList:
      return CreateDataToStorySceneList(EventStory);
    case SceneCode::BattleMain:
      return CreateDataToChapterList(SceneName::QuestChapterList, MainBattle);
    case SceneCode::BattleEvent:
      return CreateDataToChapterList(SceneName::QuestChapterList, EventBattle);
    case SceneCode::BattleMainSceneList:
      return CreateDataToBattleSceneList(MainBattle);
    case SceneCode::BattleEventSceneList:
      return CreateDataToBattleSceneList(EventBattle);
    case SceneCode::Guild:
      return CreateDataToMenu(SceneName::GuildTop, MenuRestrictionType::GuildMenuTop);
    case SceneCode::QuestBoard:
      return CreateDataToMenu(SceneName::QuestBoard, MenuRestrictionType::GuildQuestBoard);
    case SceneCode::RaidBattle:
      return CreateDataToMenu(SceneName::RaidTop, MenuRestrictionType::GuildRaidQuest);
    case SceneCode::Labyrinth:
      return CreateDataToMenu(SceneName::WorldBossTop, MenuRestrictionType::GuildWorldBoss);
    case SceneCode::ArenaBattle:
      return CreateDataToMenu(SceneName::PvpSelect, MenuRestrictionType::GuildArena);
    default:
      Debug::LogErrorFormat("SceneCode:{0}({1}) への遷移は未実装です", ContentSceneCode,
                            static_cast<int>(ContentSceneCode));
      return nullptr;
  }
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::To(const std::string& sceneName,
                                                                      const Shared<BaseInitialData>& initData) const {
  return MakeShared<ContentTransitionData>(ContentId, sceneName, initData, nullptr);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::Locked(
    const ContentOpenRequirement& requirement) const {
  return MakeShared<ContentTransitionData>(ContentId, "", nullptr, MakeShared<ContentOpenRequirement>(requirement));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToChapterList(const std::string& sceneName,
                                                                                           int questType) const {
  return To(sceneName, QuestTarget<QuestChapterTransitionData>(questType, ContentMstId));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToSceneList(const std::string& sceneName,
                                                                                         int questType) const {
  const Transition lock = QuestLock(ContentMstId);
  return lock ? lock : To(sceneName, QuestTarget<QuestSceneTransitionData>(questType, ContentMstId));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToStorySceneList(int questType) const {
  return ContentMstId < 1 ? CreateDataToChapterList(SceneName::StoryChapterList, questType)
                          : CreateDataToSceneList(SceneName::StorySceneList, questType);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToBattleSceneList(int questType) const {
  return ContentMstId < 1 ? CreateDataToChapterList(SceneName::QuestChapterList, questType)
                          : CreateDataToSceneList(SceneName::QuestSceneList, questType);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToMenu(
    const std::string& sceneName, MenuRestrictionType menuType) const {
  const Transition lock = MenuLock(menuType);
  return lock ? lock : To(sceneName);
}

// An open quest is locked while its first scene waits for an earlier one.
EventSceneContentMstEntity::Transition EventSceneContentMstEntity::QuestLock(int questMstId) const {
  const auto quests = QuestMstModelRepository::Instance();
  const auto row = quests->GetByMstId(questMstId);
  if (!row) Debug::LogErrorFormat("指定された QuestMstId:{0} が見つかりませんでした", questMstId);
  const QuestMasterEntity quest =
      row ? QuestMasterEntity(row, QuestCommonConst::IsStoryQuestType(row->questType) ? 0 : NormalDifficulty)
          : QuestMasterEntity();
  if (!quest.IsOpen()) return Locked({"開催期間外です", "OK", false});

  const auto first = seq::FirstOrDefault(quest.SceneMstList());
  if (!first) return nullptr;
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(first->questSceneMstId);
  const auto blocker = seq::FirstOrDefault(QuestSceneBaseLogic::GetNoneClearedPrevQuests(first, progress));
  if (!blocker) return nullptr;

  const auto blockerQuest = quests->GetByMstId(blocker->questMstId);
  const bool isStory = blockerQuest && QuestCommonConst::IsStoryQuestType(blockerQuest->questType);
  const Transition lock = Locked({MenuRestrictionEntity::DescribeRequirement(blocker),
                                  isStory ? "ストーリーへ" : "バトルへ", blockerQuest != nullptr});
  if (blockerQuest)
    LeadTo(*lock, QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(blocker, blockerQuest));
  return lock;
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::MenuLock(MenuRestrictionType menuType) const {
  const MenuRestrictionEntity menu(menuType);
  if (!menu.IsRestrictionMenu()) return nullptr;
  const bool canJump = !menu.IsUnimplementedRequirementTarget();
  const Transition lock = Locked({menu.GetRequirementMessage(), menu.GetJumpButtonText(), canJump});
  if (canJump) LeadTo(*lock, menu.CreateRequirementTransitionData());
  return lock;
}

}  // namespace Lumo
