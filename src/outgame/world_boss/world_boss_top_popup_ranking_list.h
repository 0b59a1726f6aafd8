// The popup of a labyrinth's ranking: the player's own line above the list of players. The top screen holds it, but
// the sample server gives no field of other players to fill it with, so nothing opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
class CardIconBaseView;
class ListScrollViewLoop;
class UiText;

class WorldBossTopPopupRankingListPrefab : public Component {
 public:
  struct ClassData {
    std::string strName;
    int iLv = 0;
    int iEvent = 0;  // points; below 1 shows as "-"
    int iRank = 0;   // below 1: unranked
    Shared<CardDetailParamEntity> cardParam;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<SceneObject> objCover;
  Ref<UiText> textPlayerName, textLv, textEventP, textRanking;
  Ref<CardIconBaseView> cardIcon;
  bool isMake = false;
};

class WorldBossTopPopupRankingList : public Component {
 public:
  using Entry = WorldBossTopPopupRankingListPrefab::ClassData;

  ui::Node Layout();
  void SetUI(const std::vector<Entry>& entries, const Entry& own);

 private:
  void CreateUnitCell(WorldBossTopPopupRankingListPrefab& cell, const Entry& entry) { cell.SetUI(entry); }

  Ref<WorldBossTopPopupRankingListPrefab> playerPrefab;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Entry> scrollLoopLogic;
  bool isInit = false;
};

}  // namespace Lumo
