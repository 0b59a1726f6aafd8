// The confirmation before training, which sends the call and starts the presentation.
#include "outgame/card/enhance/card_enhance_confirm_popup.h"

#include <cmath>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "core/util/go_util.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_master_entity.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_effect_controller.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_info_view.h"
#include "outgame/card/enhance/card_enhance_list_screen.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "outgame/card/list/card_base_list_controller.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

}  // namespace

using namespace CardEnhanceInfoParts;

// The confirmation.

void CardEnhanceConfirmPopupController::Initialize(const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& slots,
                                                   Callback<> onEnhance, Callback<> onClose) {
  const Card& base = Share::BaseCardInfo;
  Object()->SetActive(true);
  warningMessageText->SetText("");
  materialCardList = slots;
  // doEnhance runs as soon as OK is accepted, before the server has answered. onPopClose is kept
  // for the presentation, which gets it as its close action.
  doEnhance = std::move(onEnhance);
  onPopClose = std::move(onClose);
  // Icons left from an earlier opening would otherwise stand beside the new ones.
  for (const Ref<SceneObject>& child : transGrid->Children()) child->Destroy();
  // The loop below adds to this shared value, so without the reset a second opening would count
  // the materials twice.
  Share::SkillLevelProbability = 0;
  bool hasRare = false, hasTrained = false;
  int shown = 0;
  for (const int64_t id : Share::SelectedCardsIndex) {
    const Card material = Share::GetCardDetailParamEntityByCardDataId(id);
    if (!material) continue;
    const auto icon =
        GoUtil::CreatePrefab(objItemListPrefab, transGrid)->GetComponent<CardEnhanceInMaterialListPrefab>();
    // The number rises only for cards that are found, so the names run Material1, Material2 and so
    // on without a gap for a skipped id.
    icon->Object()->name = "Material" + ToText(++shown);
    icon->SetUI(CardEnhanceInMaterialListPrefab::ClassData{ClassCardCommonData::Of(material), 0});
    // For whole numbers this means at or above the limit: were it 4, a rarity of 4 would pass as 4
    // > 3, and 3 would not.
    hasRare = hasRare || material->rarity > CardLogic::CheckMaterialRarity - 1;
    // One bonus above 0 is enough to warn about a trained character. Support cards are left out,
    // because the warning speaks of characters.
    hasTrained = hasTrained || (material->type != CardType::support &&
                                (material->hpBonus > 0 || material->attackBonus > 0 || material->defenceBonus > 0));
    Share::SkillLevelProbability += SkillEnhancementLogic::GetProbability(base, material);
  }
  // Chances add up and stop at 100: 70 and 50 show as 100, not 120.
  Share::SkillLevelProbability = std::min(Share::SkillLevelProbability, 100.0);
  messageText->SetText(Localize("以下の素材は強化後になくなります。\nよろしいですか？"));
  std::string warning;
  if (hasRare) warning += Localize("★{0}以上が含まれています。\n", CardLogic::CheckMaterialRarity);
  if (hasTrained) warning += Localize("能力アップしたキャラクターが含まれています。\n");
  // Appends to the same string, so the lines about caps follow those about rare and trained
  // materials, and they can all appear together.
  setWarningMessage(warning);
  const bool showsSkill = base->IsRareBreakAndMaxRarity();
  skillEffectLevelText->Object()->SetActive(showsSkill);
  if (showsSkill) {
    // The chance means something only while a skill can still rise, so with both at 10 the text
    // says that instead.
    skillEffectLevelText->SetText(base->skillLevel1 == 10 && base->skillLevel2 == 10
                                      ? Localize("必殺技は最大レベルです。")
                                      : Localize("必殺技Lv上昇確率：{0}%", Share::SkillLevelProbability));
  }
  warningMessageText->SetText(warning);
  warningMessageText->Object()->SetActive(!warning.empty());
}

void CardEnhanceConfirmPopupController::setWarningMessage(std::string& warning) const {
  const Card& base = Share::BaseCardInfo;
  const bool atCap = base->currentLevel == base->limitBreakMaxLevel;
  const bool hasParameter = Share::IsPlusDataInSelectedCard(Share::SelectedCardsIndex);
  // The same raise as in the training preview: 500, 99 and 99 become 700, 299 and 299. The two
  // have to change together, or the warning would disagree with what the lists allow.
  const int plus = base->IsPossibleSelectPlusFourMaterial() ? 200 : 0;
  const int hpCap = 500 + plus, statCap = 99 + plus;
  const bool anyAtCap = base->hpBonus == hpCap || base->attackBonus == statCap || base->defenceBonus == statCap;
  const bool anyNotAbove = base->hpBonus <= hpCap || base->attackBonus <= statCap || base->defenceBonus <= statCap;
  const bool allBelow = base->hpBonus < hpCap && base->attackBonus < statCap && base->defenceBonus < statCap;
  const bool allAt = base->hpBonus == hpCap && base->attackBonus == statCap && base->defenceBonus == statCap;
  // Without a parameter material no branch adds anything. With one, a base at its level cap gets
  // both lines if hp stands at 500 of 500, and the level line alone if all three bonuses have
  // room. Below the level cap, only three full bonuses bring the line about the caps.
  if (atCap && hasParameter && anyAtCap && anyNotAbove) {
    warning += Localize("※Lv.はこれ以上あがりません。\n※能力上限値以上は加算されません。");
  } else if (atCap && hasParameter && allBelow) {
    warning += Localize("※Lv.はこれ以上あがりません。");
  } else if (!atCap && hasParameter && allAt) {
    warning += Localize("※能力上限値以上は加算されません。");
  }
}

void CardEnhanceConfirmPopupController::DoEnhance() {
  if (isSending) return;  // the filter is up; a second OK sends nothing
  doEnhance();
  // From here until the answer the player is held. OnError takes these measures back, so anything
  // added here needs its counterpart there, or a refused training would leave the player stuck.
  MiniLoading(true);
  BackButtonManager::Instance()->SetDisable();
  MasterDataManager::Instance()->SetNoUpdateResourceData();
  StartRoutine(Send());
}

Routine CardEnhanceConfirmPopupController::Send() {
  isSending = true;
  FilterManager::Instance()->CanvasFilterView(true, 5);
  // The routine sleeps here until the server has answered, and errors come back in the answer for
  // OnError to handle.
  const auto answer =
      co_await Answer(CardApi::CardEnhance, Share::BaseCardInfo->cardDataId, Share::SelectedCardsIndex, kErrorsHere);
  if (answer) {
    OnSuccess(answer.response);
  } else {
    OnError(answer.errors);
  }
  // Cleared after either outcome, so that OK works again once an error has been shown.
  isSending = false;
  if (!answer) co_return;
  // Has to follow OnSuccess, which stores the result card, the consumed ids and the bonus type
  // used there.
  StartPresentation();
}

void CardEnhanceConfirmPopupController::OnSuccess(const Shared<CardEnhanceRes>& res) {
  const Card& base = Share::BaseCardInfo;
  Share::ResultCardInfo = res->CardData;
  const bool reachesCap = res->CardData->level == base->limitBreakMaxLevel;
  // BaseCardInfo still holds the card as it was before training. With a cap of 50, going from 40
  // to 50 picks the maximum-level effect, a card already at 50 gets 1, and one ending at 45 gets
  // the server's bonusType.
  bonusType = reachesCap ? (base->currentLevel < base->limitBreakMaxLevel ? CardLogic::CardEnhanceLvMaxEffectType : 1)
                         : res->bonusType;
  Share::MissionTitleList = res->achievementMissionTitleList;
  Share::SubMissionTitleList = res->achievementSubMissionTitleList;
  Share::AchievementTitleList = res->achievementTitleList;
  // The server's list, not the player's selection, decides which cards StartPresentation drops.
  consumed = res->materialCardDataIdList;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(base->cardMstId);
  // True when a gear card has the highest limit break level among the records of its serial and
  // ends at its own record's maximum level. If those records go up to 4, a card at 3 does not
  // count, even at its maximum level.
  const bool reachesTop = [&] {
    if (base->type != CardType::gear || !master) return false;
    int top = 0;
    for (const auto& row : CardMstModelRepository::Instance()->GetListBySerial(base->serial))
      top = std::max(top, row->limitBreakLevel);
    return master->limitBreakLevel == top && res->CardData->level == master->maxLevel;
  }();
  // A present list without a player icon counts as an absent one.
  if (res->PresentList && !res->PresentList->userIconDataList.empty()) {
    // The server's entry has precedence; the local test decides only when there is none.
    Share::IsSufferUserIcon = res->PresentList->userIconDataList.front()->isSuffer;
  } else if (reachesTop) {
    Share::IsSufferUserIcon = 1;
  }
}

void CardEnhanceConfirmPopupController::OnError(const Errors& errors) {
  FilterManager::Instance()->CanvasFilterView(false);
  MiniLoading(false);
  BackButtonManager::Instance()->SetEnable();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  // An empty error list or an empty reason gives no toast, but by now the screen has been released
  // in any case.
  if (!errors.empty() && !errors.front()->reason.empty()) Toast(errors.front()->reason);
}

void CardEnhanceConfirmPopupController::StartPresentation() {
  const auto deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  SharedList<CardDetailParamEntity> rebuilt;
  // Brings the shared card list up to date: the trained card is replaced by a new object, consumed
  // ones are dropped, the rest stay in order. With cards 1, 2 and 3, a result for 1 and 3
  // consumed, it leaves the new 1 and 2.
  for (const Card& card : Share::SelecteCardList) {
    if (card->cardDataId == Share::ResultCardInfo->cardDataId) {
      rebuilt.push_back(UserInventoryManager::Instance()->MarkAsReadCard(
          MakeShared<CardDetailParamEntity>(Share::ResultCardInfo, deckCards)));
    } else if (seq::Contains(consumed, card->cardDataId)) {
      // A consumed card also leaves the stored list of new cards, so that no id of a vanished card
      // remains there.
      PlayerMng::Instance()->CardNewGetDataLsd.Value->DeleteGetNewCardIdList(card->cardDataId);
    } else {
      rebuilt.push_back(card);
    }
  }
  Share::SelecteCardList = rebuilt;
  // Saved once after the loop, so that several deletions cost a single write.
  PlayerMng::Instance()->CardNewGetDataLsd.Save();
  HeaderFooterController::Instance()->ReloadHeaderData();
  MiniLoading(false);
  const auto effect = GoUtil::CreatePrefab<CardEnhanceEffectController>("Prefabs/EnhancePlay");
  // The close action and bonus type are set before the object is made active, so the effect has
  // both when it starts.
  effect->onCloseAction = onPopClose;
  effect->bonusType = bonusType;
  effect->Object()->SetActive(true);
  // Empty slots have nothing to animate and are passed over.
  for (const auto& slot : materialCardList)
    if (slot->HasCardThumbnail()) slot->PlayDedicateAnimation();
  Object()->GetComponent<PopupInner>()->ClosePopup();
  for (const Ref<SceneObject>& child : transGrid->Children()) child->Destroy();
}

}  // namespace Lumo
