// The marks that show a card's event bonuses. Several take turns, in step with all other icons on the screen.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiGroup;
struct CampaignEntity;
struct EventSpecialEffectMstRecord;

LUMO_ENUM(EventEffectType, None, DropItemUp, DamageUp, HpUp, AtkUp, DefUp, SpdUp, CtrUp, CtdUp);

struct EventEffectPartsData {
  using EventRule = CardDetailParamEntity::EventRule;

  EventEffectPartsData() = default;
  explicit EventEffectPartsData(const EventSpecialEffectMstRecord& effect);
  explicit EventEffectPartsData(const EventRule& rule);
  // Adds a rule of the same kind, and ignores any other.
  EventEffectPartsData& Add(const EventRule& rule);
  // The regular arena's campaign, shown as a rule of its share: ATK_UP and DEF_UP raise attack or defence by
  // effectValue x 100 percent, as in battle; any other effect shows no mark.
  static EventEffectPartsData OfCampaign(const CampaignEntity& campaign);

  EventEffectType EffectType = EventEffectType::None;
  int EffectValue = 0;
  double EffectRate = 0;  // A factor from master data, a percentage from rules.
  int EffectTargetItemMstId = 0;
  Color ValueColor;
  std::string ValueText;
};

struct EventEffectParts {
  EventEffectType effectType = EventEffectType::None;
  Ref<UiGroup> canvasGroup;
  Ref<UiImage> imageIcon;
  Ref<UiText> textValue;
};

class EventEffectGroupParts : public Component {
 public:
  // 96x26.
  ui::Node Layout();
  void SetUI(const SharedList<EventSpecialEffectMstRecord>& effectMstRecordList);
  // Rules of one type are summed.
  void SetUI(const SharedList<CardDetailParamEntity::EventRule>& eventRules);
  void SetUI(const std::vector<EventEffectPartsData>& effectDatas);
  static std::vector<EventEffectPartsData> SumsOf(const SharedList<CardDetailParamEntity::EventRule>& eventRules);

 private:
  void OnFrame() override;
  const EventEffectParts* PartsOf(EventEffectType type);
  void OnTweenFinished();

  std::vector<EventEffectParts> effectPartsList;  // Made when first needed, since most cards have no bonus.
  std::vector<Ref<UiGroup>> activeEffectPartsList;
  size_t currentIndex = 0;
  bool doSync = false;
};

}  // namespace Lumo
