/*
 * Lists the item master data as tappable icons, shows the fields of the tapped item and sends a
 * chosen count of it to the present box. The controller waits for the account, copies the records,
 * loads their thumbnails and only then has the view build its three grids. A tap travels from the
 * cell to the view, which moves the marker, then to the controller, which looks up the record and
 * passes it back to the view's detail panel. The view remembers that record, and the grant button
 * works on it. The loading spinner covers both the first load and each grant.
 */
#include "outgame/item/debug/debug_item_list_controller.h"

#include "api/endpoints/support_api.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "data/master/item_repositories.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "resource/loader/image_loader.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"

namespace Lumo {
namespace {

const std::map<int, std::string> kCategoryLabels = {
    {0, "--"},       {1, "通常アイテム"}, {2, "覚醒素材"},      {3, "イベントアイテム"},
    {4, "チケット"}, {5, "上限解放素材"}, {6, "パックチケット"}};
const std::map<int, std::string> kDisplayFlagLabels = {{0, "非表示"}, {1, "表示"}};

// The maps are const and a value may be missing from them, so it is searched for and an unknown
// one gives an empty text. Category 8, which the normal grid accepts, is such a case.
std::string LabelOf(const std::map<int, std::string>& labels, int value) {
  const auto found = labels.find(value);
  return found != labels.end() ? found->second : "";
}

// Keeps the order of the source list. The result shares the records and doesn't copy them.
SharedList<ItemMstRecord> OfCategories(const SharedList<ItemMstRecord>& items, std::initializer_list<int> categories) {
  SharedList<ItemMstRecord> chosen;
  for (const auto& item : items) {
    if (std::find(categories.begin(), categories.end(), item->category) != categories.end()) chosen.push_back(item);
  }
  return chosen;
}

void SetSpinner(bool isShown) { FilterManager::Instance()->SetActiveMiniLoading(isShown); }

}  // namespace

void DebugItemListController::Initialize(const Shared<BaseInitialData>&) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName("アイテムデータ一覧");
  header->SetExplainText("アイテムのマスターデータを確認し、プレゼントBOXへ付与できます。");
  // The view forwards taps through this pointer, so it is set before any cell exists.
  view->controller = this;
  // An empty selection fills the detail fields with dashes and leaves the grant button without
  // effect until an item is tapped.
  view->SetUIData({});
  // Turned on before the routine starts, because Init turns it off again on each of its ways to
  // finish.
  SetSpinner(true);
  StartRoutine(Init());
  SceneOpenAnim();
}

Routine DebugItemListController::Init() {
  // Nothing is read or loaded until the shell reports that the user account is ready.
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  // The list is a member, so it is emptied first; a second run would otherwise hold each item
  // twice.
  ItemMstList.clear();
  for (const auto& item : ItemMstModelRepository::Instance()->allRecordList()) ItemMstList.push_back(item);
  const auto loader = ImageLoader::Instance();
  for (const auto& item : ItemMstList) loader->AddImagePath(CommonConst::GetThumbnailImagePath(item->itemMstId));
  // Each picture that has ended, loaded or not, counts towards the finish.
  loader->SetLoadincFinishCallBack(Guard([this] {
    InitData();
    SetSpinner(false);
    ImageLoader::Instance()->ClearLoadingState();
  }));
  // When the loader answers false, the same three steps are taken here directly, so the grids
  // still appear and the spinner still goes away.
  if (!loader->LoadImgeFromList(true)) {
    InitData();
    SetSpinner(false);
    loader->ClearLoadingState();
  }
}

SharedList<ItemMstRecord> DebugItemListController::InitDataNormalItem() const {
  // These categories share the first grid, while 2 and 4 have their own. An item of another
  // category, such as 5, gets no cell.
  return OfCategories(ItemMstList, {1, 3, 6, 8});
}
SharedList<ItemMstRecord> DebugItemListController::InitDataEvoItem() const { return OfCategories(ItemMstList, {2}); }
SharedList<ItemMstRecord> DebugItemListController::InitDataTicket() const { return OfCategories(ItemMstList, {4}); }

void DebugItemListController::InitData() {
  view->SetUINormalItem(InitDataNormalItem());
  view->SetUIEvoItem(InitDataEvoItem());
  view->SetUITicketItem(InitDataTicket());
}

void DebugItemListController::OnClickItemList(const DebugItemListPrefab::ClassData& data) {
  // The cell carries only the id, so the full record is fetched from the repository at each tap.
  view->SetUIData({ItemMstModelRepository::Instance()->GetByItemMstId(data.iItemMstId)});
}

void DebugItemListView::MakeData(const SharedList<ItemMstRecord>& list, const Ref<SceneObject>& grid) {
  // Empties the grid first, so filling it again replaces the cells instead of adding to them.
  grid->DestroyChildren();
  for (const auto& item : list) {
    const auto icon = ItemIconData::Of("item", item->itemMstId, 0);
    // The options are set before cell->SetUI, which generates the icon from this data.
    icon->isWatiSpriteLoad = true;
    icon->isLongTap = false;
    icon->isDisableNum = true;
    const auto cell = Instantiate<DebugItemListPrefab>(
        ui::View<DebugItemListPrefab>().Named(Format("Item{0}", item->itemMstId)), grid);
    cell->SetUI({item->itemMstId, icon}, *this);
  }
}

void DebugItemListView::OnClickItemList(const Ref<SceneObject>& cell, const DebugItemListPrefab::ClassData& data) {
  // One marker serves all three grids: it is moved under the tapped cell, which also takes it off
  // the one before. The layout creates it hidden, so the first tap has to activate it.
  transTarget->SetParent(cell);
  transTarget->SetActive(true);
  controller->OnClickItemList(data);
}

void DebugItemListView::SetUIData(const ClassData& data) {
  // Kept for OnClickPresent, which grants whatever was shown last.
  selected = data;
  // Null when nothing is selected or the lookup found no record; each field then shows "--".
  const ItemMstRecord* item = data.itemMst.Get();
  const auto show = [](const Ref<UiText>& text, const std::string& value) { text->SetText(value); };
  show(textId, item ? ToText(item->itemMstId) : "--");
  show(textName, item ? item->name : "--");
  show(textDescription, item ? item->description : "--");
  show(textCategory, item ? LabelOf(kCategoryLabels, item->category) : "--");
  show(textDisplayFlag, item ? LabelOf(kDisplayFlagLabels, item->displayFlag) : "--");
  show(textViewSequence, item ? ToText(item->viewSequence) : "--");
  show(textRedirect, item ? item->redirect : "--");
  show(textStartTime, item ? item->startTime.ToString("yyyy年M月d日") : "--");
  show(textCloseTime, item ? item->closeTime.ToString("yyyy年M月d日") : "--");
}

// The count goes as typed: only text that is no number at all sends nothing.
void DebugItemListView::OnClickPresent() {
  // This and the number check return before the spinner is turned on, since only the two callbacks
  // of the request turn it off.
  if (!selected.itemMst) return;
  const std::optional<int> count = str::TryParseInt(inpuPresent->Text());
  if (!count) return;
  // Copied out of the selection, so that the message names the item that was granted even if
  // another one is tapped before the answer comes.
  const int itemMstId = selected.itemMst->itemMstId;
  SetSpinner(true);
  Support::PresentApi::GetPresentSupportItemDataList(
      Guard([itemMstId](const Shared<PresentSupportDataRes>&) {
        AlertMessageManager::Instance()->Show(
            Format("ItemMstId = {0} のアイテムをプレゼント BOX へ付与しました", itemMstId));
        SetSpinner(false);
      }),
      Guard([](const Errors& errors) {
        std::string text;
        // Puts one reason on each line: "a" and "b" become "a", a line break, then "b", with no
        // break in front of the first.
        for (const auto& error : errors) text += (text.empty() ? "" : "\n") + error->reason;
        AlertMessageManager::Instance()->Show(text);
        SetSpinner(false);
      }),
      itemMstId, *count, 1);
}

void DebugItemListPrefab::SetUI(const ClassData& data, DebugItemListView& owner) {
  classData = data;
  // The cell reports its taps to this view, so the view has to outlive it.
  view = &owner;
  const auto icon = ItemIconGenerator::GenerateGeneralIcon(objCover, data.itemIconData);
  // Without an icon, or without this component on it, the cell is still there but takes no taps.
  if (const auto element = icon ? icon->GetComponent<ItemCommonElementView>() : nullptr) {
    element->SetOnClick(Method(this, &DebugItemListPrefab::OnClick));
  }
}

// Passes the cell's own object along with the data, because the view hangs the marker on it.
void DebugItemListPrefab::OnClick() { view->OnClickItemList(Object(), classData); }

}  // namespace Lumo
