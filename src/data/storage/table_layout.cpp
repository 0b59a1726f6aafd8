#include "data/storage/table_layout.h"

#include <map>

#include "engine/storage/folders.h"

namespace Lumo {

std::string TableFileName(const TypeInfo& record, std::string_view extension) {
  return str::Replace(record.name, "Record", extension);
}

std::filesystem::path DatabasePath(const TypeInfo& record) {
  return Folders::Persistent() / TableFileName(record, ".db");
}

std::string TableOfDatabase(const std::filesystem::path& path) { return path.stem().string() + "Record"; }

std::vector<std::string> KeyColumns(const TypeInfo& record) {
  static const std::map<std::string, std::vector<std::string>> keys = {
      {"CardDataRecord", {"cardDataId"}},
      {"CardSpecialAbilityDataRecord", {"cardSpecialAbilityDataId"}},
      {"CardSpecialAbilityOpenDataRecord", {"cardSpecialAbilityOpenDataId"}},
      {"CardStockDataRecord", {"cardDataId"}},
      {"ChallengeCupCardDataRecord", {"cardDataId"}},
      {"ChallengeCupRuleMstRecord", {"challengeCupRuleMstId"}},
      {"CharacterDressDataRecord", {"characterDressDataId"}},
      {"DeckCardDataRecord", {"deckCardDataId"}},
      {"DeckDataRecord", {"deckDataId"}},
      {"DeckUnitDataRecord", {"deckUnitDataId"}},
      {"ExUserDeckDataRecord", {"exDeckDataId"}},
      {"ItemDataRecord", {"itemDataId"}},
      {"LimitedArenaCardBanMstRecord", {"limitedArenaCardBanMstId"}},
      {"LimitedArenaCardDataRecord", {"cardDataId"}},
      {"LimitedArenaFieldRuleInvalidMstRecord", {"limitedArenaFieldRuleInvalidMstId"}},
      {"LimitedArenaFieldRuleMstRecord", {"limitedArenaFieldRuleMstId"}},
      {"LimitedArenaParamRuleEffectiveMstRecord", {"limitedArenaParamRuleEffectiveMstId"}},
      {"LimitedArenaSkillInvalidMstRecord", {"limitedArenaSkillInvalidMstId"}},
      {"LimitedArenaUserSeasonDataRecord", {"limitedArenaMstId"}},
      {"LoginBonusDataRecord", {"loginBonusMstId"}},
      {"MusicDataRecord", {"musicDataId"}},
      {"PictorialDataRecord", {"userId", "serial", "evolutionLevel"}},
      {"PictorialExpertDataRecord", {"serial"}},
      {"PictorialRareBreakDataRecord", {"userId", "serial", "rareBreakLevel"}},
      {"PvpDataRecord", {"userId"}},
      {"QuestLimitUserDataRecord", {"questUserLimitDataId"}},
      {"QuestOpenDataRecord", {"questMstId"}},
      {"QuestProgressDataRecord", {"questSceneMstId", "userId"}},
      {"RecoverApiRecord", {"url"}},
      {"ResourceEntryRecord", {"path"}},
      {"ShowCharaDataRecord", {"sceneCodeId"}},
      {"StoredResourceRecord", {"path"}},
      {"TutorialDataRecord", {"userId"}},
      {"UserDataRecord", {"userId"}},
      {"UserFormationDataRecord", {"userFormationDataId"}},
      {"UserIconDataRecord", {"userIconDataId"}},
      {"UserTutorialDataRecord", {"userId"}},
      {"VoiceRoomCharacterDataRecord", {"voiceRoomCharacterDataId"}},
      {"WorldBossSupportDeckCardDataRecord", {"worldBossSupportDeckCardDataId"}},
  };
  const auto found = keys.find(record.name);
  return found == keys.end() ? std::vector<std::string>() : found->second;
}

}  // namespace Lumo
