// Where the missions screen leads: the screen that each kind of mission names, and the introductions on the way.
#include "outgame/mission/mission_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/mission_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/card/card_data_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/tutorial/tutorial_popup_logic.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/item/item_icon_data.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace {

// The chapter list is one scene for several kinds of story; questType in the transition data tells
// it which to show.
void ToStoryChapters(int questType) {
  const auto data = MakeShared<QuestChapterTransitionData>();
  data->QuestType = questType;
  SceneLoader::Instance()->StartAddScene(SceneName::StoryChapterList, data);
}

// The same data also serves the quest board, which passes its own scene name in place of the
// default list.
void ToQuestChapters(int questType, const char* scene = SceneName::QuestChapterList) {
  const auto data = MakeShared<QuestChapterTransitionData>();
  data->QuestType = questType;
  SceneLoader::Instance()->StartAddScene(scene, data);
}

}  // namespace

// A first visit to the arena or the tower plays its introduction before the screen.
void MissionController::EnterWithScenario(const char* label, const std::string& target, int tutorialFlag) {
  // Hidden up front, so it is out of the way on both paths, with the introduction or without.
  TutorialViewManager::Instance()->SetActive(false);
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // Any value other than USER_TUTORIAL_OPEN skips the introduction and adds the target straight
  // away, as the other destinations do.
  if (tutorialFlag != CommonConst::USER_TUTORIAL_OPEN) {
    return loader->StartAddScene(target, MakeShared<BaseInitialData>());
  }
  // The introduction is entered with StartChangeScene and not StartAddScene, so the back entry
  // that pairs GuildTop with the target is registered by hand, before the change starts.
  loader->AddBackScene(SceneName::GuildTop, target, MakeShared<BaseInitialData>());
  // The scenario gets the target and its initial data along with the label, since it is the scene
  // that stands between this screen and the target.
  loader->StartChangeScene(SceneName::Adv, MakeShared<TesselController::iParam>(
                                               label, target, MakeShared<BaseInitialData>(), nullptr, false));
}

// Picks what to do for the code but does not do it yet: each case stores its move in step, and the
// one call at the end hands it to SceneCloseAnim. A new destination needs only a case that sets
// step.
void MissionController::ChangeScene(SceneCode sceneCode) {
  // Both flags fall back to 0 when there is no tutorial record. They are copied into the callbacks
  // below, so a later change to the record does not affect a move already chosen.
  const int flag10 = UserTutorialData ? UserTutorialData->questClear1_10 : 0;
  const int flag20 = UserTutorialData ? UserTutorialData->questClear1_20 : 0;
  Callback<> step;
  switch (sceneCode) {
    case SceneCode::Story:
      step =
          Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::StoryTop, MakeShared<BaseInitialData>()); });
      break;
    case SceneCode::Battle:
      step =
          Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::QuestTop, MakeShared<BaseInitialData>()); });
      break;
    // This case and the next pass no initial data, unlike the story and battle tops.
    case SceneCode::CardTop:
      step = Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::CardTop); });
      break;
    case SceneCode::Music:
      step = Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::CharacterRoom); });
      break;
    case SceneCode::EnhancementCharacterList:
    case SceneCode::EnhancementMagicItemList:
      // Both enhancement codes lead to the same scene, so the card type filter is what tells them
      // apart: gear for characters, support for magic items. It is set here at once and not inside
      // step, so it is in place before the list scene is added.
      CardLogic::SetCardFilterCardType(
          sceneCode == SceneCode::EnhancementCharacterList ? CardType::gear : CardType::support, false);
      step = Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::CardEnhanceList); });
      break;
    case SceneCode::StoryMain:
      // The four story cases differ only in this quest type, which runs from 14 to 17 in the order
      // of the cases.
      step = Unowned([] { ToStoryChapters(14); });
      break;
    case SceneCode::StoryEvent:
      step = Unowned([] { ToStoryChapters(15); });
      break;
    case SceneCode::StoryOriginal:
      step = Unowned([] { ToStoryChapters(16); });
      break;
    case SceneCode::StoryCharacter:
      step = Unowned([] { ToStoryChapters(17); });
      break;
    case SceneCode::BattleMain:
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_MAIN); });
      break;
    case SceneCode::BattleEvent:
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_EVENT); });
      break;
    case SceneCode::BattleOriginal:
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_QV); });
      break;
    case SceneCode::BattleCharacter:
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_SIDE); });
      break;
    case SceneCode::BattleTraining:
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_TRAINING); });
      break;
    case SceneCode::QuestBoard:
      // Takes the usual chapter data, with TYPE_SPECIAL, but opens the board scene instead of the
      // chapter list.
      step = Unowned([] { ToQuestChapters(QuestTransitionData::TYPE_SPECIAL, SceneName::QuestBoard); });
      break;
    case SceneCode::RaidBattle:
      // Hides the tutorial view as EnterWithScenario does, but has no introduction and so looks at
      // no flag.
      step = Unowned([] {
        TutorialViewManager::Instance()->SetActive(false);
        SceneLoader::Instance()->StartAddScene(SceneName::RaidTop, MakeShared<BaseInitialData>());
      });
      break;
    case SceneCode::Labyrinth:
      // Guard is used here and for the arena because these callbacks call a method of this
      // controller. The other steps capture nothing and are wrapped in Unowned.
      step = Guard(
          [this, flag10] { EnterWithScenario(CommonConst::WORLDBOSS_MOVIE_ADV_ID, SceneName::WorldBossTop, flag10); });
      break;
    case SceneCode::ArenaBattle:
      // The arena depends on questClear1_20, the labyrinth above on questClear1_10, so one
      // introduction can still be due when the other is not.
      step = Guard([this, flag20] { EnterWithScenario(CommonConst::PVP_MOVIE_ADV_ID, SceneName::PvpSelect, flag20); });
      break;
    default:
      // Returns before SceneCloseAnim, so a code without a destination leaves this screen open
      // instead of closing it with an empty step.
      return;
  }
  SceneCloseAnim(step);
}

}  // namespace Lumo
