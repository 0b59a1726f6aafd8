// The small pieces that card views are put together from.
#pragma once

#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class LongTapView;
class UiToggle;

// A card's tall clip picture (1 by 2), covering its rectangle. It is invisible while it loads.
class CardClipBaseView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<ClassCardCommonData>& data) { SetUI(data->strCardPath); }
  void SetUI(const std::string& imagePath);

  Ref<UiImage> imageChara;
  // While the next picture loads, the one on show stays, so that a slot whose card changes in place never goes blank.
  // Not for recycled rows, where the old picture belongs to another row's data.
  bool keepsShownPicture = false;
};

// A bar with as many stars as the rarity.
class RarityParts : public Component {
 public:
  ui::Node Layout();
  void SetRarity(int rarity, int rareBreakCount);
  int CurrentRarity() const { return static_cast<int>(starList.size()); }

 private:
  ui::Node rarityStarPrefab;
  Ref<UiImage> bg;
  Ref<SceneObject> starsRoot;
  std::vector<Ref<SceneObject>> starList;
};

class ElementParts : public Component {
 public:
  ui::Node Layout();
  void SetElement(Attribute element);

 private:
  Ref<UiImage> elementImage;
};

// The level and the four stats, one a line.
class StatusParts : public Component {
 public:
  ui::Node Layout();
  void SetLevel(int lv);
  void SetStatus(int lv, int hp, int atk, int def, int spd, int bonusHp, int bounsAtk, int bonusDef, int bonusSpd);
  void SetStatus(const std::string& lv, const std::string& hp, const std::string& atk, const std::string& def,
                 const std::string& spd);
  void SetStatusNull() { SetStatus("--- ", "--- ", "--- ", "--- ", "--- "); }

  Ref<UiText> textLv, textHp, textAtk, textDef, textSpd;
};

class LevelParts : public Component {
 public:
  ui::Node Layout();
  void Setup(int level, int maxLevel);
  void SetupUnKnown();

 private:
  Ref<UiText> txtLevel;
  Ref<UiImage> imgGaugeExp;
};

// A card's picture, attribute, stars, names, lock and limit breaks, 104 high: the head of every detail view.
class EnhanceCharacterView : public Component {
 public:
  ui::Node Layout();
  void SetupUI(const Shared<ClassCardCommonData>& data);
  void SetCharacterClip(const std::string& path);
  void SetElement(Attribute attribute) { elementParts->SetElement(attribute); }
  void SetRarity(int rarity, int rareBreakLevel) { rarityParts->SetRarity(rarity, rareBreakLevel); }
  void SetCharacterNameText(const std::string& name) { nameText->SetText(name); }
  void SetCardNameText(const std::string& name) { cardText->SetText(name); }
  void SetLockIcon(bool isLock) { lockIcon->SetEnabled(isLock); }
  void SetLimitBreakIcons(int count);

 private:
  Ref<CardClipBaseView> cardClipBaseView;
  Ref<ElementParts> elementParts;
  Ref<RarityParts> rarityParts;
  Ref<UiText> nameText, cardText;
  Ref<UiImage> lockIcon;
  std::vector<Ref<UiImage>> limitBreakIcons;
};

// The whole picture of a card with its information block, for draws and other acquisitions. 600x840.
class CardDetailView : public Component {
 public:
  struct ViewData {
    const std::string& CharacterImagePath() const { return Entity->cardDetailImageName; }

    Shared<CardDetailParamEntity> Entity;
    Shared<Sprite> CharacterImageSprite;  // Null: it is loaded here.
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);
  void SetCharacterImage(const ViewData& data);
  void SetActiveNameView(bool isActive) { characterInfoView->SetActive(isActive); }

  Ref<UiImage> characterImage;

 private:
  Ref<EnhanceCharacterView> characterInfoView;
};

// A character's face as a toggle of the filter popups.
class CharacterIconBaseView : public Component {
 public:
  struct CharacterUIData {
    int iCharacterId = 0;
  };

  ui::Node Layout();
  void SetUI(CharacterUIData data);
  int GetCharacterMstId() const { return characterData.iCharacterId; }
  const Ref<UiToggle>& GetToggle() const { return toggle; }
  void SetSound(bool value) { isSound = value; }
  void ChangeToggle();

 private:
  Ref<UiImage> onImageChara, offImageChara;
  Ref<UiToggle> toggle;
  CharacterUIData characterData;
  bool isSound = false;
};

struct CharacterIconGenerator {
  static Ref<SceneObject> GenerateCharacter(const ui::Node& objCharacter, const Ref<SceneObject>& transParent,
                                            CharacterIconBaseView::CharacterUIData data);
};

// The growth tabs' panel of the base card, 420 wide: its picture over its header. The picture takes the height that a
// taller screen leaves, showing more of the tall clip where the panel's lower part would otherwise stand empty.
ui::Node GrowthCardPanel(Ref<CardClipBaseView>& picture, Ref<LongTapView>& longTap, Ref<EnhanceCharacterView>& header);

}  // namespace Lumo
