// The screen areas that feature a character. Event contents and missions name their screens by these too.
#pragma once

#include "base/enum_names.h"

namespace Lumo {

LUMO_ENUM(SceneCode, None, Home, Story, Battle, Guild, CardTop, Music, Achieve, Shop, Gacha, Menu, PresentBox, LuckyBox,
          QuestOpen, PartyEdit = 102, CardSell = 106, Memory, Mission, EnhancementCharacterList,
          EnhancementMagicItemList, StoryMain = 202, StoryEvent, StoryOriginal, StoryCharacter,
          StoryMainSceneList = 212, StoryEventSceneList, StoryOriginalSceneList, StoryCharacterSceneList,
          BattleMain = 302, BattleEvent, BattleOriginal, BattleCharacter, BattleTraining, BattleMainSceneList = 312,
          BattleEventSceneList, BattleOriginalSceneList, BattleCharacterSceneList, BattleTrainingSceneList,
          QuestBoard = 402, RaidBattle, Labyrinth, ArenaBattle, PlayerLevelUp = 501, ArenaRankUp = 511, ArenaRankDown);

}  // namespace Lumo
