/*
 * Manages the slots of one battle side and the units standing in them. Most queries go through
 * SlotUnit, which picks one unit for a slot, while clearing, counting and speed changes take every
 * unit found below the side. Slot indexes start at 0, but slot names and the sorting lists count
 * from 1. Placement and sorting act on the slots through ParentObjects, which BattleSide fills
 * when the side is built.
 */
#include "battle/unit/unit_manager.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/data/game_speed_container.h"
#include "battle/unit/unit_figures.h"
#include "battle/unit/unit_loader.h"
#include "core/debug.h"

namespace Lumo {
namespace {

// A slot's depth cancels that of its side, so that all units stand at z = 0.
constexpr float kSlotDepth = -100;
constexpr float kAllySideX = -320;
constexpr float kEnemySideX = 230;

}  // namespace

ui::Node BattleSide(ui::Node manager, bool isEnemySide, int slotCount) {
  const auto slot = [](int index) {
    return ui::Stack().Named(Format("Position{0}", index + 1)).Position({0, 0, kSlotDepth});
  };
  return manager.Named(isEnemySide ? "Enemies" : "Allies")
      .Position({isEnemySide ? kEnemySideX : kAllySideX, 0, -kSlotDepth})
      .Add(ui::Repeat(slotCount, slot))
      .Set<UnitManager>([isEnemySide](UnitManager& side) {
        side.IsEnemySide = side.DoDisappear = isEnemySide;
        // The slots are gathered by their name prefix, so other children of the side do not become
        // slots.
        side.ParentObjects = seq::Where(side.Object()->Children(),
                                        [](const auto& child) { return child->name.starts_with("Position"); });
        // Comes last because it reads both IsEnemySide and ParentObjects.
        side.ChangeUnitPosition(0);
      });
}

UnitList UnitManager::AllUnitsBelow() const { return Object()->GetComponentsInChildren<GeneralUnitController>(true); }

void UnitManager::AllClear() {
  // The list is complete before the first unit is destroyed, so the destruction does not disturb
  // the loop.
  for (const UnitRef& unit : AllUnitsBelow()) {
    if (unit) unit->Object()->DestroyNow();
  }
}

void UnitManager::SetStatusPanel(const UnitRef& unit, const Ref<StatusPanelController>& statusPanel) {
  if (!unit->StatusPanelTarget) return Debug::LogError("Nothing StatusPanelTarget");
  // A null panel is still passed on to the unit, but without the signal.
  if (statusPanel) UnitFigures::OnPanelGiven.Dispatch(*unit, statusPanel);
  unit->SetStatusPanel(statusPanel);
}

// Only stores the maker and the count; the points themselves are made at the first request for
// one.
void UnitManager::SetPopupPoints(Callback<Ref<PopupPointController>()> make, int count) {
  makePopupPoint = std::move(make);
  popupPointCount = count;
}

// Made here rather than with the scene, whose first frame has enough to do: none shows before a unit stands.
Ref<PopupPointController> UnitManager::PopupPoint(int index) {
  while (makePopupPoint && seq::Size(popupPoints) < popupPointCount) popupPoints.push_back(makePopupPoint());
  if (index < 0 || index >= seq::Size(popupPoints)) return nullptr;
  return popupPoints[index];
}

void UnitManager::AfterInit() {
  for (const UnitRef& unit : GetUnitList(false)) {
    if (!unit->AsEnemyData() || !unit->AsEnemyData()->isAbsent) continue;
    unit->InstantDead();
    unit->Reflect();
  }
}

// Here onlyAlive tests the object's active flag, not the unit's isAlive, which GetUnitList tests.
// A fallen unit that is still shown is therefore found.
UnitRef UnitManager::GetUnit(int index, bool onlyAlive) const {
  if (index < 0 || index >= GetPositionCount()) return nullptr;
  // By the unit's own flag: a side that is hidden for a cut-in still has its units.
  for (const auto& child : ParentObjects[index]->Children()) {
    const UnitRef unit = child->GetComponent<GeneralUnitController>();
    if (unit && (!onlyAlive || child->IsActiveSelf())) return unit;
  }
  return nullptr;
}

// A slot may hold several units. With a hidden A and a shown B it gives B; with both hidden, it
// gives the first, A.
UnitRef UnitManager::SlotUnit(int index) const {
  const UnitRef active = GetUnit(index, true);
  return active ? active : GetUnit(index, false);
}

// Hidden units are left out in either case; onlyAlive also drops those that have fallen but still
// show.
UnitList UnitManager::GetUnitList(bool onlyAlive) const {
  return UnitsWhere(GetSlotUnits(), [onlyAlive](const UnitRef& unit) {
    return unit->Object()->IsActiveSelf() && (!onlyAlive || unit->isAlive);
  });
}

UnitList UnitManager::GetSlotUnits() const {
  UnitList units;
  for (int index = 0; index < GetPositionCount(); ++index) {
    if (const UnitRef unit = SlotUnit(index)) units.push_back(unit);
  }
  return units;
}

// Gives -1 for null, and also for a unit whose object is inactive, since only active ones are
// compared.
int UnitManager::GetUnitIndex(const UnitRef& trgUnit) const {
  for (int index = GetPositionCount() - 1; trgUnit && index >= 0; --index) {
    if (GetUnit(index, true) == trgUnit) return index;
  }
  return -1;
}

int UnitManager::GetAliveUnitCount() const { return seq::Size(Living(AllUnitsBelow())); }

int UnitManager::GetUnitCount() const { return seq::Size(AllUnitsBelow()); }

// Sums in 64 bits, as two values of 2,000,000,000 would already overflow 32. Units at 300 of 1000
// and 500 of 1000 give 0.4. Fallen units that still show count towards the maximum, and a side
// without any maximum gives 0 rather than dividing by it.
float UnitManager::GetTotalHpPercentage() const {
  const UnitList units = GetUnitList(false);
  const int64_t hp = seq::Sum(units, [](const UnitRef& unit) -> int64_t { return unit->Hp(); });
  const int64_t maxHp = seq::Sum(units, [](const UnitRef& unit) -> int64_t { return unit->MaxHp(); });
  return maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp);
}

void UnitManager::AdjustSortingOrder() {
  if (IsEnemySide) {
    // The first list goes by slot, the second is the order of the calls: slot 4 comes first and
    // gets 15, and slot 2 comes last, so its panel ends in front.
    SortUnits(std::array{20, 10, 20, 15, 10}, std::array{4, 3, 5, 1, 2});
  } else {
    SortUnits(std::array{10, 20, 15}, std::array{2, 3, 1});
  }
}

// Positions outside the first list are skipped, and a slot that the second list omits keeps its
// order.
void UnitManager::SortUnits(std::span<const int> sortingOrders, std::span<const int> orderPositions) {
  for (const int position : orderPositions) {
    if (position >= 1 && position <= seq::Size(sortingOrders)) SortUnit(position - 1, sortingOrders[position - 1]);
  }
}

void UnitManager::SortUnit(int index, int sortingOrder) {
  const UnitRef unit = SlotUnit(index);
  if (!unit) return;
  unit->SetSortingOrder(sortingOrder);
  if (unit->statusPanel) UnitFigures::OnPanelRaised.Dispatch(*unit);
}

// Mode 0 is the usual layout, 1 and 2 share the one for a large enemy, and other values change
// nothing. Places are relative to the side: ally slot 1 in mode 0 lies at -320 + 85 = -235 across.
void UnitManager::ChangeUnitPosition(int battleMode) {
  static constexpr SlotPlace kAllies[] = {{85, -103, 1.025f}, {-93, -238, 1.05f}, {-249, -63, 1}};
  static constexpr SlotPlace kAlliesBack[] = {{-70, -165, 1.025f}, {-225, -265, 1.05f}, {-353, -126, 1}};
  static constexpr SlotPlace kEnemies[] = {
      {-130, -150, 1.1f}, {-186, -11, 1}, {283, -135, 1.1f}, {338, -4, 1}, {96, -66, 1.05f}};
  // Slots 3 and 5 are out of view, to leave room for the large enemy in slot 4.
  static constexpr SlotPlace kLargeEnemy[] = {
      {-58, -207, 1.1f}, {-145, -94, 1}, {1600, -100, 1}, {261, -223, 1}, {1600, 80, 1}};
  if (battleMode < 0 || battleMode > 2) return;
  if (IsEnemySide) {
    PlaceSlots(battleMode == 0 ? kEnemies : kLargeEnemy);
  } else {
    PlaceSlots(battleMode == 0 ? kAllies : kAlliesBack);
  }
}

void UnitManager::PlaceSlots(std::span<const SlotPlace> places) {
  // The shorter list sets the limit, so a side with three slots uses the first three of five
  // places.
  for (size_t i = 0; i < std::min(places.size(), ParentObjects.size()); ++i) {
    ParentObjects[i]->SetLocalPosition({places[i].x, places[i].y, kSlotDepth});
    ParentObjects[i]->SetLocalScale(Vec3::One() * places[i].scale);
  }
  // The units have moved with their slots, so their popup points are set anew, as after a
  // formation is placed.
  for (const UnitRef& unit : GetSlotUnits()) unit->SetPopupPoint(nullptr);
}

// Switches the slots and not the units, whose own active flags stay as they are. GetUnit and
// GetUnitList therefore still find them while the side is hidden.
void UnitManager::HideAll() {
  for (const auto& slot : ParentObjects) slot->SetActive(false);
}

void UnitManager::ShowAll() {
  for (const auto& slot : ParentObjects) slot->SetActive(true);
}

void UnitManager::SetAllUnitShadow(bool doDisplay) {
  for (const UnitRef& unit : GetSlotUnits()) unit->SetShadow(doDisplay);
}

void UnitManager::UnitGameSpeedRenew() {
  for (const UnitRef& unit : AllUnitsBelow()) unit->SetGameSpeed(GameSpeedContainer::Instance()->speedRatio);
}

}  // namespace Lumo
