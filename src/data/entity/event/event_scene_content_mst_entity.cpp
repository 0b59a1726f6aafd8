/*
 * Turns one content row of an event page into the transition behind its button. The scene code,
 * checked once at construction, selects a builder in GetContentTransitionData. Story top, battle
 * top and the chapter lists open without a check, while scene lists pass through IsOpenQuestMst
 * and the menu screens through IsMenuRestriction. When the way is barred, those two hand back a
 * locked transition, which may also carry a jump towards whatever blocks the content. The
 * transition is built anew on each call, so its lock follows the state at that moment.
 */
#include "data/entity/event/event_scene_content_mst_entity.h"

#include "base/seq.h"
#include "core/constants/quest_common_const.h"
#include "core/debug.h"
#include "data/entity/quest/menu_restriction_entity.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_scene_base_logic.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "outgame/quest/quest_transition_logic.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace {

// The quest types are cast once here because the builders and the transition data carry them as
// plain ints.
constexpr int MainBattle = static_cast<int>(QuestCommonConst::QuestType::MAIN);
constexpr int EventBattle = static_cast<int>(QuestCommonConst::QuestType::EVENT);
constexpr int MainStory = static_cast<int>(QuestCommonConst::QuestType::MAIN_STORY);
constexpr int EventStory = static_cast<int>(QuestCommonConst::QuestType::EVENT_STORY);
constexpr int NormalDifficulty = static_cast<int>(QuestCommonConst::Difficulty::Normal);

// Data must derive from BaseInitialData and have QuestType and QuestMstId; the chapter and scene
// lists use different classes with these same two fields.
template <class Data>
Shared<BaseInitialData> QuestTarget(int questType, int questMstId) {
  const auto data = MakeShared<Data>();
  data->QuestType = questType;
  data->QuestMstId = questMstId;
  return data;
}

// Adds a destination to an existing lock without unlocking it, since OpenRequirement stays set. A
// null jump leaves the empty scene name and null parameter from Locked.
void LeadTo(EventSceneContentMstEntity::ContentTransitionData& lock,
            const Shared<QuestTransitionLogic::TransitionData>& jump) {
  if (!jump) return;
  lock.SceneName = jump->SceneName;
  lock.InitData = jump->InitData;
}

}  // namespace

// The record must not be null. The scene code is derived from the record, not from the
// ContentCodeId member, so it does not depend on member order.
EventSceneContentMstEntity::EventSceneContentMstEntity(const Shared<EventSceneContentMstRecord>& record)
    : ContentId(record->contentId),
      ContentCodeId(record->contentCodeId),
      ContentMstId(record->contentMstId),
      ContentSceneCode(ToSceneCode(record->contentCodeId)) {}

// A cast accepts any int, so the value is looked up among the declared enumerators afterwards. An
// unknown code becomes None, which has no case in GetContentTransitionData and therefore yields
// null there.
EventSceneContentMstEntity::SceneCode EventSceneContentMstEntity::ToSceneCode(int contentCodeId) {
  const auto code = static_cast<SceneCode>(contentCodeId);
  if (seq::Contains(EnumValues<SceneCode>(), code)) return code;
  Debug::LogErrorFormat("ContentCodeId: {0} からSceneCodeへの変換に失敗しました", contentCodeId);
  return SceneCode::None;
}

// This is a range test on the enum's numeric values, so a code inserted between the two bounds
// counts as battle content too.
bool EventSceneContentMstEntity::IsBattleQuestContent() const {
  return ContentSceneCode >= SceneCode::BattleMain && ContentSceneCode <= SceneCode::BattleTrainingSceneList;
}

// Passing IsBattleQuestContent does not guarantee a transition: BattleTrainingSceneList is in that
// range but ends in the default branch, so the result must be checked for null.
EventSceneContentMstEntity::Transition EventSceneContentMstEntity::GetContentTransitionData() const {
  switch (ContentSceneCode) {
    case SceneCode::Story:
      return CreateDataToStoryTop();
    case SceneCode::Battle:
      return CreateDataToBattleTop();
    case SceneCode::StoryMain:
      return CreateDataToStoryChapterList(MainStory);
    case SceneCode::StoryEvent:
      return CreateDataToStoryChapterList(EventStory);
    case SceneCode::StoryMainSceneList:
      return CreateDataToStorySceneList(MainStory);
    case SceneCode::StoryEventSceneList:
      return CreateDataToStorySceneList(EventStory);
    case SceneCode::BattleMain:
      return CreateDataToBattleChapterList(MainBattle);
    case SceneCode::BattleEvent:
      return CreateDataToBattleChapterList(EventBattle);
    case SceneCode::BattleMainSceneList:
      return CreateDataToBattleSceneList(MainBattle);
    case SceneCode::BattleEventSceneList:
      return CreateDataToBattleSceneList(EventBattle);
    case SceneCode::Guild:
      return CreateDataToGuildTop();
    case SceneCode::QuestBoard:
      return CreateDataToQuestBoard();
    case SceneCode::RaidBattle:
      return CreateDataToRaid();
    case SceneCode::Labyrinth:
      return CreateDataToLabyrinth();
    case SceneCode::ArenaBattle:
      return CreateDataToArena();
    default:
      Debug::LogErrorFormat("SceneCode:{0}({1}) への遷移は未実装です", ContentSceneCode,
                            static_cast<int>(ContentSceneCode));
      return nullptr;
  }
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::To(const std::string& sceneName,
                                                                      const Shared<BaseInitialData>& initData) const {
  // The arguments fill the struct by position. The last one, the null requirement, is what makes
  // IsLock false.
  return MakeShared<ContentTransitionData>(ContentId, sceneName, initData, nullptr);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::Locked(
    const ContentOpenRequirement& requirement) const {
  // The requirement is copied into an object of its own, so callers can pass a temporary. The
  // destination starts empty and is filled by LeadTo if there is a jump.
  return MakeShared<ContentTransitionData>(ContentId, "", nullptr, MakeShared<ContentOpenRequirement>(requirement));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToStoryTop() const {
  return To(SceneName::StoryTop, MakeShared<QuestTransitionData>());
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToBattleTop() const {
  return To(SceneName::QuestTop, MakeShared<QuestTransitionData>());
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToGuildTop() const {
  return ToMenu(SceneName::GuildTop, MenuRestrictionType::GuildMenuTop);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToQuestBoard() const {
  return ToMenu(SceneName::QuestBoard, MenuRestrictionType::GuildQuestBoard);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToRaid() const {
  return ToMenu(SceneName::RaidTop, MenuRestrictionType::GuildRaidQuest);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToLabyrinth() const {
  return ToMenu(SceneName::WorldBossTop, MenuRestrictionType::GuildWorldBoss);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToArena() const {
  return ToMenu(SceneName::PvpSelect, MenuRestrictionType::GuildArena);
}

// The id is passed on unchecked, even below 1, and no lock is made here; only the scene lists test
// whether the quest is open.
EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToStoryChapterList(int questType) const {
  return To(SceneName::StoryChapterList, QuestTarget<QuestChapterTransitionData>(questType, ContentMstId));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToBattleChapterList(int questType) const {
  return To(SceneName::QuestChapterList, QuestTarget<QuestChapterTransitionData>(questType, ContentMstId));
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::ToSceneList(const std::string& sceneName,
                                                                               int questType) const {
  Transition lock;
  // The lock is read only after IsOpenQuestMst has returned false, and every false path there has
  // set it.
  return IsOpenQuestMst(ContentMstId, lock)
             ? To(sceneName, QuestTarget<QuestSceneTransitionData>(questType, ContentMstId))
             : lock;
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToStorySceneList(int questType) const {
  // An id below 1 names no quest, so it must not reach the lookup in IsOpenQuestMst. With id 0 the
  // chapter list opens; with id 12 quest 12 is checked and its scene list opens or is locked.
  return ContentMstId < 1 ? CreateDataToStoryChapterList(questType) : ToSceneList(SceneName::StorySceneList, questType);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::CreateDataToBattleSceneList(int questType) const {
  return ContentMstId < 1 ? CreateDataToBattleChapterList(questType)
                          : ToSceneList(SceneName::QuestSceneList, questType);
}

EventSceneContentMstEntity::Transition EventSceneContentMstEntity::ToMenu(const std::string& sceneName,
                                                                          MenuRestrictionType menuType) const {
  Transition lock;
  // IsMenuRestriction answers true when the menu is barred, the opposite sense of IsOpenQuestMst,
  // hence the swapped branches.
  return IsMenuRestriction(menuType, lock) ? lock : To(sceneName);
}

// An open quest is locked while its first scene waits for an earlier one.
bool EventSceneContentMstEntity::IsOpenQuestMst(int questMstId, Transition& lock) const {
  const auto quests = QuestMstModelRepository::Instance();
  const auto row = quests->GetByMstId(questMstId);
  // A missing row is logged but does not end the check: an empty QuestMasterEntity takes its place
  // and its IsOpen decides.
  if (!row) Debug::LogErrorFormat("指定された QuestMstId:{0} が見つかりませんでした", questMstId);
  // Story quests are built with difficulty 0, all others with Normal. The same entity answers the
  // period check and supplies the scene list below.
  const QuestMasterEntity quest =
      row ? QuestMasterEntity(row, QuestCommonConst::IsStoryQuestType(row->questType) ? 0 : NormalDifficulty)
          : QuestMasterEntity();
  if (!quest.IsOpen()) {
    // Outside the period there is nothing to clear first, so the popup has no jump button and
    // LeadTo is not called.
    lock = Locked({"開催期間外です", "OK", false});
    return false;
  }

  // Only the first scene is examined, so later scenes of the quest may still be waiting. A quest
  // without scenes has nothing to wait for and counts as open.
  const auto first = seq::FirstOrDefault(quest.SceneMstList());
  if (!first) return true;
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(first->questSceneMstId);
  // Just one blocker is reported. If two earlier scenes are uncleared, the message names the
  // first, and the second shows up once that one is cleared.
  const auto blocker = seq::FirstOrDefault(QuestSceneBaseLogic::GetNoneClearedPrevQuests(first, progress));
  if (!blocker) return true;

  // The blocker can belong to another quest than this content, so the button text follows the type
  // of its own quest.
  const auto blockerQuest = quests->GetByMstId(blocker->questMstId);
  const bool isStory = blockerQuest && QuestCommonConst::IsStoryQuestType(blockerQuest->questType);
  lock = Locked({MenuRestrictionEntity::DescribeRequirement(blocker), isStory ? "ストーリーへ" : "バトルへ",
                 blockerQuest != nullptr});
  // Locked has to run before this, because LeadTo writes into the object that lock points to.
  // Without a quest row there is no target, and the jump button was switched off above.
  if (blockerQuest)
    LeadTo(*lock, QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(blocker, blockerQuest));
  return false;
}

bool EventSceneContentMstEntity::IsMenuRestriction(MenuRestrictionType menuType, Transition& lock) const {
  const MenuRestrictionEntity menu(menuType);
  if (!menu.IsRestrictionMenu()) return false;
  // A requirement whose target screen is not implemented still locks the menu and shows its
  // message, but gets neither a jump button nor a destination.
  const bool canJump = !menu.IsUnimplementedRequirementTarget();
  lock = Locked({menu.GetRequirementMessage(), menu.GetJumpButtonText(), canJump});
  if (canJump) LeadTo(*lock, menu.CreateRequirementTransitionData());
  return true;
}

}  // namespace Lumo
