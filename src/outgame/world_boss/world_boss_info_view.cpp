/*
 * Fills the panel for the selected labyrinth and keeps its closing countdown running. SetUI is the
 * entry point: it stores the data that the challenge marks read back, then picks the buttons and
 * starts or stops the countdown. At most one countdown is kept, held by its handle.
 */
#include "outgame/world_boss/world_boss_info_view.h"

#include "base/format.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"
#include "screen/widget/button_ext.h"
#include "theme/palette.h"

namespace Lumo {

namespace {

constexpr Color kLimitGrey{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void WorldBossInfoView::SetUI(const ClassSceneInfo& data) {
  infoData = data;
  textTitle->SetText(data.strTitle);
  textWave->SetText(ToText(data.iWave));
  textRecommendLv->SetText(ToText(data.iRecommendLv));
  textPoint->SetText(ToText(data.iPointNum) + "Pt");
  objTreasureBadgeIcon->SetActive(data.isShownTreasureBoxBadge);
  SetUIOpenTimeObjects(data.isOpen);
  if (data.recOpenData) {
    textAp->SetText(ToText(data.iAp));
    SetUIUnderWay();
  }
  ShowPicture(imageScene, data.strSceneDetailPath);

  objCloseTime->SetActive(data.isOpen);
  // The opening record is tested along with the flag because the closing time is read from it
  // below.
  const bool isOpen = data.recOpenData && data.isOpen;
  buttonOk->Object()->SetActive(isOpen);
  buttonParty->Object()->SetActive(!isOpen);
  if (isOpen) {
    SetUITime(data.recOpenData->closeTime);
  } else {
    StopCloseTimeCoroutine();
  }
  // Has to follow the button switches above, since at the limit it shows the party button that an
  // open labyrinth has just hidden. With 3 of 3 challenges made the limit look applies, with 2 of
  // 3 it does not.
  SetLimitLook(isOpen && data.iUnderWay >= data.iUnderWayMax);
}

void WorldBossInfoView::SetUIOpenTimeObjects(bool isOpen) {
  for (const auto& shown : openTimeObjects) shown->SetActive(isOpen);
  for (const auto& shown : closeTimeObjects) shown->SetActive(!isOpen);
}

// With a limit of 3 and 1 challenge made, the first place shows its mark, the next two their empty
// background, and later places nothing. Scale and colour are reset too, so a reused mark starts
// from its plain look.
void WorldBossInfoView::SetUIUnderWay() {
  for (size_t index = 0; index < objArrayUnderWayiconBg.size() && index < objArrayUnderWayicon.size(); ++index) {
    const int number = static_cast<int>(index);
    const auto& mark = objArrayUnderWayicon[index];
    objArrayUnderWayiconBg[index]->SetActive(false);
    mark->SetActive(false);
    mark->SetLocalScale({1, 1, 1});
    if (const auto image = mark->GetComponent<UiImage>()) image->color = Palette::White;
    if (number >= infoData.iUnderWayMax) continue;
    (number < infoData.iUnderWay ? mark : objArrayUnderWayiconBg[index])->SetActive(true);
  }
}

// The old countdown is stopped first, otherwise two routines would write different times into the
// same text.
void WorldBossInfoView::SetUITime(DateTime closeTime) {
  StopCloseTimeCoroutine();
  countDown = StartRoutine(CountDown(closeTime));
}

void WorldBossInfoView::StopCloseTimeCoroutine() {
  if (countDown) countDown.Stop();
  countDown = nullptr;
}

// The loop has no end of its own, not even once the closing time has passed. It runs until its
// handle is stopped.
Routine WorldBossInfoView::CountDown(DateTime closeTime) {
  while (true) {
    textCloseTime->SetText(FormatUtility::GetRemainTimeFormat(closeTime));
    co_await Seconds(1);
  }
}

// At the day's limit the challenge button greys out and the party button shows beside it.
void WorldBossInfoView::SetLimitLook(bool isAtLimit) {
  imageButtonOk->color = isAtLimit ? kLimitGrey : Palette::White;
  if (const auto ext = buttonOk->Object()->GetComponent<ButtonExt>()) ext->SetActiveMaterial(!isAtLimit);
  if (isAtLimit) buttonParty->Object()->SetActive(true);
}

}  // namespace Lumo
