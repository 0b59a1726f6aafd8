// What the treasure-door presentation and its caller hand each other: the run's input with its events, the outcome
// chosen from the server's answer, one check point per attack, the hammer items and what was spent of them; and the
// settings that tune the presentation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/shared.h"
#include "engine/animation/tween.h"
#include "engine/ui/node.h"

namespace Lumo {

struct Sprite;
class TettsuiGachaController;
class UiText;

struct TettsuiItem {
  int64_t itemDataId = 0;
  int64_t itemMstId = 0;
  int power = 1;  // damage per item, at least 1
  int64_t numOwned = 0;

  static Shared<TettsuiItem> Duplicate(const Shared<TettsuiItem>& source);
  // Null elements are left out; a null list gives an empty one.
  static SharedList<TettsuiItem> DuplicateList(const SharedList<TettsuiItem>& sourceList);
};

struct TettsuiItemConsumption {
  int64_t itemDataId = 0;
  int64_t itemMstId = 0;
  int64_t numSpentIndividual = 0;  // every attack spends in bulk, so this stays 0
  int64_t numSpentBulk = 0;
  int64_t totalDealtDamage = 0;

  static Shared<TettsuiItemConsumption> FromItem(const Shared<TettsuiItem>& source);
  static SharedList<TettsuiItemConsumption> FromItemList(const SharedList<TettsuiItem>& sourceList);
};

struct TettsuiCheckPointParameters {
  enum class ContextType { Leave = 0, BrokeDoor = 1 };

  int64_t treasureBoxUserDataId = 0;
  int64_t treasureBoxMstId = 0;
  ContextType context = ContextType::Leave;
  int beforeDoorHp = 0;  // at the start of the run
  int afterDoorHp = 0;   // may be below 0
  SharedList<TettsuiItem> beforeTettsuiItemList;
  SharedList<TettsuiItem> afterTettsuiItemList;
  SharedList<TettsuiItemConsumption> tettsuiItemConsumptionList;
};

struct TettsuiMovieFinalParameters {
  enum class FinishCutInType { None = 0, Iron = 1, Gold = 2, Rainbow = 3 };
  enum class TreasureBoxStyleType { Silver = 0, Gold = 1, Rainbow = 2 };

  FinishCutInType finishCutIn = FinishCutInType::None;
  TreasureBoxStyleType treasureBoxStyle = TreasureBoxStyleType::Silver;
};

struct TettsuiMovieInitialParameters {
  enum class StartingPointType { Entrance = 0, Door = 1 };
  enum class DoorStyleType { Bronze = 0, Silver = 1, Gold = 2 };
  enum class ArrowColorType { Blue = 0, Gold = 1 };
  enum class ChancePatternType { None = 0, Sign = 1, Chance = 2 };
  enum class AggregatedImpactType { Level_1 = 0, Level_2 = 1, Level_3 = 2 };

  using Controller = Ref<TettsuiGachaController>;
  using CheckPoint = Shared<TettsuiCheckPointParameters>;

  int64_t treasureBoxUserDataId = 0;
  int64_t treasureBoxMstId = 0;
  StartingPointType startAt = StartingPointType::Entrance;
  std::string eventName;
  DoorStyleType doorStyle = DoorStyleType::Bronze;
  std::string doorName;
  int doorHp = 0;
  int doorMaxHp = 0;
  SharedList<TettsuiItem> tettsuiItemList;
  int usingTettsuiIndex = 0;
  ArrowColorType arrowColor = ArrowColorType::Blue;
  ChancePatternType chancePattern = ChancePatternType::None;

  // Multicast: each raise calls a copy of the handlers, so that a handler may subscribe or leave.
  Event<Controller> OnTapBack, OnTapHome, OnFacingDoor, OnNotEnoughToUseItem, OnTapShare, OnExit;
  // Part of the contract; the presentation never raises it.
  Event<Controller, CheckPoint> OnLeave;
  Event<Controller, CheckPoint> OnAttackDoor;

  Shared<TettsuiItem> UsingTettsuiItem() const;
  void TriggerOnTapBack(const Controller& controller) { OnTapBack(controller); }
  void TriggerOnTapHome(const Controller& controller) { OnTapHome(controller); }
  void TriggerOnFacingDoor(const Controller& controller) { OnFacingDoor(controller); }
  void TriggerOnNotEnoughToUseItem(const Controller& controller) { OnNotEnoughToUseItem(controller); }
  void TriggerOnLeave(const Controller& controller, const CheckPoint& parameters) { OnLeave(controller, parameters); }
  void TriggerOnAttackDoor(const Controller& controller, const CheckPoint& parameters) {
    OnAttackDoor(controller, parameters);
  }
  void TriggerOnTapShare(const Controller& controller) { OnTapShare(controller); }
  void TriggerOnExit(const Controller& controller) { OnExit(controller); }
};

// The settings of the template. Each is one list, searched for its first fitting entry in list order.
struct ChancePatternVoiceSetting {
  TettsuiMovieInitialParameters::ChancePatternType chancePattern{};
  std::string cueSheetName, cueName;
};
struct TettsuiChanceVoiceSettings {
  std::vector<ChancePatternVoiceSetting> ChancePatternVoiceList;
};

struct DoorDamagedImage {
  int hpPercent = 0;
  Shared<Sprite> image;
};
struct DoorParameter {
  TettsuiMovieInitialParameters::DoorStyleType doorStyle{};
  std::vector<DoorDamagedImage> doorDamagedImageList;
};
struct TettsuiDoorParameters {
  std::vector<DoorParameter> DoorParameterList;
};

struct AnimationBranching {
  int range = 0;  // the fewest items spent
  TettsuiMovieInitialParameters::AggregatedImpactType aggregatedImpact{};
};
struct TettsuiAggregatedImpactSettings {
  std::vector<AnimationBranching> AnimationBranching;
};

struct CheeringSetting {
  int requiredHpPercentLower = 0;  // inclusive
  int requiredHpPercentUpper = 0;  // exclusive
  Shared<Sprite> cheeringImage;
  std::string message;  // a key of the localisation table
  std::string cueSheetName, cueName;
  float appearRate = 0;
};
struct TettsuiCheeringSettings {
  std::vector<CheeringSetting> CheeringSettingList;
};

struct FinishCutinVoiceSetting {
  TettsuiMovieFinalParameters::FinishCutInType finishCutIn{};
  std::string cueSheetName, cueName;
};
struct TettsuiFinishCutInVoiceSettings {
  std::vector<FinishCutinVoiceSetting> FinishCutInVoiceSetting;
};

struct TreasureBoxSetting {
  TettsuiMovieFinalParameters::TreasureBoxStyleType treasureBoxStyle{};
  Shared<Sprite> backgroundImage;
};
struct TettsuiTreasureBoxSettings {
  std::vector<TreasureBoxSetting> TreasureBoxSettings;
};

// A bar with a main part and a trailing part that catches up. The door itself shows its HP through the overlay.
class TettsuiHpBarAnimator : public Component {
 public:
  float defaultWidth = 400;
  float minWidth = 0.01f;
  float duration = 0.5f;
  Ref<SceneObject> mainBarMaskRect, transitionBarMaskRect;
  Ref<UiText> currentHpText, maxHpText;

  void ApplyHp(int hp, int maxHp, bool withAnimation);
  static float WidthFor(float defaultWidth, float minWidth, int hp, int maxHp);

 private:
  Tween transition;
};

}  // namespace Lumo
