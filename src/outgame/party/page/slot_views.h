// The two kinds of card place of a party slot. The party page and the card selection both show them.
// A character's portrait with its rarity, attribute, level and bonus marks, or an invitation to choose one.
#pragma once

#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/records/event.h"
#include "engine/ui/node.h"
#include "outgame/party/page/card_block_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_parts.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

class CharacterSlot : public Component {
 public:
  ui::Node Layout();
  void SetupData(const PartyCardData& place);
  void SetStatusActivity(bool isActive) { statusParts->SetActive(isActive); }
  void SetEventEffectGroupParts(const SharedList<EventSpecialEffectMstRecord>& effects);
  void SetRuleBonusEffect(const SharedList<CardDetailParamEntity::EventRule>& rules);

  Ref<LongTapView> longTapView;

 private:
  void OnSizeChanged() override;
  void ShowMarks(const std::vector<EventEffectPartsData>& marks);

  Ref<SceneObject> objBlank, objCharacter;
  Ref<UiImage> imageGround, imageFrame;
  Ref<CardClipBaseView> cardBaseViewCharacter;
  Ref<RarityParts> rarityParts;
  Ref<ElementParts> elementParts;
  Ref<StatusParts> statusParts;
  Ref<UiText> textLevel;
  Ref<EventEffectGroupParts> eventEffectGroupParts;
};

// A magic item, with a mark for when the slot's other item has the same effect.
class MagicItemSlot : public Component {
 public:
  ui::Node Layout();
  void SetupData(const PartyCardData& place);
  void SetupData(const Shared<ClassCardCommonData>& commonData);
  void Hide();
  void SetStatusActivity(bool isActive);
  void SetClickAction(Callback<> action) { longTapView->actionClick = std::move(action); }
  void SetLongTabAction(Callback<> action) { longTapView->actionLogTap = std::move(action); }
  void ClearClickAction() { SetClickAction(nullptr); }
  void ClearLongTabAction() { SetLongTabAction(nullptr); }
  void SetDuplicateEffectActive(bool isActive) { objDuplicateEffect->SetActive(isActive); }

  Ref<SceneObject> ObjPlus;

 protected:
  void OnSizeChanged() override;

 private:
  void ShowIcon(const Shared<ClassCardCommonData>& data);

  Ref<SceneObject> objBg, transIconCover, objDuplicateEffect;
  Ref<StatusParts> statusParts;
  Ref<LongTapView> longTapView;
  Ref<CardIconBaseView> cardIconBaseView;
  SharedList<EventSpecialEffectMstRecord> iBonusIconList;
};

}  // namespace Lumo
