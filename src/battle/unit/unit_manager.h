// One side of a battle: a row of slots, the units created in them, and what the battle asks about that side. Slot i
// holds the unit whose record has position i + 1. An enemy that has vanished is still there, but inactive.
#pragma once

#include <span>
#include <vector>

#include "battle/data/stage_data.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

class UnitManager : public Component {
 public:
  virtual void Init() { AllClear(); }
  void AllClear();
  // The battle fills the side with the units of records (core/battle_units.h) and calls these: before the fill, where
  // a side of a mode takes what it needs of the battle and gives the records that it fields; once the fill has begun;
  // once the units of a fill that made any stand (AfterInit); and once the side is ready.
  virtual SharedList<UnitData> BeforeFill(const SharedList<UnitData>& records, BattleManager& battle) {
    return records;
  }
  virtual void OnFilling(const SharedList<UnitData>& records) {}
  virtual void AfterInit();
  virtual void AfterFilled() {}
  virtual void SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel);
  // The popup anchor of a slot, or null. The side's popups are made on the first call.
  Ref<PopupPointController> PopupPoint(int index);
  // The HUD's way to make the popups over the units, one for each of the first `count` slots.
  void SetPopupPoints(Callback<Ref<PopupPointController>()> make, int count);

  virtual bool CanContinueBattle() const { return GetAliveUnitCount() > 0; }
  // The active units in slot order: fallen allies are among them unless `onlyAlive`, vanished enemies never.
  virtual UnitList GetUnitList(bool onlyAlive) const;
  // One unit for each slot that has any, vanished ones too. These are what a revival or a summon chooses from.
  UnitList GetSlotUnits() const;
  // Here `onlyAlive` only leaves out an inactive unit.
  UnitRef GetUnit(int index, bool onlyAlive) const;
  // The slot whose active unit this is, or -1.
  int GetUnitIndex(const UnitRef& trgUnit) const;
  int GetAliveUnitCount() const;
  int GetUnitCount() const;
  // Every unit under the side, vanished and inactive ones too.
  UnitList AllUnitsBelow() const;
  int GetPositionCount() const { return static_cast<int>(ParentObjects.size()); }
  // A fraction.
  float GetTotalHpPercentage() const;

  virtual void AdjustSortingOrder();
  // Takes a BattleManager::ModeType: large enemies need more room.
  virtual void ChangeUnitPosition(int battleMode);
  virtual void HideAll();
  virtual void ShowAll();
  void SetAllUnitShadow(bool doDisplay);
  void UnitGameSpeedRenew();

  bool IsEnemySide = false;
  std::vector<Ref<SceneObject>> ParentObjects;
  std::vector<Ref<PopupPointController>> popupPoints;  // by slot; may be shorter
  bool DoDisappear = false;                            // its units leave the field when they die
  bool isReady = false;

 protected:
  struct SlotPlace {
    float x, y, scale;
  };

  void PlaceSlots(std::span<const SlotPlace> places);
  // Gives slot i the order sortingOrders[i], and stacks the status panels with the first listed position in front.
  void SortUnits(std::span<const int> sortingOrders, std::span<const int> orderPositions);
  void SortUnit(int index, int sortingOrder);
  // The slot's active unit, or else its vanished one.
  UnitRef SlotUnit(int index) const;

 private:
  Callback<Ref<PopupPointController>()> makePopupPoint;
  int popupPointCount = 0;
};

// Gives the view of a side manager its place in the field and its slots: BattleSide(ui::View<UnitManager>(), false, 3).
ui::Node BattleSide(ui::Node manager, bool isEnemySide, int slotCount);

}  // namespace Lumo
