// A card at the size of a real one, for the zoom and the growth presentations. SetUI draws the enlarged icon, or for
// the zoom the card's large picture and its stars; the name, stars and awakening marks of its border are drawn by those
// who want them.
#pragma once

#include "core/singleton.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

// The sprites that big cards share.
class CardBigEntity : public SingletonSceneAgent<CardBigEntity> {
 public:
  std::vector<Shared<Sprite>> spriteEvoBg;      // By rarity.
  std::vector<Shared<Sprite>> spriteEvoInIcon;  // By character id.

 protected:
  void OnCreate() override;
};

class CardIconBaseBigView : public Component {
 public:
  struct ClassData {
    void Init(const Shared<CardDetailParamEntity>& data);

    Shared<CardDetailParamEntity> cardDetailParamEntity;
    int64_t iCardDataId = -1;
    int iCardMstId = -1;
    std::string strCardPath, strCardBigPath, strCardName, strCardSkillName;
    int iLv = -1, iRare = -1, iCost = -1, iEvolution = -1, iEvolutionMax = -1, iLimitBreak = -1, iRareBreak = -1;
    CharcterType charaType{};
    Lumo::Attribute Attribute = Lumo::Attribute::None;
    CardType type = CardType::gear;
    CharacterSeries series{};
    bool isCardImageBig = false;
    bool isRareBreak = false;
  };

  // 336 square.
  ui::Node Layout();

  void SetUI(const Shared<ClassData>& record, bool isShowLv = false);
  void setAttributeFrame();
  void setAttributeEvoFrame();
  void SetUIScaleName(const std::string& str, CardType type);
  void SetActiveMode();
  void SetUIEvoIcon(int iEvo);
  void SetUIStar(int iStar);
  // The newest awakening mark pulses until the marks are reset.
  void PlayAnimEvoIconLast();
  void resetEvoIcons();
  void DisposeCardImageSprite() { imageChara->SetSprite(nullptr); }

  Shared<ClassData> data;

 private:
  void OnFrame() override { AnimEvoIcon(); }
  void ShowBigPicture();
  void AnimEvoIcon();

  Ref<CardIconBaseView> cardIconBaseView;
  Ref<UiImage> imageChara, imageFrameAttribute, imageLogo, imageEvoBg;
  Ref<UiText> textName;
  Ref<SceneObject> objSkillBlock, rectCost;
  std::vector<Ref<UiImage>> imageEvoIcons, imageStarIcons;
  Ref<UiImage> pulsingIcon;
  float startTime = 0;
};

}  // namespace Lumo
