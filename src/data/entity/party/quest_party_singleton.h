// The state that all party screens share across scene changes: the pages being edited, and what they are for.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/enum_names.h"
#include "core/singleton.h"

namespace Lumo {

class PartyDataEntity;
struct ChallengeCupBattleEntity;
struct ChallengeCupDeckDataEditListRes;
struct HexaQuestPartyTranstionData;
struct LimiteArenaEntity;
struct LimitedArenaTopRes;
struct PlayerUser;
struct PvpBattleEntity;
struct PvpUserData;
struct QuestPartyTransitionData;
struct RaidPartyTransitionData;
struct WorldBossPartyTransitionData;

LUMO_ENUM(PageMode, Quest, Deck, Pvp, Raid, ChallengeCup, WorldBoss, HexaQuest, ConditionsQuest, LimtedArena);

class QuestPartySingleton : public Telmo::SingletonSceneAgent<QuestPartySingleton> {
 public:
  void ResetDeckDataList() { deckDataList.clear(); }
  void ResetAssistCardIdList() { assistCardIdList.clear(); }
  void ResetActiveStartDeck() { activeStartDeck = true; }
  Shared<PartyDataEntity> GetDeckByDeckDataId(int deckDataId) const;
  // The page's position from 0; also 0 when no page has that deck.
  int GetDeckIndexByDeckDataId(int deckDataId) const;
  // Whether the party is being formed before an opponent is matched.
  bool IsInitChallengeCupPartyView() const;
  bool IsInitLimitedArenaPartyView() const;
  void SetLimitedArenaParameter(const Shared<LimitedArenaTopRes>& res);
  static std::string GetLimitedArenaRank(int limitedArenaSymbolType, const std::string& grade);

  Shared<QuestPartyTransitionData> parameter;
  Shared<PvpBattleEntity> pvpParameter;
  Shared<ChallengeCupBattleEntity> challengeCupParameter;
  Shared<ChallengeCupDeckDataEditListRes> challengeCupDeckDataEditList;
  Shared<RaidPartyTransitionData> raidParameter;
  Shared<WorldBossPartyTransitionData> worldBossParameter;
  SharedList<PartyDataEntity> deckDataList;
  std::map<int, int64_t> assistCardIdList;
  PageMode pageMode = PageMode::Deck;
  Shared<HexaQuestPartyTranstionData> hexaQuestParameter;
  bool activeStartDeck = true;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  Shared<LimiteArenaEntity> limitedArenaParameter;
  Shared<PlayerUser> limitedArenaDeckDataEditList;
  int limitedArenaOffenceBtnIndex = -1;  // 0 to 2 offence, 3 and up defence
  bool isLimitedArenaOffenceDeck = false;
  bool isLimitedArenaDefenceDeck = false;
  Shared<PvpUserData> opponentPvpData;
};

}  // namespace Lumo
