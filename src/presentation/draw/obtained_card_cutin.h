// The full-screen greeting of a drawn character. One cut-in of each kind serves all cards of a draw, one after another.
#pragma once

#include "engine/ui/node.h"
#include "presentation/draw/versatile_gacha_sound_view.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

class Animator;
class CardDetailParamEntity;
class ElementParts;
class RarityParts;
class UiGroup;

struct ObtainedCardCutinLoader {
  static constexpr const char* CutInNameAssetNamePrefix = "card_name_";
  static constexpr const char* CutInWordsAssetNamePrefix = "card_words_";

  // What one bundle yields for one card. Either template may be an empty node.
  struct Result {
    std::string BundleName;
    ui::Node CutInNamePrefab, CutInWordsPrefab;
  };

  static std::string GetCutInNamePrefabName(int cardMstId);
  static std::string GetCutInWordsPrefabName(int cardMstId);
  // A bundle that cannot be loaded is logged and gives a result without templates.
  static Routine LoadBundlePrefabAssets(std::string bundleName, int cardMstId,
                                        AssetBundleLoader::BundleDataType bundleType,
                                        Callback<void(const Shared<Result>&)> callback);
};

// Shows one card at a time. Initialize empties the view and SetUI fills it, so the two alternate
// as cards change.
class ObtainedCardCutinView : public Component {
 public:
  struct Data {
    Data(Shared<CardDetailParamEntity> detailEntity, Shared<Sprite> characterSprite)
        : DetailEntity(std::move(detailEntity)), CharacterSprite(std::move(characterSprite)) {}
    // Lets a RareData be destroyed through Data and makes the type polymorphic, as a checked cast
    // down to RareData needs.
    virtual ~Data() = default;

    Shared<CardDetailParamEntity> DetailEntity;
    Shared<Sprite> CharacterSprite;
  };

  // An override must call this too, or the previous character's picture remains.
  virtual void Initialize() { characterImage->SetSprite(nullptr); }
  virtual void SetUI(const Shared<Data>& data);

 protected:
  // The picture beside `caption`, on a ground of that colour.
  ui::Node Stage(Color color, ui::Node caption);

 private:
  // Private to the base: Stage binds it and SetUI fills it, so the derived views reach it only
  // through those two.
  Ref<UiImage> characterImage;
};

class ObtainedCardCutinNormalView : public ObtainedCardCutinView {
 public:
  ui::Node Layout();
  void SetUI(const Shared<Data>& data) override;

 private:
  Ref<ElementParts> elementParts;
  Ref<RarityParts> rarityParts;
  Ref<UiText> nameLabel, cardLabel;
};

// For a card with a name and words of its own.
class ObtainedCardCutinRareView : public ObtainedCardCutinView {
 public:
  struct RareData : Data {
    RareData(Shared<CardDetailParamEntity> detailEntity, Shared<Sprite> characterSprite,
             Shared<ObtainedCardCutinLoader::Result> cutInResource)
        : Data(std::move(detailEntity), std::move(characterSprite)), CutInResource(std::move(cutInResource)) {}

    // Null makes SetUI log an error and show the picture alone.
    Shared<ObtainedCardCutinLoader::Result> CutInResource;
  };

  ui::Node Layout();
  void Initialize() override;
  void SetUI(const Shared<Data>& data) override;

 private:
  Ref<SceneObject> wordsRoot, nameImageRoot;
  // Objects made for the current card, destroyed by the next Initialize.
  std::vector<Ref<SceneObject>> addObjects;
};

// Runs either kind of view through the base type. It is made from one of the two templates, which
// wire up the animator, the view and the click handling.
class ObtainedCardCutinController : public Component {
 public:
  static ui::Node NormalTemplate();
  static ui::Node HighRareTemplate();

  // Its handlers live for one play.
  Event<> OnEnded;

  // Hides the cut-in and empties its view, but leaves the handlers of OnEnded in place.
  void Initialize();
  void SetUI(const Shared<ObtainedCardCutinView::Data>& viewData);
  static PlaySeType ToStarredJingleType(int rarity);
  // Takes effect at the next greeting; an empty sheet or cue name means no voice.
  void SetVoice(std::string cueSheet, std::string cueName) { voiceData = {std::move(cueSheet), std::move(cueName)}; }
  void SetEnableView(bool enable);
  void SetRaycastEnable(bool enable);
  void ResetInterval() { intervalTime = clickInterval; }
  void Play();
  void OnClickedScreenButton();
  void Skip();
  void End();

 private:
  // Seconds during which further clicks are ignored after the start and after a skip.
  static constexpr float clickInterval = 0.5f;
  // Play names this state directly, so the graph must contain it.
  static constexpr const char* firstStateName = "In";
  static constexpr const char* skipTriggerName = "Skip";
  static constexpr const char* toEndTriggerName = "ToEnd";

  static ui::Node Template(ui::Node viewTemplate);
  void SetUpAnimator();
  void OnFrame() override;
  void OnPlayVoice();
  void OnStopSounds();

  Ref<Animator> animator;
  Ref<UiGroup> canvasGroup;
  Ref<ObtainedCardCutinView> view;
  // Counts down each frame and may end slightly below zero, so it is tested with "> 0".
  float intervalTime = 0;
  // True while the entrance runs: a click then jumps to the greeting instead of ending the cut-in.
  bool isSkippingSection = false;
  // The cue sheet's name, then the cue's.
  std::pair<std::string, std::string> voiceData;
  PlaySeType starredJingleType = PlaySeType::JingleThreeStarred;
};

}  // namespace Lumo
