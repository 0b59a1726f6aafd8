/*
 * Fills the enhance popup and switches its blocks, while the controller carries out the
 * enhancement. SetUI stores the values and restores the before view; OnClickEnhance checks those
 * stored values, raises isEnhance and hands over to the controller. PlayMusicEffect or
 * SkipMusicEffect then shows the effect of an attempt, and SetResultUI its figures. isEnhance
 * stays up until FinishEnhanceEffect or ClosePopup lowers it, and further clicks are dropped until
 * then.
 */
#include "outgame/music/music_popup_enhance.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/music_box_controller.h"
#include "outgame/music/music_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/show_picture.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

}  // namespace

// Turns a backslash followed by the letter n, two characters in the text, into one real line
// break.
std::string MusicPopupEnhance::WithLineBreaks(const std::string& text) { return str::Replace(text, "\\n", "\n"); }

void MusicPopupEnhance::SetUI(const ClassData& classData) {
  data = classData;
  textMusicTitle->SetText(data.strMusicTitle);
  textStatusTitle->SetText(data.strStatusTitle);
  textLvNow->SetText(ToText(data.iLvNow));
  textLvMax->SetText(ToText(data.iLvMax));
  textLvMax2->SetText(ToText(data.iLvMax));
  textLvNext->SetText(ToText(data.iLvNext));
  textGoldHave->SetText(ToText(data.iGoldHave, "N0"));
  textNeedMoneyOne->SetText(ToText(data.iNeedGoldOne, "N0"));
  textNeedMoneyFive->SetText(ToText(data.iNeedGoldFive, "N0"));
  textSkill->SetText(data.strSkill);
  textSkillNext->SetText(data.strSkillNext);
  textSucces->SetText(Format("{0}%", data.iSuccessRate));

  // SetResultUI and the effect methods hide these blocks, so without this call a popup used before
  // would come up without its prices and buttons.
  ShowBeforeBlocks();
  for (const Ref<SceneObject>& part :
       std::initializer_list<Ref<SceneObject>>{objResultStatus, objSuccessed, objFailed, textResult->Object(),
                                               textMission->Object(), objTapAreaButton, objSkipButton, objTouchScreen})
    part->SetActive(false);
  ShowPicture(imageMusic, data.strImagePath);
  // The warning belongs to attempts that can fail: a rate of 99 shows it, 100 hides it.
  textWarning->Object()->SetActive(data.iSuccessRate < 100);

  MusicLogic::SetColorHaveMoneyText(textNeedMoneyOne, data.iGoldHave, data.iNeedGoldOne);
  MusicLogic::SetColorHaveMoneyText(textNeedMoneyFive, data.iGoldHave, data.iNeedGoldFive);
  // Having exactly the price is enough. With 500 in hand and prices of 100 and 600, the first
  // button stays white and the second turns grey; at the highest level both are grey.
  const auto offer = [&](const Ref<UiImage>& image, int price) {
    MusicLogic::updateButtonAlpha(image, data.isLevelMax || data.iGoldHave < price);
  };
  offer(imageButtonOne, data.iNeedGoldOne);
  offer(imageButtonFive, data.iNeedGoldFive);
}

void MusicPopupEnhance::ShowBeforeBlocks() {
  for (const auto& part : {objBeforeStatus, objAfterStatus, objSuccessBlock, objSkillMark, objMessageBlock,
                           objButtonBeforeBlock, objGoldBlock})
    part->SetActive(true);
}

void MusicPopupEnhance::SetResultUI(const ClassData& classData, bool isResult,
                                    const std::vector<std::string>& subMissionList) {
  // This also replaces the money, prices and level flag that the next OnClickEnhance checks,
  // although the money and price texts are not rewritten here.
  data = classData;
  textResult->SetText("");
  textStatusTitle->SetText(data.strStatusTitle);
  textResultLvNow->SetText(ToText(data.iLvNow));
  textResultLvMax->SetText(ToText(data.iLvMax));
  textResultSkill->SetText(data.strSkill);
  objSuccessBlock->SetActive(false);
  // A final result swaps both status blocks for the result block; otherwise the before status
  // keeps its current state and only the after side is hidden.
  if (isResult) {
    objBeforeStatus->SetActive(false);
    objAfterStatus->SetActive(false);
    objResultStatus->SetActive(true);
  } else {
    objAfterStatus->SetActive(false);
    objSkillMark->SetActive(false);
  }
  // At the highest level the mission text and the closing comment share textResult, with a blank
  // line between them. Below it the mission has its own text. Only the first mission of the list
  // is shown.
  if (data.isLevelMax) {
    std::string message;
    if (!subMissionList.empty()) message = WithLineBreaks(subMissionList.front()) + "\n\n";
    message += WithLineBreaks(data.strResultComment.value_or(""));
    textResult->SetText(message);
    textResult->Object()->SetActive(true);
  } else if (!subMissionList.empty()) {
    textMission->SetText(WithLineBreaks(subMissionList.front()));
    textMission->Object()->SetActive(true);
  }
}

void MusicPopupEnhance::OnClickEnhance(int times) {
  // Any count other than 1 is checked against the price of several levels. Money comes before the
  // level, so a player who is short of it gets that message even at the highest level.
  const int price = times == 1 ? data.iNeedGoldOne : data.iNeedGoldFive;
  if (data.iGoldHave < price) return Toast("記憶強化に必要な魔力が不足しています。");
  if (data.isLevelMax) return Toast("記憶のLv.が最大です。これ以上強化できません。");
  if (isEnhance) return;
  // Raised before the controller is called, so a second tap during the enhancement cannot start
  // another one.
  isEnhance = true;
  objSuccessed->SetActive(false);
  objFailed->SetActive(false);
  controler->ExecMusicEnhance(data, times);
}

void MusicPopupEnhance::PlayMusicEffect(bool isSuccess) {
  // The stop comes before the new sound, which it could otherwise cut off as well.
  MdwSoundMng::Instance()->StopSe(0.5f);
  for (const auto& part : {objMessageBlock, objButtonBeforeBlock, objGoldBlock}) part->SetActive(false);
  MdwSoundMng::Instance()->PlaySe("menu_common",
                                  isSuccess ? "se_music_strengthening_success" : "se_music_strengthening_failure");
  // The opposite effect is not hidden here or in SkipMusicEffect, so StopEnhanceEffect has to run
  // between a success and a failure.
  const Ref<SceneObject>& effect = isSuccess ? objSuccessed : objFailed;
  effect->SetActive(true);
  effect->GetComponent<Animator>()->Play(isSuccess ? kSucceededState : kFailedState, 0, 0);
}

void MusicPopupEnhance::SkipMusicEffect(bool isSuccess) {
  for (const auto& part : {objMessageBlock, objButtonBeforeBlock, objGoldBlock}) part->SetActive(false);
  const Ref<SceneObject>& effect = isSuccess ? objSuccessed : objFailed;
  effect->SetActive(true);
  // Enters the state at normalized time 1, its end, where PlayMusicEffect uses 0, so the final
  // picture appears at once. No sound is started or stopped.
  effect->GetComponent<Animator>()->Play(isSuccess ? kSucceededState : kFailedState, 0, 1);
}

void MusicPopupEnhance::StopEnhanceEffect() {
  objSuccessed->SetActive(false);
  objFailed->SetActive(false);
}

void MusicPopupEnhance::ClosePopup() {
  // SetUI does not lower this flag, so a popup closed during an enhancement would ignore clicks
  // when used again without this line.
  isEnhance = false;
  StopEnhanceEffect();
}

void MusicPopupEnhance::SetActiveTapArea(bool active) { objTapAreaButton->SetActive(active); }

void MusicPopupEnhance::ShowSkipButton(bool active) { objSkipButton->SetActive(active); }

void MusicPopupEnhance::ShowTouchScreenImage(bool active) {
  objTouchScreen->SetActive(active);
  if (!active) return;
  // Rewinds first, so each showing starts the scaling from its beginning and not from where it was
  // left.
  tweenScaleTouchScreen->ResetToBeginning();
  tweenScaleTouchScreen->PlayForward();
}

}  // namespace Lumo
