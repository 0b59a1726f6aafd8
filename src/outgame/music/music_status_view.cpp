/*
 * Fills the panel for one selected memory, with real values or with placeholders for an unknown
 * one, and passes button taps to the callbacks that the last Setup of a known memory stored.
 */
#include "outgame/music/music_status_view.h"

#include "base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "screen/card/card_parts.h"

namespace Lumo {

void MusicStatusView::Setup(const MusicStatusViewData& data) {
  btnLevelup->Object()->SetActive(!data.isFromParty);
  btnEquip->Object()->SetActive(data.isFromParty);
  for (const Ref<UiButton>& button : {btnLevelup, btnEquip, btnRecollect}) button->interactable = !data.isUnKnown;
  // This branch returns before the callbacks are assigned, so those of an earlier memory stay
  // stored; the buttons disabled above keep a tap from running them.
  if (data.isUnKnown) {
    levelParts->SetupUnKnown();
    txtMaxLevel->SetText("");
    txtPassiveEffect->SetText(StrUnKnown);
    txtActiveEffect->SetText(StrUnKnown);
    txtDescription->SetText(data.strHowToGet);
    return;
  }
  levelParts->Setup(data.iLevel, data.iMaxLevel);
  txtMaxLevel->SetText(Format("/ {0}", data.iMaxLevel));
  txtPassiveEffect->SetText(data.strPassiveDescription);
  txtActiveEffect->SetText(data.strActiveDescription);
  txtDescription->SetText(data.strDescrition);
  OnBtnRecollectClickAction = data.onRecollectClick;
  OnBtnEquipClickAction = data.onEquipClick;
  OnBtnLevelupClickAction = data.onLevelupClick;
}

void MusicStatusView::OnBtnRecollectClick() {
  // An empty callback is skipped, so a caller may leave out an action it does not need.
  if (OnBtnRecollectClickAction) OnBtnRecollectClickAction();
}

void MusicStatusView::OnBtnEquipClick() {
  if (OnBtnEquipClickAction) OnBtnEquipClickAction();
}

void MusicStatusView::OnBtnLevelupClick() {
  if (OnBtnLevelupClickAction) OnBtnLevelupClickAction();
}

}  // namespace Lumo
