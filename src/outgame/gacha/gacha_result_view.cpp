/*
 * Lays out the drawn cards, then pages through what came with them. SetUIList builds the card
 * icons and queues one callback for each extra page; OnClickOk takes one callback off the queue at
 * each tap and, once the queue is empty, tells the controller and hides the view. The pages share
 * one frame and the same blocks, so the old page is hidden before the next is shown. A fresh
 * SetUIList drops pages left over from an earlier draw.
 */
#include "outgame/gacha/gacha_result_view.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/item_repositories.h"
#include "outgame/gacha/gacha_controller.h"
#include "outgame/shop/shop_gift.h"
#include "screen/header/user_icon_utility.h"
#include "screen/item/item_icon_generator.h"
#include "screen/ui_sound.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

// The old icon goes first, because successive pages reuse the same parent and icons would pile up
// in it.
void ReplaceIcon(const Ref<SceneObject>& parent, const std::string& presentType, int objectId, int num) {
  parent->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(parent, ItemIconData::Of(presentType, objectId, num));
}

}  // namespace

bool GachaResultCardPrefab::ClassData::IsHighRarity() const { return cardData->iRare >= CommonConst::CARD_HIGH_RARITY; }

void GachaResultCardPrefab::SetUI(const ClassData& data) {
  cardIcon->SetUI(data.cardData);
  cardIcon->SetActiveLv(false);
  SetActionLongTap();
  objHighRarityEffect->SetActive(data.IsHighRarity());
  objSubQuest->SetActive(data.isDisconnection);
  objDress->SetActive(data.isUnlockedDress);
  objInPresentBox->SetActive(data.isInPresentBox);
}

void GachaResultCardPrefab::SetActionLongTap() {
  longTap->actionClick = longTap->actionLogTap = Method(this, &GachaResultCardPrefab::OnClickIcon);
}

// With 11 icons and two containers, 11 / 2 gives each row 5 and the remainder 1 goes to row 0, so
// the rows hold 6 and 5. Six icons or fewer all go to the first container. An empty list makes one
// row with a share of 0, which is hidden. Containers past the rows in use are not touched here, so
// DestoryResultIcons must have hidden them before.
void GachaResultLayout::SetObjects(const std::vector<Ref<SceneObject>>& icons) {
  const int count = seq::Size(icons);
  const int rows = count <= maxLength ? 1 : seq::Size(layoutContainers);
  int next = 0;
  for (int row = 0; row < rows; ++row) {
    const int share = count / rows + (row < count % rows ? 1 : 0);
    layoutContainers.at(row)->SetActive(share > 0);
    for (int i = 0; i < share; ++i) icons.at(next++)->SetParent(layoutContainers.at(row));
  }
}

void GachaResultLayout::DestoryResultIcons() {
  for (const Ref<SceneObject>& row : layoutContainers) {
    row->DestroyChildren();
    row->SetActive(false);
  }
}

void GachaResultView::SetUIList(const std::vector<GachaResultCardPrefab::ClassData>& rows,
                                const Shared<ObtainedStuffs>& presentList,
                                const SharedList<GachaPresentMst>& gachaPresent, bool isInPresentBox) {
  resultBlockQueue.clear();
  HideBlocks();
  resultLayout->SetActive(true);
  resultLayout->DestoryResultIcons();
  // Each card is created under this view and then moved to its row by SetObjects, which decides
  // the split from the full count.
  resultLayout->SetObjects(seq::Select(rows, [this](const auto& row) -> Ref<SceneObject> {
    const auto item = Instantiate<GachaResultCardPrefab>(ui::View<GachaResultCardPrefab>(), Object());
    // OnClickIcon calls this without a check, so it is set on each card as it is made.
    item->onShowDetail = Method(this, &GachaResultView::LongtapIcon);
    item->SetUI(row);
    return item->Object();
  }));
  objCardOverflowText->SetActive(isInPresentBox);
  FitFrame(seq::Size(rows), isInPresentBox);

  // Without cards or a present list no page is queued, not even for gachaPresent, and the first OK
  // closes the view.
  if (rows.empty() || !presentList) return;
  for (const auto& icon : presentList->userIconDataList)
    resultBlockQueue.push_back(Guard([this, icon] { ShowUserIcon(*icon); }));
  // Item pages come after the player icons. Bonuses of other present types get no page.
  for (const auto& bonus : gachaPresent) {
    if (bonus->presentType == PresentType::item) resultBlockQueue.push_back(Guard([this, bonus] { ShowItem(*bonus); }));
  }
}

void GachaResultView::SetActiveInteractable(bool interactable) { group->interactable = interactable; }

void GachaResultView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->OnPressResultCardIcon(icon); }

// With two pages queued, the first two taps show them and the third closes the view.
void GachaResultView::OnClickOk() {
  UiSound::PlayConfirm();
  if (resultBlockQueue.empty()) {
    controller->OnClickResultOk();
    return SetActive(false);
  }
  resultLayout->SetActive(false);
  objCardOverflowText->SetActive(false);
  HideBlocks();
  FitFrame(0, false);
  // Copied before pop_front, which destroys the queued element, so that the callback outlives its
  // place in the queue.
  const Callback<> showPage = resultBlockQueue.front();
  resultBlockQueue.pop_front();
  showPage();
}

void GachaResultView::HideBlocks() {
  objUserIconBlock->SetActive(false);
  objItemBlock->SetActive(false);
}

void GachaResultView::ShowUserIcon(const UserIconDataRecord& record) {
  objUserIconBlock->SetActive(true);
  UserIconUtility::ViewUserIcon(record.userIconMstId, imageUserIcon);
  // The master is looked up just for a duplicate icon. No duplicate and no master entry both give
  // null, which hides the conversion and its note and returns before the fields are read.
  const auto substitute =
      record.isSuffer ? UserIconMstModelRepository::Instance()->GetMstById(record.userIconMstId) : nullptr;
  objConversion->SetActive(substitute != nullptr);
  textUserIconNote->SetActive(substitute != nullptr);
  if (!substitute) return;
  ReplaceIcon(transConvertedItem, substitute->presentType, substitute->objectId, substitute->num);
  textUserIconNote->SetText(
      Localize("※同じプレイヤーアイコンを2個以上獲得すると、自動で{0}に変換され\nプレゼントボックスに送られます。",
               GiftName(substitute->presentType, substitute->objectId)));
}

void GachaResultView::ShowItem(const GachaPresentMst& bonus) {
  objItemBlock->SetActive(true);
  ReplaceIcon(transItem, EnumName(bonus.presentType), bonus.objectId, bonus.num);
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(bonus.objectId);
  const std::string name = item ? item->name : "";
  // The label's own text is the format. It is saved on the first item page, because SetText
  // overwrites the placeholder and a second item would find nothing to fill in.
  if (itemBlockNoteTextFormat.empty()) itemBlockNoteTextFormat = textItemNote->Text();
  textItemNote->SetText(Format(itemBlockNoteTextFormat, name));
  textTreasureBoxNote->SetText(Localize("※{0}は宝物庫の扉で使えます。", name));
  // The treasure box note is filled in either way but shown just for items of that category. An
  // item without a master entry has an empty name and no such note.
  textTreasureBoxNote->SetActive(item && item->category == CommonConst::TREASURE_BOX_ITEM_CATEGORY);
}

}  // namespace Lumo
