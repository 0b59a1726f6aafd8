// The vocabulary of quests: their types and groups, difficulties, fixed ids and frame colours.
// Quest types travel as plain numbers, and some in use (5 to 7) are members of SpQuestType only.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/math.h"

namespace Lumo {

// A struct of static members, used without an instance. Its enums overlap in their numbers, so the
// same number can be tested against several of them: 10 is LIMIT_ALWAYS in QuestType, SpQuestType
// and LimitQuestType.
struct QuestCommonConst {
  // The numbers are written out because quest types are passed as integers and cast back. Changing
  // one changes the meaning of those integers, and the narrower enums below would have to follow.
  LUMO_NESTED_ENUM(QuestType, MAIN = 1, SIDE = 2, EVENT = 3, SP = 4, HEXA = 8, QV = 9, LIMIT_ALWAYS = 10,
                   LIMIT_TICKET = 11, CONDITIONS = 12, MAIN_STORY = 14, EVENT_STORY = 15, ORIGINAL_STORY = 16,
                   CHARACTER_STORY = 17, TRAINING_BATTLE = 18, LIMIT_GOLD = 19, LIMIT_ENHANCED_CHARA = 20,
                   LIMIT_ENHANCED_MAGIC = 21, LIMIT_EVOLUTION = 22);
  // Number 4 is STRENGTH here and SP in QuestType. ListedQuestType relies on that: it folds the
  // members of this enum into SP.
  LUMO_NESTED_ENUM(SpQuestType, STRENGTH = 4, EVO = 5, GOLD = 6, FP = 7, LIMIT_ALWAYS = 10, LIMIT_TICKET = 11,
                   CONDITIONS = 12, LIMIT_GOLD = 19, LIMIT_ENHANCED_CHARA = 20, LIMIT_ENHANCED_MAGIC = 21,
                   LIMIT_EVOLUTION = 22);
  // The daily limit types plus LIMIT_TICKET. IsLimitQuest reads its members, so a new limit type
  // has to be added here and, if it is a daily one, to GetDailyLimitQuestTypes too.
  LUMO_NESTED_ENUM(LimitQuestType, LIMIT_ALWAYS = 10, LIMIT_TICKET = 11, LIMIT_GOLD = 19, LIMIT_ENHANCED_CHARA = 20,
                   LIMIT_ENHANCED_MAGIC = 21, LIMIT_EVOLUTION = 22);
  // With SP as its one member, IsCloseUnlimitedQuest accepts 4 but not 5 to 7, which IsSpQuest
  // does accept.
  LUMO_NESTED_ENUM(CloseUnlimitedJudgeQuestType, SP = 4);
  LUMO_NESTED_ENUM(QuestSceneType, Undefined, Normal, Free, OnePart);
  // The members have no written numbers, so their order decides what ToDifficulty makes of an
  // integer: 2 is Hard. A new member belongs at the end, and in GetDifficulties, or ToDifficulty
  // would turn it into Undefined.
  LUMO_NESTED_ENUM(Difficulty, Undefined, Normal, Hard, Expert);
  LUMO_NESTED_ENUM(StaminaType, AP, EP);
  LUMO_NESTED_ENUM(QuestCampaignType, apDown, dropRateUp, expRateUp, beginner);
  LUMO_NESTED_ENUM(QuestConditionType, attribute, tribe, character, superEvolution, gearCount);
  LUMO_NESTED_ENUM(CardMstType, gear, support);

  // Each kind of battle quest that has a story, with the type of that story.
  struct QuestTypePair {
    // Plain integers, so that a quest type number can be compared without a cast.
    struct Value {
      int Battle;
      int Story;
    };
    static const std::array<Value, 4> Pairs;

    // Returns a copy of the first pair that the predicate accepts, or nothing. The predicate
    // chooses the column, which lets one loop serve both directions.
    template <class Predicate>
    static std::optional<Value> GetPair(Predicate predicate) {
      for (const Value& pair : Pairs) {
        if (predicate(pair)) return pair;
      }
      return std::nullopt;
    }
  };

  static constexpr const char* TUTORIAL_SCENE_CODE = "MA1-0";
  static constexpr const char* TUTORIAL_SCENE_NAME = "はじまりの灯";
  static constexpr int STEP_TUTORIAL_SCENE_ID = 101003;
  static constexpr int STEP_TUTORIAL_SIDE_SCENE_ID = 201001;
  static constexpr int QV_QUEST_UNLOCK_ID = 103020;
  static constexpr const char* QV_QUEST_MOVIE_PATH = "/Asset/Movie/qvquest_00.usm";
  static constexpr int QV_QUEST_FIRST_SCENE_ID = 901001;
  static constexpr int PVP_OPEN_QUEST_ID = 101040;  // the stage that the locked arena names; CommonConst's is another
  static constexpr const char* HEXA_QUEST_POPUP_IMAGE = "tutorial_quest_hexa";
  static constexpr const char* EVENT_QUEST_POPUP_IMAGE = "tutorial_quest_event";
  static constexpr const char* SIDE_QUEST_POPUP_IMAGE = "tutorial_quest_side";
  static constexpr const char* SP_QUEST_POPUP_IMAGE = "tutorial_quest_sp";
  static constexpr const char* QV_QUEST_POPUP_IMAGE = "tutorial_quest_qv";
  static constexpr int FIRST_COLLABO_QUEST_ID = 371;
  static constexpr int SECOND_COLLABO_QUEST_ID = 377;
  static constexpr int THIRD_COLLABO_QUEST_ID = 3001;
  // The array takes its size from the entries, so a further id needs just its constant and a place
  // here.
  static constexpr std::array collaboEventIdList = {FIRST_COLLABO_QUEST_ID, SECOND_COLLABO_QUEST_ID,
                                                    THIRD_COLLABO_QUEST_ID};
  static constexpr const char* ClosedBattleMessage = "挑戦可能なバトルがありません";
  static constexpr const char* ClosedStoryMessage = "閲覧可能なストーリーがありません";
  static constexpr const char* ClosedEventMessage = "イベントが解放されていません";
  // The index is the view type. The first entry is also the fallback for unknown view types, so it
  // has to stay, and the order matters.
  static constexpr std::array ColorCodeFrame = {"#74FFFFFF", "#FF0E0EFF", "#FFFF1CFF"};

  static std::vector<QuestType> GetStoryQuestTypes();
  static std::vector<QuestType> GetBattlePairStoryQuestTypes();
  static std::vector<QuestType> GetEventQuestTypes();
  static std::vector<QuestType> GetDailyLimitQuestTypes();

  // Casts and forwards to the integer version, so both give the same answer.
  static bool IsStoryQuestType(QuestType questType) { return IsStoryQuestType(static_cast<int>(questType)); }
  static bool IsStoryQuestType(int questType);
  static bool IsBattlePairStoryQuestType(int questType);
  static bool IsEventQuestType(int questType);
  static bool IsDailyLimitQuestType(int questType);
  static bool IsTicketLimitQuestType(int questType);
  static bool IsTrainingQuest(int questType);
  static bool IsSpQuest(int questType);
  // The kind that a list of chapters or stages goes by: the special kinds all share that of the special list, 4.
  static int ListedQuestType(int questType);
  static bool IsLimitQuest(int questType);
  static bool IsCloseUnlimitedQuest(int questType);

  // -1 when the type has no partner.
  static int BattleToStoryQuestType(int questType);
  // The reverse lookup: CHARACTER_STORY (17) gives SIDE (2), while 2 itself gives -1.
  static int StoryToBattleQuestType(int questType);

  static std::vector<Difficulty> GetDifficulties();
  static Difficulty ToDifficulty(int value);
  // Gives the member's name, or an empty string when the number is no difficulty.
  static std::string ToDifficultyString(int value);
  static Difficulty Downgrade(Difficulty difficulty);

  static Color GetFrameColorCodeByViewType(int viewType);
  static Color GetBgColorCodeByViewType(int viewType);

  static bool IsBeginnerQuestBadge();
  static bool IsToday(DateTime targetTime);  // by the server's clock
};

}  // namespace Lumo
