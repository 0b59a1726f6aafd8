// The versus screen before an arena battle: both players' names, leader pictures, icons and titles, copies of both
// teams on their stands, and the stage's background. The arena battle fills it, waits until it is ready, draws it once
// under its loading cover until the window has all it shows, shows it for its two timings and disposes of it.
#pragma once

#include <string>
#include <vector>

#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiImage;
class UiText;
class UserSymbolView;
struct AllyUnitData;
struct PvpBattleUserInfo;

// One stand: it gives the unit put on it its draw order.
class PvPStartUnitController : public Component {
 public:
  const Ref<SceneObject>& UnitStand() const { return unitStand; }

  Ref<SceneObject> unitStand;
  int sortingOrder = 0;

 protected:
  void OnFirstFrame() override;

 private:
  Routine ApplySortingOrder();
};

class PvPStartController : public Component {
 public:
  ui::Node Layout();

  // The leader pictures of the two teams, asked for while the battle loads, so that the screen is ready when the
  // fight is.
  static void ReadLeadersAhead(const Shared<AllyUnitData>& ally, const Shared<AllyUnitData>& rival);
  void SetAllyTeamInfo(const Shared<PvpBattleUserInfo>& userInfo, const Shared<AllyUnitData>& allyUnitData);
  void SetEnemyTeamInfo(const Shared<PvpBattleUserInfo>& userInfo, const Shared<AllyUnitData>& allyUnitData);
  void ClearUnits();
  int CountUnits() const;
  void Initialize(const UnitList& allyUnits, const UnitList& enemyUnits, const Ref<SceneObject>& originalBackground);
  bool IsReady() const { return isReady; }
  // In a window, where a picture or a letter first drawn shows a few frames later, the ready overlay is drawn under
  // what covers it until a frame shows all of it, and hidden again: shown then, it is whole from its first frame, where
  // it would otherwise come in piece by piece. Its start sound waits for that showing.
  Routine DrawUnseen();
  float BgmStartSeconds() const { return bgmStartSeconds; }
  float AnimationEndSeconds() const { return animationEndSeconds; }
  void Dispose();

  Ref<UiImage> playerLeaderCard, enemyLeaderCard;
  Ref<UiText> playerName, enemyName;
  Ref<UiImage> imagePlayerIcon, imageEnemyIcon;
  Ref<UserSymbolView> playerSymbolView, enemySymbolView;
  std::vector<Ref<PvPStartUnitController>> playerUnitList, enemyUnitList;
  Ref<SceneObject> backgroundRoot;
  float bgmStartSeconds = 1.0f;
  float animationEndSeconds = 1.8f;

 protected:
  void OnEnable() override;

 private:
  void SetTeamInfo(bool isEnemy, const Shared<PvpBattleUserInfo>& userInfo, const Shared<AllyUnitData>& unit);
  static void PutUnit(const UnitRef& unit, const Ref<PvPStartUnitController>& stand);
  Routine WatchReadiness(int unitCount, bool hasBackground);

  bool isDuringAllyImageLoading = false;
  bool isDuringEnemyImageLoading = false;
  bool isReady = false;
  bool isDrawnUnseen = false;
  bool hasPlayedStartSound = false;
  std::vector<std::string> dontUnloadPathList;
  std::string enemyCardImagePath;
};

}  // namespace Lumo
