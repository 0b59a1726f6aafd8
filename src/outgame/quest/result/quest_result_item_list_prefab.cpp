/*
 * Runs one drop from closed box to visible contents. SetUI prepares the icon under cover, PlayAnim
 * turns the box, and EndAnimRotate and EndAnim then reveal what it held and report back. SkipAnim
 * goes straight to ShowContents, which both paths share.
 */
#include "outgame/quest/result/quest_result_item_list_prefab.h"

#include "data/entity/card/card_detail_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "screen/item/item_icon_generator.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

void QuestResultItemListPrefab::SetUI(const ClassItemData& data) {
  classData = data;
  imageDeedBox->SetSprite(BoxSprite(data.enumDeedBox));
  // The icon is made now but hidden until ShowContents, so opening the box only has to switch it
  // on.
  ItemIconGenerator::GenerateGeneralIcon(objCover, ItemIconData::Of(data.strPresentType, data.iObjectId, data.iNum));
  objCover->SetActive(false);
  if (data.strPresentType == "card") longtap->actionLogTap = Method(this, &QuestResultItemListPrefab::SetActionLongTap);
}

void QuestResultItemListPrefab::PlayAnim() {
  QuestScreen::PlaySe("se_menu_unsealse", "menu_common");
  tweenRotate->Restart();
}

void QuestResultItemListPrefab::EndAnimRotate() {
  // A skip may come during the turn or the half second after it, so both steps test the flag and
  // leave the revealed contents alone.
  if (isSkip) return;
  objParticle->SetActive(true);
  CallAfter(0.5f, Method(this, &QuestResultItemListPrefab::EndAnim));
}

void QuestResultItemListPrefab::EndAnim() {
  if (isSkip) return;
  ShowContents();
  OnEndedAnimation();
  if (classData.strPresentType == "virtualMoney") OnGoldOpened(classData.iNum);
}

void QuestResultItemListPrefab::SkipAnim() {
  isSkip = true;
  ShowContents();
}

void QuestResultItemListPrefab::ShowContents() {
  imageDeedBox->SetActive(false);
  objCover->SetActive(true);
  fadeAnime->SetModeStay(true);
  fadeAnime->SetUI({classData.iAddNumMusicSkill, classData.iAddNumPassiveSkill, classData.iAddNumEventBonus});
}

void QuestResultItemListPrefab::PlayFadeAnim() { fadeAnime->PlayStart(); }

void QuestResultItemListPrefab::SetActionLongTap() {
  OnShowCardDetailAction(CardDetailLogic::Instance()->GetCardDetailParamEntityRouteE(classData.iObjectId));
}

}  // namespace Lumo
