// The result of training: the gauge filling up, the stats and skills after, and what was unlocked.
#include "outgame/card/enhance/card_enhance_result_view.h"

#include <cmath>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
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
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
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
#include "screen/popup/popup_layer.h"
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

// The tween writes into a UiSlider on its own object, so it has to be attached to the gauge that
// it moves.
void TweenSliderValue::Apply() { Object()->GetComponent<UiSlider>()->SetValueSilently(Value()); }

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

}  // namespace

using namespace CardEnhanceInfoParts;

// The result.

void CardEnhanceResultView::SetUI(const Card& after, int32_t bonusType, const Shared<CardMstRecord>& master,
                                  bool isGearCard, bool skillRaised) {
  // Share::BaseCardInfo must still hold the card as it was before the training, because the start
  // level, the start experience and the colours of raised values are taken from it. CloseSet later
  // puts the trained card there, and filling the view after that would compare the card with
  // itself.
  const Card& before = Share::BaseCardInfo;
  detailParam = after;
  cardMstRecord = master;
  resultSkillLevel = skillRaised;
  // Arms CloseSet, which ignores calls while isClosed is true, as it is until the first SetUI.
  isClosed = false;
  objCardStatus->SetActive(true);
  objSkillEffect->SetActive(false);
  closeButton->SetActive(false);
  const bool higher = before->IsPossibleSelectPlusFourMaterial();
  // The caps follow the card before the training: 700 HP and 299 attack and defence if it may take
  // the higher materials, 500 and 99 otherwise. They are labels here and do not clamp the bonuses.
  const int hpCap = higher ? 700 : 500, statCap = higher ? 299 : 99;
  // Reads detailParam, so the assignment above has to come first. It shows the trained card's
  // figures at the old level, where the count-up starts; EndAnim rewrites them as levels pass.
  WriteParameters(before->currentLevel);
  addHpText->SetText(ToText(after->hpBonus));
  addAtkText->SetText(ToText(after->attackBonus));
  addDefText->SetText(ToText(after->defenceBonus));
  addHpMaxText->SetText("/" + ToText(hpCap));
  addAtkMaxText->SetText("/" + ToText(statCap));
  addDefMaxText->SetText("/" + ToText(statCap));
  CardLogic::UpdateUpBonusParamColor(addHpText, before->hpBonus, after->hpBonus);
  CardLogic::UpdateUpBonusParamColor(addAtkText, before->attackBonus, after->attackBonus);
  CardLogic::UpdateUpBonusParamColor(addDefText, before->defenceBonus, after->defenceBonus);
  levelText->SetText(ToText(before->currentLevel));
  levelMaxText->SetText("/" + ToText(after->limitBreakMaxLevel));
  CardLogic::UpdateUpParamColor(levelText, before->currentLevel, after->currentLevel);
  objNextNeedExp->SetActive(false);
  objStatusBlock->SetActive(true);
  for (const auto& image : successObj) image->SetActive(false);
  // bonusType counts from 1 and the array from 0, so 3 lights successObj[2]. With 0 or 5 none is
  // lit, since the loop above has just switched them off.
  if (bonusType >= 1 && bonusType <= 4) successObj.at(static_cast<size_t>(bonusType - 1))->SetActive(true);
  // Both gauges start at the old experience. expGage then moves, while beforeExpGage stays behind
  // as the mark of where it began until a level is passed.
  const float start = ExpFraction(before->currentExp, NeededExp(*before, before->currentLevel));
  expGage->SetValueSilently(start);
  beforeExpGage->SetValueSilently(start);
  beforeExpGage->Object()->SetActive(true);
  sliderTween->SetEnabled(false);

  // Finds the highest limit-break stage among the rows of this serial, to tell whether the card's
  // own row is the last one.
  int top = 0;
  for (const auto& row : CardMstModelRepository::Instance()->GetListBySerial(after->serial))
    top = std::max(top, row->limitBreakLevel);
  // The icon announcement is for a gear card on its last limit-break row and at that row's top
  // level. The loading cover raised here is lowered on each path out of AnnounceUserIcon, at once
  // or through HideLoadingLater; a new path there must lower it too.
  if (master->type == "gear" && top == master->limitBreakLevel && after->currentLevel == master->maxLevel) {
    MiniLoading(true);
    AnnounceUserIcon();
  } else {
    AnnounceLevelMax();
  }
  if (!Share::AchievementTitleList.empty()) StartRoutine(AnnounceAchievements());
  objHpPlus->SetActive(isGearCard);
  objAtkPlus->SetActive(isGearCard);
  objDefPlus->SetActive(isGearCard);
  fadeIn->ResetToBeginning();
  fadeIn->PlayForward();
}

void CardEnhanceResultView::SetBaseCard(const Shared<ClassCardCommonData>& data) { cardClipBaseView->SetUI(data); }

// Compares the card before and after through two SkillUtility objects, each set up with its own
// master row. It reads Share::BaseCardInfo, so CloseSet has to call it before clearing the share
// state.
void CardEnhanceResultView::ShowSkillPage(const Card& after) {
  const Card& before = Share::BaseCardInfo;
  SkillUtility was, now;
  was.Initialize(before, CardMstModelRepository::Instance()->GetByCardId(before->cardMstId));
  now.Initialize(after, cardMstRecord);
  const auto icon = [](const auto& rareBreakSkill) { return rareBreakSkill ? rareBreakSkill->iconName : ""; };
  ShowSkill(0, now.GetSkillName1(), now.GetSkillNote1(), was.GetSkillNote1(), icon(now.RareBreakSkillData1()),
            before->skillLevel1, after->skillLevel1);
  ShowSkill(1, now.GetSkillName2(), now.GetSkillNote2(), was.GetSkillNote2(), icon(now.RareBreakSkillData2()),
            before->skillLevel2, after->skillLevel2);
  resultMessageText->SetText(resultSkillLevel
                                 ? Localize("{0}の必殺技Lv.がアップしました。\n{1}の必殺技Lv.がアップしました。",
                                            now.GetSkillName1(), now.GetSkillName2())
                                 : Localize("必殺技Lv.はアップしませんでした。"));
  CardLogic::UpdateTextResultColor(resultMessageText, resultSkillLevel);
  // Hiding the status page also moves CloseSet on: it opens the skill page only while
  // objCardStatus is active, so the next press closes the view.
  objCardStatus->SetActive(false);
  objSkillEffect->SetActive(true);
}

void CardEnhanceResultView::ShowSkill(int index, const std::string& name, const std::string& note,
                                      const std::string& beforeNote, const std::string& iconName, int beforeLevel,
                                      int afterLevel) {
  const SkillTexts texts = Skill(static_cast<size_t>(index));
  texts.name->SetText(name);
  texts.description->SetText(str::Replace(note, "\n", ""));
  // The colour compares the raw notes, line breaks included, while the text shown has them removed
  // to run on as one paragraph.
  CardLogic::UpdateTextColorFromFlg(texts.description, note != beforeNote);
  texts.level->SetText(ToText(afterLevel));
  CardLogic::UpdateUpParamColor(texts.level, beforeLevel, afterLevel);
  CardLogic::UpdateUpParamColor(texts.label, beforeLevel, afterLevel);
  const std::string path = CommonConst::GetSkillImagePath(iconName);
  if (path.empty() || iconName.empty()) return;  // an empty path gets no answer: the icon stays as it was
  const Ref<UiImage> image = texts.image;
  // Hidden until the new sprite arrives, so the previous skill's icon is not seen beside the new
  // name. If the load brings no sprite, the icon stays hidden.
  image->Object()->SetActive(false);
  ImageLoader::Instance()->LoadIndividualImage(path, Guard([image](const std::string&, const Shared<Sprite>& sprite) {
                                                 if (!sprite || !image) return;
                                                 image->SetSprite(sprite);
                                                 image->Object()->SetActive(true);
                                               }));
}

// Takes the level as an argument, not from the card, so the count-up can show the stages between
// the old and the new level.
void CardEnhanceResultView::WriteParameters(int level) {
  const auto stats = StatsAt(*detailParam, level);
  hpText->SetText(Format("{0:N0}", stats[0]));
  atkText->SetText(Format("{0:N0}", stats[1]));
  defText->SetText(Format("{0:N0}", stats[2]));
}

float CardEnhanceResultView::Fraction(int exp, int level, const CardDetailParamEntity& card) const {
  return ExpFraction(exp, NeededExp(card, level));
}

// One run of the gauge. The range is set before the reset, so that the tween restarts from the new
// start value, and it is enabled again because SetUI and SkipAnim switch it off.
void CardEnhanceResultView::PlaySlider(float from, float to) {
  sliderTween->from = from;
  sliderTween->to = to;
  sliderTween->SetEnabled(true);
  sliderTween->ResetToBeginning();
  sliderTween->PlayForward();
}

// Starts the count-up, which EndAnim carries on, one run per level. From level 10 to 12 the gauge
// runs from the old experience to full, then 0 to full at 11, then 0 to the new experience at 12;
// the next end gives 13, past the new level, and SkipAnim settles the view.
void CardEnhanceResultView::PlayAnim() {
  FilterManager::Instance()->CanvasFilterView(false);
  const Card& before = Share::BaseCardInfo;
  // A card that was already at its cap has no experience to count, so the final state is shown
  // directly.
  if (before->currentLevel == detailParam->limitBreakMaxLevel) {
    SkipAnim();
    return;
  }
  isSliderAnimPlaying = true;
  iSliderPlayingLv = before->currentLevel;
  const float start = Fraction(before->currentExp, before->currentLevel, *before);
  // Without a level gained, the single run stops at the new experience; otherwise it fills the
  // gauge and leaves the rest to EndAnim.
  const float end = before->currentLevel == detailParam->currentLevel
                        ? Fraction(detailParam->currentExp, detailParam->currentLevel, *detailParam)
                        : 1;
  PlaySlider(start, end);
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_success_1");
}

void CardEnhanceResultView::EndAnim() {
  // An end event that comes after SkipAnim has settled the view must not count a further level.
  if (!isSliderAnimPlaying) return;
  const int beforeLevel = Share::BaseCardInfo->currentLevel;
  const int afterLevel = detailParam->currentLevel;
  ++iSliderPlayingLv;
  // Once a level is passed, the old experience mark belongs to an earlier level and is hidden. If
  // no level was gained, the counter is already past afterLevel here and the mark stays.
  if (iSliderPlayingLv > beforeLevel && iSliderPlayingLv <= afterLevel) beforeExpGage->Object()->SetActive(false);
  if (iSliderPlayingLv > afterLevel) {
    SkipAnim();
  } else {
    const bool atCap = afterLevel == detailParam->limitBreakMaxLevel;
    if (iSliderPlayingLv == afterLevel) {
      // At the cap there is no next level to fill towards, so the run goes from 1 to 1 and the
      // gauge stays full.
      PlaySlider(atCap ? 1 : 0, atCap ? 1 : Fraction(detailParam->currentExp, afterLevel, *detailParam));
    } else {
      PlaySlider(0, 1);
    }
    // Switching the object off first makes this a fresh activation for each level; it may still be
    // active from the level before.
    objLevelUp->SetActive(false);
    objLevelUp->SetActive(true);
    levelText->SetText(ToText(iSliderPlayingLv));
    WriteParameters(iSliderPlayingLv);
  }
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_success_2");
}

// Puts the view in its final state, whatever was shown before. It is reached when the count-up
// ends, when a press cuts it short, or straight from PlayAnim for a card already at its cap. The
// close button appears here.
void CardEnhanceResultView::SkipAnim() {
  sliderTween->SetEnabled(false);
  isSliderAnimPlaying = false;
  const int level = detailParam->currentLevel;
  levelText->SetText(ToText(level));
  const int needed = NeededExp(*detailParam, level);
  // A card at its cap, or on a row that needs nothing, shows a full gauge.
  if (level == detailParam->limitBreakMaxLevel || needed <= 0) {
    nextNeedExp->SetText("0");
    expGage->SetValueSilently(1);
  } else {
    // With 1200 needed and 300 gained, the text shows 900 and the gauge is set from 300 out of
    // 1200.
    nextNeedExp->SetText(Format("{0:N0}", needed - detailParam->currentExp));
    expGage->SetValueSilently(ExpFraction(detailParam->currentExp, needed));
  }
  objNextNeedExp->SetActive(true);
  objStatusBlock->SetActive(true);
  closeButton->SetActive(true);
  WriteParameters(level);
  MdwSoundMng::Instance()->StopSe(0.5f);
}

// Looks up the icon tied to this card's master row. Without one it goes on to the sub-mission
// titles; otherwise it announces the icon first and leaves the titles to LevelMaxLater.
void CardEnhanceResultView::AnnounceUserIcon() {
  const auto icon = CardIconMstModelRepository::Instance()->GetMstById(cardMstRecord->cardMstId);
  if (!icon) {
    MiniLoading(false);
    AnnounceLevelMax();
    return;
  }
  if (Share::IsSufferUserIcon == 1) {
    MiniLoading(false);
    return;
  }
  const auto userIcon = UserIconMstModelRepository::Instance()->GetMstById(icon->userIconMstId);
  // If the icon has no master row of its own, its id stands in for the number in the message.
  Toast(Localize("{0}の{1}達成!!\nNo.{2}のプレイヤーアイコンが付与されました！",
                 CardUtility::GetCardFullName(cardMstRecord), "Lv." + ToText(cardMstRecord->maxLevel),
                 userIcon ? userIcon->iconNo : icon->userIconMstId));
  UserIconUtility::SetNewIcon(icon->userIconMstId);
  StartRoutine(LevelMaxLater());
}

// Waits so that the sub-mission toast does not cover the icon toast.
Routine CardEnhanceResultView::LevelMaxLater() {
  co_await Seconds(ViewEntity::fLongAlertTime);
  AnnounceLevelMax();
}

Routine CardEnhanceResultView::HideLoadingLater() {
  co_await Seconds(ViewEntity::fLongAlertTime);
  MiniLoading(false);
}

// Despite its name, it shows the titles of finished sub-missions. The loading cover is lowered
// afterwards even when there are none, because the caller may have raised it.
void CardEnhanceResultView::AnnounceLevelMax() {
  if (!Share::SubMissionTitleList.empty()) {
    std::vector<std::string> lines;
    // The titles hold a backslash and an n as two characters, which become real line breaks. The
    // loop works on copies, so the shared list keeps its text.
    for (std::string title : Share::SubMissionTitleList) lines.push_back(str::Replace(title, "\\n", "\n"));
    Toast(str::Join(lines, "\n"));
  }
  StartRoutine(HideLoadingLater());
}

// Gives way to the sub-mission toast when there is one; otherwise a single frame is enough.
Routine CardEnhanceResultView::AnnounceAchievements() {
  if (!Share::SubMissionTitleList.empty()) {
    co_await Seconds(ViewEntity::fLongAlertTime);
  } else {
    co_await NextFrame();
  }
  AchievementCheck();
}

// Both AnnounceAchievements and CloseSet lead here. Clearing the list after the toast keeps the
// same titles from being shown twice, whichever comes first.
void CardEnhanceResultView::AchievementCheck() {
  if (Share::AchievementTitleList.empty()) return;
  std::vector<std::string> lines;
  for (const std::string& title : Share::AchievementTitleList) lines.push_back(str::Replace(title, "\\n", "\n"));
  Toast(str::Join(lines, "\n"));
  Share::AchievementTitleList.clear();
  StartRoutine(HideLoadingLater());
}

// One press can mean three things, tried in this order: finish a running count-up, turn to the
// skill page, or close. A card with a skill page pressed during the count-up therefore takes three
// presses to close.
void CardEnhanceResultView::CloseSet() {
  if (isClosed) return;  // the close button and the back key may both ask
  if (isSliderAnimPlaying) {
    SkipAnim();
    return;
  }
  MdwSoundMng::Instance()->StopSe(0.5f);
  SeCallLogic::PlaySeCommonConfirm();
  // The skill page is for a card that was at the top rarity before the training and had a chance
  // above zero of raising its skills.
  if (Share::BaseCardInfo->IsRareBreakAndMaxRarity() && Share::SkillLevelProbability > 0 &&
      objCardStatus->IsActiveSelf()) {
    ShowSkillPage(detailParam);
    return;
  }
  // Set before the popup and the hand-over, so a second request during them is dropped at the top.
  isClosed = true;
  const auto allowReloads = [] { MasterDataManager::Instance()->SetUpdateResourceData(false); };
  if (Share::MissionTitleList.empty()) {
    allowReloads();
    AchievementCheck();
  } else {
    PopupManager::Instance()->OpenMission(Share::MissionTitleList, Guard([this, allowReloads] {
                                            allowReloads();
                                            AchievementCheck();
                                          }));
  }
  // ClearValue puts an empty card in BaseCardInfo, so the trained card is kept here and put back
  // right after. The next training then starts from it.
  const Card trained = detailParam;
  Share::ClearValue();
  Share::BaseCardInfo = trained;
  HandGrownCardToGrowth(trained);
  const auto main = CardEnhanceInfoMainController::Instance();
  // Runs after the base card is back in place, so that the hub's panel is not refilled while the
  // share state holds an empty card.
  main->enhanceDetail->Initialize();
  main->enhanceDetail->UpdateAllCategorySignal();
  Object()->SetParent(transParent);
  Object()->SetActive(false);
}

void CardEnhanceResultView::ShowPopup() {
  Object()->SetActive(true);
  PopupLayer::Raise(Object());
}

}  // namespace Lumo
