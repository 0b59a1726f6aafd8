// What joins the treasure-box screen to the door presentation: it loads the template, builds each door's parameters
// (with the random arrow colour, foreshadowing and finish cut-in of the door's grade), answers the presentation's
// events, and remembers on the device whether the next walk starts at the entrance or at the door.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/records/box.h"
#include "data/player/records/draw_records.h"
#include "engine/ui/node.h"
#include "presentation/treasure_box/tettsui_parameters.h"

namespace Lumo {

class TettsuiGachaController;
class TreasureBoxController;
class TreasureBoxUIView;
struct TreasureBoxPlayRes;

// Holds the state of one run at a time. The expected order is StartGetAssetBundle, Prepare,
// StartSet, then SetFinishData once a strike has broken the door. The presentation's events arrive
// in between and change the same members.
class TreasureBoxMovieView : public Component {
 public:
  using Initial = TettsuiMovieInitialParameters;
  using FinalParams = TettsuiMovieFinalParameters;

  struct TreasureBoxCardDetailParamEntity : CardDetailParamEntity {
    using CardDetailParamEntity::CardDetailParamEntity;
    // Inherited constructors do not include the base's copy constructor, so building an entry from
    // a plain entity needs this one.
    explicit TreasureBoxCardDetailParamEntity(const CardDetailParamEntity& plain) : CardDetailParamEntity(plain) {}
  };
  using Cards = SharedList<TreasureBoxCardDetailParamEntity>;

  // Weighted choices, in table order.
  template <class Key>
  using Weights = std::vector<std::pair<Key, int>>;
  // The draw is expected from 0 to the sum of the weights less one, and the list must hold at
  // least one entry.
  template <class Key>
  static Key chooseOneInRangeAtRandom(const Weights<Key>& weights, int draw);
  // A choice by the weights, from the host's generator.
  template <class Key>
  static Key DrawAtRandom(const Weights<Key>& weights);

  Routine StartGetAssetBundle();
  Routine Prepare(Ref<TreasureBoxController> controller, Shared<TreasureBoxScheduleMstRecord> scheduleMstRecord,
                  Shared<TreasureBoxMstRecord> mstRecord, Shared<TreasureBoxOpenItemMstRecord> openItemMstRecord,
                  Shared<TreasureBoxUserDataRecord> treasureBoxUserData);
  Routine StartSet(Ref<SceneObject> objResult, Ref<SceneObject> objResultAnim, Ref<TreasureBoxUIView> uiView);
  Routine SetFinishData(Shared<TreasureBoxPlayRes> result, std::vector<int> notOwnedCardMstIdList);
  // Holds the cards of the last finish: the list is emptied and refilled by each SetFinishData
  // that passes its checks.
  Cards GetResultCardEntityList() const { return resultCardDetailEntityList; }
  bool ExecBeforeChangeView();
  void DestroyMovieObject(bool destroyAlsoAsset);
  const Ref<SceneObject>& MovieObject() const { return movieObject; }
  bool HasPresentation() const { return static_cast<bool>(movieController); }
  // Set by GoHome before it waits for the play request. Going back does not set it.
  bool IsPlayingHomeOrBack() const { return isLeaving; }

  static Initial::DoorStyleType DoorStyleOf(int treasureBoxType);

 private:
  void onTapBack();
  void onTapHome();
  void onFacingDoor();
  void onNotEnoughToUseItem(int itemMstId);
  void onLeave(const Shared<TettsuiCheckPointParameters>& checkPoint);
  void onAttackDoor(const Ref<TettsuiGachaController>& presentation,
                    const Shared<TettsuiCheckPointParameters>& checkPoint);
  void onExit();
  void ClearRun();
  void SaveStartingPoint(Initial::StartingPointType point);
  void GenerateCardDetails(const SharedList<CardDataRecord>& cards, const std::vector<int>& notOwnedCardMstIds);
  Routine GoHome();
  Routine Leave(Shared<TettsuiCheckPointParameters> checkPoint, int damage);

  ui::Node treasureBoxObject;
  // Stays true after the first successful load, so a later wait for the template passes at once.
  bool hasTemplate = false;
  Ref<SceneObject> movieObject;
  Ref<TettsuiGachaController> movieController;
  // Null between runs, which is how StartSet and SetFinishData know that there is nothing to play
  // or finish.
  Shared<Initial> initialParams;
  // Null until a first finish has been built. Until then onExit falls back to the Silver box.
  Shared<FinalParams> finalParams;
  Ref<TreasureBoxController> treasureBoxController;
  // Taken from the check point of each strike and cleared when the run ends or its cards are
  // generated.
  bool isBreakDoor = false;
  // The damage in the player's record when the box was prepared. It is sent along with each check
  // point.
  int totalDamage = 0;
  Cards resultCardDetailEntityList;
  bool isGetData = false;
  bool isLeaving = false;
  int hammerItemMstId = 0;
  std::string treasureBoxAssetBundlsName = "treasureboxgacha";
  // The template is read from treasureBoxAssetBundlsName after this whole list has loaded, so that
  // name must stay in the list.
  std::vector<std::string> allAssetBundleNames = {"treasureboxgacha", "common_material", "adv_eff_material"};
};

}  // namespace Lumo
