// Which menu stays locked until which stage is cleared. The table ships with the client; it is not master data.
#pragma once

#include <string>
#include <string_view>

#include "base/record.h"
#include "core/telmo_singleton.h"

namespace Lumo {

LUMO_ENUM(MenuRestrictionType, None = 0, StoryOriginal = 120, StoryCharacter = 130, BattleOriginal = 220,
          BattleCharacter = 230, DeckParty = 1110, EnhancementCharacter = 1120, EvolutionCharacter = 1121,
          LimitBreakCharacter = 1122, RarityBreakCharacter = 1123, EnhancementMagicItem = 1130,
          LimitBreakMagicItem = 1132, GuildMenuTop = 1700, GuildQuestBoard = 1710, GuildRaidQuest = 1720,
          GuildWorldBoss = 1730, GuildArena = 1740);

struct MenuRestrictionRecord {
  int questSceneMstId = 0;  // 0 = never locked; an id without a stage = not yet available
  MenuRestrictionType menuType = MenuRestrictionType::None;
  std::string menuName;
  std::string optionalPopupMessage;  // empty = the popup names the unlocking stage
};
LUMO_RECORD(MenuRestrictionRecord, void, questSceneMstId, menuType, menuName, optionalPopupMessage);

struct MenuRestrictionLocalModel {
  SharedList<MenuRestrictionRecord> records;
};
LUMO_RECORD(MenuRestrictionLocalModel, void, records);

class MenuRestrictionRepository : public TelmoSingleton<MenuRestrictionRepository> {
 public:
  static constexpr std::string_view resourcePath = "LocalModel/MenuRestrictionModel";

  MenuRestrictionRepository();

  Shared<MenuRestrictionRecord> GetByMenuType(MenuRestrictionType menuType) const;
  SharedList<MenuRestrictionRecord> GetByQuestSceneMstId(int questSceneMstId) const;

  SharedList<MenuRestrictionRecord> Records;  // empty when the table cannot be loaded
};

}  // namespace Lumo
