// The reserve units of hexa quests and raids. When a unit falls, it withdraws and the next reserve in deck order takes
// its slot, its panels and its place in the turn order. A fallen unit that withdraws is announced, for its voice to let
// go of its files (voice/unit_voice_player.cpp).
#pragma once

#include <vector>

#include "battle/data/unit_data.h"
#include "battle/data/unit_list.h"
#include "core/signal.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;
class GeneralUnitController;

// The reserves' icons, with the ones that have entered darkened.
class SubUnitPanelController : public Component {
 public:
  // A row of up to three icons.
  ui::Node Layout();
  void Init(const SharedList<AllyUnitData>& subUnits, int usedCount);
  void ReflectChangedUnit();

  std::vector<Ref<UiImage>> IconImages;
  std::vector<Ref<UiImage>> IconMasks;
  int nextChangeIndex = 0;
};

class BattleSubUnitManager : public Component {
 public:
  // Its place is in the world, where the entering units are made.
  ui::Node Layout();

  // Downloads what the waiting reserves need; isReady follows. `changePosition` is empty for a new battle.
  void Init(const Shared<DeckData>& deck, const SharedList<EnemyUnitData>& enemies, std::vector<int> changePosition);
  // The deck's units with the reserves that had entered put into their slots.
  static SharedList<AllyUnitData> RestoreFromSaveData(const DeckData& deck, const std::vector<int>& changePosition);
  bool CanChange() const { return !subUnitDataList.empty(); }
  // Replaces the fallen in slot order while reserves last; isDuringChange holds meanwhile.
  void Change(const UnitList& deadUnitList);

  // A fallen unit withdraws for good, its figure about to go: what it used is let go of, from this reserve.
  static inline Signal<BattleSubUnitManager&, GeneralUnitController&> OnWithdrawn;

  Ref<BattleManager> battleManager;
  Ref<SubUnitPanelController> SubUnitPanel;
  bool isReady = false;
  bool isDuringChange = false;
  std::vector<int> ChangePosition;  // for each reserve of the deck: the slot it entered, from 1, or 0

 private:
  Routine Download();
  Routine ChangeAll();
  Routine Replace(UnitRef fallen);
  Routine Withdraw(UnitRef fallen);
  void ReleaseResources(const UnitRef& fallen);
  void Enter(const UnitRef& unit, int index, bool isGround);
  void AffectEnteredUnits();

  Ref<SceneObject> subUnitHolder;
  Shared<DeckData> deckData;
  SharedList<EnemyUnitData> enemyUnits;
  SharedList<AllyUnitData> subUnitDataList;  // the first one enters next
  UnitList fallenUnitList;                   // still to be replaced
  UnitList changedUnitList;
  int changeCompleteCount = 0;
};

}  // namespace Lumo
