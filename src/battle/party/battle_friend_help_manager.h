// The unit of the friend who came along. It takes a free slot from the start, or else waits off the field and steps in
// for the first of the player's units to fall. After a continue it steps out again, and may step in once more.
#pragma once

#include "battle/data/unit_data.h"
#include "battle/data/unit_list.h"
#include "core/signal.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleManager;

class BattleFriendHelpManager : public Component {
 public:
  // Its place is in the world; it holds the waiting friend out of view.
  ui::Node Layout();

  // The party's records, with the friend's added when a slot is free.
  SharedList<AllyUnitData> PartyAddFriend(const DeckData& deck);
  // The same for a resumed battle in which the friend had stepped in. A position outside the party is ignored.
  SharedList<AllyUnitData> RestoreFromSaveData(SharedList<AllyUnitData> allyUnitDataArray,
                                               const Shared<AllyUnitData>& friendUnitData, int savedPosition);

  // Once the party's units exist: the first for a friend that waits (or none), the second for one on the field, and
  // then the third if it had stepped in.
  Routine InitFriendUnit(Shared<AllyUnitData> unitData);
  void InitFriendUnitAleadyInBattle(const UnitRef& unit);
  void SetContinueBattleFriend(const UnitRef& unit);

  // False also when there is no friend: a fallen party then has nobody to wait for.
  bool IsFriendWaiting() const { return friendUnit && !isFriendHelped; }
  // The fallen unit whose place the friend would take, or null.
  UnitRef CanFriendHelp(const UnitList& deadUnits) const;
  void FriendHelpWork(const UnitRef& deadUnit);
  // Does nothing unless the friend has stepped in.
  void ReInitFriend();

  // The friend has taken its place in the fight, and has its turns from now on.
  static inline Signal<BattleManager&> OnFriendJoined;

  Ref<BattleManager> battleManager;
  Ref<UiImage> FriendIcon;
  Ref<UiImage> FriendIconMask;  // shown while the friend cannot step in

  UnitRef friendUnit;  // null for a friend that fights from the start
  UnitRef changeUnit;  // the unit whose place it took
  Shared<AllyUnitData> changeUnitData;
  bool startWithFriend = false;
  bool isFriendHelped = false;
  bool isFriendChangeAnimeActive = false;
  int friendPosition = 0;  // 0 while it waits
  bool isFriendReady = false;

 private:
  void OnCreate() override { ObjFriendCtr(true); }

  void ObjFriendCtr(bool isAvailable);
  void ShowFriend(const AllyUnitData& record);
  void WalkIn(const UnitRef& deadUnit);
  void JoinFight(const UnitRef& deadUnit);
  void HandOverPanels(const UnitRef& from, const UnitRef& to, int index);

  Ref<SceneObject> FriendUnitHolder;
};

}  // namespace Lumo
