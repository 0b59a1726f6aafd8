// One page of the card detail popup: a card's picture, status, skills, expert level and figure.
#pragma once

#include "data/entity/card/card_detail_logic.h"
#include "engine/ui/node.h"

namespace Lumo::Card::SuperEvolution::Controller {
class SuperEvolutionController;
}

namespace Lumo {

class CardLockButtonHandler;
class EnhanceCharacterView;
class OutgameBattleAvatarController;
class PopupCardDetailCardBlock;
class PopupCardDetailView;
class QuestResultKiwamiLevelElement;
class SkillInformation;
class TweenAlpha;
class TweenPosition;
class UiSlider;

class PopupCardDetailListPrefab : public Component {
 public:
  using CardDetailData = Lumo::CardDetailData;

  Ref<PopupCardDetailView> detailMainView;
  Callback<void(const Shared<CardDetailParamEntity>&)> OnPopupClose;

  ui::Node Layout();
  void SetUI(const Shared<CardDetailData>& cardData, const Ref<SceneObject>& parentOfZoom, bool isSkipOpenAnim);
  void updateUI(const Shared<CardDetailData>& cardData);
  void OnClickGearTabs(int i);
  // Switches between the card's own status and the one it would have at the highest rarity.
  void OnClickRareBreakStatus();
  void OnClickReleaseAllFormationButton();
  void DestroyPopUp();

 private:
  enum class eStatusState { Normal = 1, RareBreak };
  // A stat's own value, what training added, the most it can add, and the sum with the event bonus.
  struct StatTexts {
    Ref<UiText> value, plus, plusMax, all;

    void Show(int own, int trained, int eventBonus, int cap) const;
  };

  ui::Node StatusTab();
  ui::Node SkillTab();
  ui::Node PassiveTab();
  ui::Node SuperEvolutionTab();
  // The super-evolution tab hands back the card it changed: it becomes the page's card.
  void OnSuperEvolved(const Shared<CardDetailParamEntity>& card);
  ui::Node SideColumn();
  void ShowIconOrAvatar();
  void OnAvatarLoaded(const Ref<SceneObject>& unit);
  void UpdatePictures();
  void UpdateRouteParts();
  void UpdateLock();
  void UpdateStatus();
  void UpdateExpertLevel();
  void UpdateSkills();

  Ref<PopupCardDetailCardBlock> cardBlock;
  Ref<EnhanceCharacterView> characterView;
  Ref<CardLockButtonHandler> cardLockButtonHandler;
  Ref<SceneObject> objLockButton, objReleaseButton, objStatusToggle, objMateiralDescription, objStatusBlockRoot;
  std::vector<Ref<SceneObject>> tabGearGroup;  // Status, skills, passive, super evolution.
  Ref<Card::SuperEvolution::Controller::SuperEvolutionController> superEvolutionController;
  std::vector<Ref<SceneObject>> characterParts, magicItemParts, progressParts;
  Ref<UiText> textMaterialDescription, textMagicItemDescription, textCost, textRace, textLv, textLvMax, textExpNext;
  Ref<UiImage> imageExpGage;
  StatTexts textHp, textAtk, textDef;
  Ref<UiText> textSpd, textCtr, textCtd, textCurrentAwake, textCardStatusInfo, textSkillLevelInfo,
      currentStatusStateText;
  Ref<UiText> textLeaderSkillName, textLeaderSkillComment, textPassiveSkillName, textPassiveSkillComment;
  Ref<SkillInformation> skillInformation1, skillInformation2;
  Ref<UiText> kiwamiCurrentLevelText, kiwamiMaxLevelText;
  Ref<UiSlider> sliderKiwamiLevel;
  std::vector<Ref<QuestResultKiwamiLevelElement>> kiwamiElements;
  Ref<SceneObject> transAvaterCover, transAvatarPos, transCardIconCover, content;
  std::vector<Ref<TweenAlpha>> tweenAlphaStatus;
  std::vector<Ref<TweenPosition>> tweenPosirionView;

  eStatusState eStatus = eStatusState::Normal;
  Shared<CardDetailData> cardDetailData, baseCardDetailData;
  Ref<OutgameBattleAvatarController> avatar;
  std::vector<Ref<SceneObject>> createdObjects;
  Ref<SceneObject> zoomParent;
};

}  // namespace Lumo
