// What every part of a battle scene reads: the two sides and the managers that the layouts bind, the scene's state and
// the player's options. The battle manager (battle_manager.h) holds it, reaches each of its fields by the field's own
// name, and hands it to the parts that read it.
#pragma once

#include <string>
#include <vector>

#include "battle/unit/general_unit_controller.h"
#include "battle/voice/unit_voice_mapper.h"

namespace Lumo {

class BattleDamageCalculator;
class BattleSkillManager;
class Camera;
class LoadingTipsPrefab;
class MusicSwitchManager;
class PausePanelController;
class PullDownMenuController;
class SkillEffect;
class StateGraph;
class UnitManager;
struct SkillUseSet;

struct BattleGround {
  enum class SceneState { Start, Move, Battle, Cutin, Result, Transition };
  // The layout of the field, by the size of the largest enemy.
  enum class ModeType { Normal, Large, ExtraLarge, UltraLarge };

  // The units of both sides, allies first.
  UnitList AllUnits(bool onlyAlive) const;

  // Bound by FieldLayout.
  Ref<SceneObject> Background;
  Ref<Camera> BattleCamera;
  Ref<BattleDamageCalculator> damageCalculator;
  Ref<UnitManager> AllyUnitManager;
  Ref<UnitManager> EnemyUnitManager;

  // Bound by the mode's layout.
  Ref<BattleSkillManager> skillManager;
  Ref<MusicSwitchManager> musicSwitchManager;
  Ref<SpecialAttack> ConditionalSkill;  // loaded with an enemy's conditional skill just before it runs
  Ref<Camera> MainCamera;
  Ref<SceneObject> UICanvas;
  Ref<SceneObject> LoadingScreen;
  Ref<LoadingTipsPrefab> LoadingTips;
  Ref<PullDownMenuController> pullDownMenuController;
  Ref<PausePanelController> pausePanelController;
  Ref<StateGraph> conditionalSkillFsm;  // optional

  SceneState NowState = SceneState::Start;
  ModeType mode = ModeType::Normal;
  int waveTurn = 0;
  std::vector<int> deathHistoryUnitIdList;  // each of the player's units that has fallen, once
  UnitVoiceMapper voiceMapper;

  Ref<UnitManager> LatestSkillActionSide;
  SharedList<SkillEffect> LatestPlayerSkillEffects;  // for the enemies' conditions to read
  Shared<SkillUseSet> CurrentUseSet;                 // the unit and skill that the AI has chosen
  UnitList conditionalSkillUnitList;                 // the enemies whose conditions are examined this turn
  bool IsAllyRecast = false;
  bool IsEnemyRecast = false;
  bool isCooling = false;  // cool-downs run from the first decision on

  bool isAutoMode = false;
  bool isSkipShowedCutinSkill = false;
  bool isSkipAllCutinSkill = false;
  int SpeedUpRank = 0;
  float gameSpeed = 1;

  bool isReadySound = false;
  bool isAssetBundleLoaded = false;
  bool isBackgroundLoaded = false;
  bool isLoading = false;
  bool isRunningInEditor = false;
  bool isTutorial = false;
};

}  // namespace Lumo
