// Stages drawn cards for the draw presentation, plays it, and covers the change to the result with black.
// One draw awaits StartGetAssetBundle, Prepare, StartGachaDirection and FadeOut, in that order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "engine/ui/node.h"
#include "presentation/draw/draw_parameters.h"

namespace Lumo {

class GachaMovieObjectFactory;
class VersatileGachaController;
struct GachaEntity;

class GachaMovieView : public Component {
 public:
  struct GachaCardDetailParamEntity : CardDetailParamEntity {
    explicit GachaCardDetailParamEntity(const CardDetailParamEntity& card) : CardDetailParamEntity(card) {}

    bool IsPickedUp = false;
    bool IsSubQuestUnlocker = false;
    bool IsDressUnlocker = false;
    bool IsMaterial = false;
  };
  using Card = Shared<GachaCardDetailParamEntity>;

  static ObtainedCardParameters::CardFrame GetCardFrame(int rarity);

  ui::Node Layout();
  Routine StartGetAssetBundle();
  // A card whose picture cannot be loaded stays out of the presentation, but not out of the result.
  Routine Prepare(Shared<GachaEntity> gacha, SharedList<CardDataRecord> records, std::vector<int> notOwnedCardMstIds);
  Routine StartGachaDirection();
  Routine FadeOut();
  const std::vector<Card>& GetResultCardEntityList() const { return resultCardDetailEntityList; }
  bool IsPlayingBack() const;
  void DestroyMovieObject(bool destroyAlsoAsset);

 private:
  static constexpr float fadeTime = 0.25f;
  static constexpr const char* gachaAssetBundleName = "versatilegacha";
  static constexpr const char* gachaPrefabName = "RovanVersatileGacha";
  static constexpr const char* gachaSettingsName = "GachaSettings";

  void Reset();
  Routine loadObtainedCardImages();
  Routine LoadCutIns();
  Shared<ObtainedCardParameters> createGachaObtainedCardParameters(const Card& card, bool isNew);

  Ref<GachaMovieObjectFactory> factory;
  Ref<SceneObject> fadeScreenGroup, backstage;
  ui::Node gachaObject;
  GachaSettings gachaSettings;
  Ref<SceneObject> movieObject;
  Ref<VersatileGachaController> movieController;
  Shared<VersatileGachaParameters> movieParameters;
  std::vector<Ref<SceneObject>> loadedCardObjectList;
  std::vector<Card> resultCardDetailEntityList;
  std::map<std::string, Shared<Sprite>> pictures;
  std::map<std::string, Shared<ObtainedCardCutinLoader::Result>> cutIns;
};

}  // namespace Lumo
