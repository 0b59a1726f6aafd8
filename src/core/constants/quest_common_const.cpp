/*
 * Sorts quest type numbers into groups, links battle quests with their stories, and settles
 * difficulties, frame colours and two date and level checks. The group tests cast the number and
 * search either a list built here or the members of a narrower enum. The two conversions between
 * battle and story share one table of pairs. The beginner check reads the player repositories and
 * the day check the server's clock; the rest depends on arguments and constants.
 */
#include "core/constants/quest_common_const.h"

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/player/home_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

using QuestType = QuestCommonConst::QuestType;
using Difficulty = QuestCommonConst::Difficulty;
using Pair = QuestCommonConst::QuestTypePair::Value;
using enum QuestType;

// The number is cast without a check; one that has no member in E simply isn't found and gives
// false.
template <class E>
bool IsAmong(int questType, const std::vector<E>& group) {
  return seq::Contains(group, static_cast<E>(questType));
}

constexpr Pair MakePair(QuestType battle, QuestType story) {
  return {static_cast<int>(battle), static_cast<int>(story)};
}

}  // namespace

// A type appears at most once in each column, so the order of the pairs doesn't matter to the
// lookups.
const std::array<Pair, 4> QuestCommonConst::QuestTypePair::Pairs = {
    MakePair(MAIN, MAIN_STORY), MakePair(EVENT, EVENT_STORY), MakePair(QV, ORIGINAL_STORY),
    MakePair(SIDE, CHARACTER_STORY)};

// These are the story halves of the pairs and the next list holds the battle halves. A new pair
// has to go into both lists as well, or the group tests and the conversions would disagree.
std::vector<QuestType> QuestCommonConst::GetStoryQuestTypes() {
  return {MAIN_STORY, EVENT_STORY, ORIGINAL_STORY, CHARACTER_STORY};
}
std::vector<QuestType> QuestCommonConst::GetBattlePairStoryQuestTypes() { return {MAIN, SIDE, EVENT, QV}; }
std::vector<QuestType> QuestCommonConst::GetEventQuestTypes() { return {EVENT, EVENT_STORY}; }
// LIMIT_TICKET is left out and has its own test; with it, these five make up LimitQuestType.
std::vector<QuestType> QuestCommonConst::GetDailyLimitQuestTypes() {
  return {LIMIT_ALWAYS, LIMIT_GOLD, LIMIT_ENHANCED_CHARA, LIMIT_ENHANCED_MAGIC, LIMIT_EVOLUTION};
}

bool QuestCommonConst::IsStoryQuestType(int questType) { return IsAmong(questType, GetStoryQuestTypes()); }
bool QuestCommonConst::IsBattlePairStoryQuestType(int questType) {
  return IsAmong(questType, GetBattlePairStoryQuestTypes());
}
bool QuestCommonConst::IsEventQuestType(int questType) { return IsAmong(questType, GetEventQuestTypes()); }
bool QuestCommonConst::IsDailyLimitQuestType(int questType) { return IsAmong(questType, GetDailyLimitQuestTypes()); }
bool QuestCommonConst::IsTicketLimitQuestType(int questType) { return questType == static_cast<int>(LIMIT_TICKET); }
bool QuestCommonConst::IsTrainingQuest(int questType) { return questType == static_cast<int>(TRAINING_BATTLE); }
// Searches SpQuestType, since 5 to 7 have no member in QuestType.
bool QuestCommonConst::IsSpQuest(int questType) { return IsAmong(questType, EnumValues<SpQuestType>()); }
// GOLD (6) and LIMIT_GOLD (19) both become 4, while EVENT (3) stays 3.
int QuestCommonConst::ListedQuestType(int questType) { return IsSpQuest(questType) ? static_cast<int>(SP) : questType; }
bool QuestCommonConst::IsLimitQuest(int questType) { return IsAmong(questType, EnumValues<LimitQuestType>()); }
bool QuestCommonConst::IsCloseUnlimitedQuest(int questType) {
  return IsAmong(questType, EnumValues<CloseUnlimitedJudgeQuestType>());
}

// MAIN (1) gives 14; 14 itself gives -1, because it stands in the story column.
int QuestCommonConst::BattleToStoryQuestType(int questType) {
  const auto pair = QuestTypePair::GetPair([&](const Pair& each) { return each.Battle == questType; });
  return pair ? pair->Story : -1;
}

int QuestCommonConst::StoryToBattleQuestType(int questType) {
  const auto pair = QuestTypePair::GetPair([&](const Pair& each) { return each.Story == questType; });
  return pair ? pair->Battle : -1;
}

std::vector<Difficulty> QuestCommonConst::GetDifficulties() {
  return {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert};
}

// Undefined isn't in the list, so its own number and unknown ones both end up as Undefined.
Difficulty QuestCommonConst::ToDifficulty(int value) {
  return IsAmong(value, GetDifficulties()) ? static_cast<Difficulty>(value) : Difficulty::Undefined;
}

std::string QuestCommonConst::ToDifficultyString(int value) {
  const Difficulty difficulty = ToDifficulty(value);
  return difficulty == Difficulty::Undefined ? "" : EnumName(difficulty);
}

// Normal is the floor: Normal and Undefined both give Normal, so a caller that steps down in a
// loop has to stop there itself.
Difficulty QuestCommonConst::Downgrade(Difficulty difficulty) {
  return difficulty == Difficulty::Expert ? Difficulty::Hard : Difficulty::Normal;
}

// View types 0 to 2 pick their colour and others take the first: 5 is treated as 0. A code that
// can't be parsed gives the clear colour.
Color QuestCommonConst::GetFrameColorCodeByViewType(int viewType) {
  const bool known = viewType >= 0 && viewType < seq::Size(ColorCodeFrame);
  return Color::TryParse(ColorCodeFrame.at(known ? viewType : 0)).value_or(Color::Clear());
}

// Derived from the frame colour, so both follow the same table and fallback.
Color QuestCommonConst::GetBgColorCodeByViewType(int viewType) {
  return GetFrameColorCodeByViewType(viewType).WithAlpha(0.3f);
}

bool QuestCommonConst::IsBeginnerQuestBadge() {
  // Without boost data there is no badge, and the user's level isn't read. The top level still
  // counts: with a maximum of 30, level 30 passes and 31 doesn't.
  const auto boost = BeginnerBoostRepository::Instance()->GetData();
  return boost && boost->beginnerBoostMaxLevel >= UserDataModelRepository::Instance()->GetUserData()->level;
}

bool QuestCommonConst::IsToday(DateTime targetTime) {
  // The clock is read once, so both bounds belong to the same day: from 00:00:00 to 23:59:59, both
  // included.
  const DateTime midnight = ServerTimeUtility::Now().Date();
  return targetTime >= midnight && targetTime <= midnight.AddDays(1).AddSeconds(-1);
}

}  // namespace Lumo
