// The small square picture of a card that every list, party slot and reward shows.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"
#include "engine/ui/node.h"

namespace Lumo {

class EventEffectGroupParts;

LUMO_ENUM(CharacterSeries, Lamplight, Harbour, Forest, Mountain, Starfall, Festival, Summer, Winter, Nothing = 99);
CharacterSeries ToCharacterSeries(const std::string& name);

class CardIconBaseView : public Component {
 public:
  struct ClassCardCommonData {
    static Shared<ClassCardCommonData> Of(const Shared<CardDetailParamEntity>& data, bool isFriend = false);
    void InitData(const Shared<CardDetailParamEntity>& data, bool isOthers = false);

    int64_t iCardDataId = -1;
    int iCardMstId = -1;
    std::string strCardPath;
    int iNo = -1;
    int iLv = -1;  // -1: no level.
    Lumo::Attribute Attribute = Lumo::Attribute::None;
    int iRare = -1, iCost = -1, iEvolution = -1, iEvolutionMax = -1, iLimitBreak = -1, iRareBreak = -1;
    int iHp = -1, iAtk = -1, iDef = -1, iSpd = -1;
    int iHpBonus = -1, iAtkBonus = -1, iDefBonus = -1;
    int iHpEventBonus = -1, iAtkEventBonus = -1, iDefEventBonus = -1;
    float fCritical = -1, fCriticalDamage = -1;
    CardType type = CardType::gear;
    CharcterType charaType{};
    CharacterSeries series{};
    bool isCover = false, isNew = false, isLock = false, isDeckUse = false, isFriend = false, isLvMax = false;
    bool isEventEffect = false, isLimitation = false, isRuleParameter = false;
    SharedList<EventSpecialEffectMstRecord> lstEventEffect;
    int iNum = 0;  // From 1, the icon shows this count in place of the level.
    SharedList<CardDetailParamEntity::EventRule> ruleEffectList;
    int iExpertLv = 0;
    Shared<CardMstRecord> baseCardMstRecord;
    Shared<CardDetailParamEntity> cardDetailParamEntity;
    SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
  };

  // The values are the stored sort types.
  enum class SortVisibleMode {
    GET_ORDER,
    CHARACTER,
    LEVEL,
    ATTRIBUTE,
    RARITY,
    COST,
    EVOLUTION,
    LIMIT_BREAK,
    HP,
    ATK,
    DEF,
    SPD,
    CTR,
    CTD,
    NUM,
    CARD_BONUS
  };

  // kIconSize square; scale it for another size.
  ui::Node Layout();

  void SetUI(const Shared<ClassCardCommonData>& data, bool isShowingLv = true);
  // From COST on, the level takes turns with the value that the list is sorted by.
  void SetUISortMode(SortVisibleMode mode);
  const Shared<ClassCardCommonData>& GetData() const { return commonData; }
  bool CheckImageCharSprite() const { return imageChara->GetSprite() != nullptr; }

  // The new, lock and in-party marks and the cover.
  void SetActiveAll(bool isActive);
  void SetActiveCover(bool isActive, bool isAllBlack = false);
  void SetActiveNew(bool isActive) { ShowMark(Mark::New, isActive); }
  void SetActiveLock(bool isActive) { objIconLock->SetActive(isActive); }
  void SetActiveInDeck(bool isActive) { ShowMark(Mark::InDeck, isActive); }
  void SetActiveLimitation(bool isActive) { ShowMark(Mark::Limitation, isActive); }
  void SetActiveCampaignPvp(bool isActive) { ShowMark(Mark::Campaign, isActive); }
  void SetActiveExpertLv(bool isActive) { ShowMark(Mark::ExpertLv, isActive); }
  void SetActiveLv(bool isActive) { textLv->SetActive(isActive); }
  void SetActiveAttributeFrame(bool isActive) { imageAttributeFrame->SetActive(isActive); }
  void SetActiveNum(bool isActive) { textNum->SetActive(isActive); }
  void SetExpertLv(int expertLv);
  void SetActiveEventEffect(const SharedList<EventSpecialEffectMstRecord>& lstEventEffect);
  void SetActiveRule(const SharedList<CardDetailParamEntity::EventRule>& eventRules);
  void SetActiveTextAnim(bool isActive);
  void SetActiveIconFadeAnim(bool isActive) { isChangeIconFadeAnime = isActive; }
  void SetActiveAdvantageAttrAnime(bool isActive);
  // Hides the stars.
  void SetActiveRewardIcon();

  bool isChangeIconFadeAnime = true;

 private:
  static constexpr int kHighestAwakening = 4;
  // The marks that most icons never show. A list builds dozens of icons in one frame, so each mark is built when it is
  // first shown, in its place among the icon's children.
  enum class Mark { ExpertLv, InDeck, Campaign, Limitation, New };

  void ShowMark(Mark mark, bool isActive);
  ui::Node MarkLayout(Mark mark);
  Ref<SceneObject>& MarkObject(Mark mark);
  void PlaceMark(const Ref<SceneObject>& mark);
  void KeepTopMarksApart();

  void OnFrame() override;
  void SetUIAttribute();
  void SetUIRarity();
  void SetUIBg();
  void ShowLevel(bool isShown);
  void ShowCount();
  void ChangeView();
  std::optional<std::string> SortedValue() const;

  Ref<UiImage> imageBg, imageBgMask, imageChara, imageAttribute, imageAttributeFrame, imageAttributeAdvantage,
      imageFrame;
  Ref<UiText> textLv, textNum, textExpertLv;
  Ref<SceneObject> objLoadingIcon, objIconNew, objIconLock, objIconDeckUse, objInDeckBelowNew, objIconCampaign,
      objIconLimitation, objExpertLv;
  Ref<EventEffectGroupParts> eventEffectGroupParts;
  std::vector<Ref<UiImage>> imageMask, imageIconRare;

  Shared<ClassCardCommonData> commonData = MakeShared<ClassCardCommonData>();
  int expertLv = 0;
  SortVisibleMode sortMode = SortVisibleMode::GET_ORDER;
  bool isChangeSortView = false;
  bool isViewingLv = false;  // The shared fade is in its value phase.
  bool isAdvantageAttrAnime = false;
};

using ClassCardCommonData = CardIconBaseView::ClassCardCommonData;

}  // namespace Lumo
