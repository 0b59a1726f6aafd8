// The gacha screen's list: its loading, the gacha in the centre, the look-ups and the ways out.
#include "outgame/gacha/gacha_list.h"

#include "api/answer.h"
#include "api/endpoints/gacha_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "engine/storage/preferences.h"
#include "outgame/gacha/gacha_movie_view.h"
#include "outgame/gacha/gacha_result_view.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/resource_mng.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_task_cleaner.h"

namespace Lumo {

namespace {

// A ticket gacha is listed only while the player can pay for each of its draws.
bool IsVisible(const Shared<GachaEntity>& entity) {
  // A test of all elements passes on an empty list, so without this line a ticket gacha with no
  // draws would count as payable.
  if (entity->gachaActionList.empty()) return false;
  return !(entity->isPremium && entity->isTicketOnly) ||
         seq::All(entity->gachaActionList, [](const auto& action) { return action->HasEnoughInventory(); });
}

}  // namespace

// Starts the list afresh. The target is stored before the routine starts, because LoadList reads
// it to decide what is listed and where the strip comes to rest. Data of no use as a target leaves
// it null, and the first gacha is shown.
void GachaList::Reload(const Shared<BaseInitialData>& data) {
  gachaTransitionData = data.As<GachaTransitionData>();
  views.gachaView->ClearFirstOpen();
  PopupManager::Instance()->SetActiveMiniLoading(true);
  views.backdrop->interactable = views.backdrop->catchesPointer = false;
  // An earlier load must not go on beside the new one, since both would append to
  // possibleGachaList.
  listLoading.Stop();
  listLoading = screen.StartRoutine(LoadList());
}

// OnListReady and LeaveWithMessage lift the block again, so a held screen needs a reload to become
// usable.
void GachaList::HoldForDraw() {
  views.gachaView->HoldSelection();
  views.objBlockScreen->SetActive(true);
}

void GachaList::ReturnToShownGacha() { views.gachaView->ReturnToShownGacha(); }

void GachaList::ReloadOn(const std::string& gachaType, bool syncGemBalance) {
  const auto data = FocusOn(gachaType);
  data->SyncGemBalanceOnLoad = syncGemBalance;
  Reload(data);
}

Routine GachaList::LoadList() {
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  ResourceMng::Instance()->ClearAll();
  possibleGachaList.clear();
  // The selected draw belongs to the entities just dropped, so it goes with them.
  selectedGachaAction = nullptr;

  const auto answer = co_await Answer(GachaApi::GetGachaIndex, kErrorsHere).ResumeOnCancel();
  // An error with a reason ends the load here: the reason is shown, and OK leads back.
  if (!answer.errors.empty() && !answer.errors.front()->reason.empty())
    co_return LeaveWithMessage(answer.errors.front()->reason);
  // A refusal without a reason, or a cancelled call, lists nothing.
  const Shared<GachaIndexRes> index = !answer           ? nullptr
                                      : answer.response ? answer.response
                                                        : MakeShared<GachaIndexRes>();

  SharedList<GachaBlockData> blocks;
  // possibleGachaList and blocks grow together, so an index into one fits the other. Focus relies
  // on this when it gets an index found among the entities.
  for (const auto& entity : GachaEntity::BuildClassifiedEntitieList(index)) {
    // ShowAllGacha skips the check for payable tickets, but an entity that yields no block is
    // still left out.
    const bool isListed = (gachaTransitionData && gachaTransitionData->ShowAllGacha) || IsVisible(entity);
    const auto block = isListed ? GachaBlockData::Of(*entity) : nullptr;
    if (!block) continue;
    possibleGachaList.push_back(entity);
    blocks.push_back(block);
    // The picture list is not emptied on a reload. It gathers the paths of each load, without
    // duplicates, so the cleanup also reaches pictures of gachas that have since gone.
    gachaImageList->push_back(block->strBannerPath);
    if (!entity->nextGuaranteeImagePath.empty())
      gachaImageList->push_back(CommonConst::GetGuaranteeImagePath(entity->nextGuaranteeImagePath));
  }
  *gachaImageList = seq::Distinct(*gachaImageList);
  if (blocks.empty()) co_return LeaveWithMessage(Localize("現在利用可能なガチャはありません。"));

  views.gachaView->SetUI(std::move(blocks));
  // The new banners get one frame before OnListReady focuses one of them.
  co_await NextFrame();
  OnListReady();
}

void GachaList::LeaveWithMessage(const std::string& message) {
  QuestScreen::Release();
  views.objBlockScreen->SetActive(false);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::NoTitle, message, "",
                                        [] { HeaderFooterController::Instance()->OnClickBackButton(); });
}

// The strip is brought to its gacha before the block is lifted, so no tap can reach it on the way.
void GachaList::OnListReady() {
  screen.SceneOpenAnim();
  ShowGachaFromTransitionData();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  views.objBlockScreen->SetActive(false);
  if (gachaTransitionData && gachaTransitionData->SyncGemBalanceOnLoad) LumoShell::Instance()->SyncGemBalance();
}

// A ticket takes precedence over a given gacha type. If no listed gacha uses the ticket, an alert
// is shown and the given type still counts.
void GachaList::ShowGachaFromTransitionData() {
  if (!gachaTransitionData) return views.gachaView->Focus(0);
  if (gachaTransitionData->TicketItemMstId != 0) {
    const std::string gachaType = GetGachaTypeFromTicketId();
    if (gachaType.empty()) {
      AlertMessageManager::Instance()->Show(GachaUIMassage::GACHA_TICKET_TRANSITION_NONE_ALERT_MESSAGE);
    } else {
      gachaTransitionData->GachaType = gachaType;
    }
  }
  const int index = GetShowGachaIndex();
  // A named gacha that is not listed gives a negative index; the old selection is cleared and the
  // first banner is focused instead.
  if (index < 0) views.gachaView->ClearSelectedNum();
  views.gachaView->Focus(std::max(index, 0));
}

// Searches the listed gachas alone, so a ticket whose gacha was filtered out also gives an empty
// string.
std::string GachaList::GetGachaTypeFromTicketId() const {
  const auto entity = seq::Find(
      possibleGachaList, [&](const auto& each) { return each->objectId == gachaTransitionData->TicketItemMstId; });
  return entity ? entity->gachaType : "";
}

int GachaList::GetShowGachaIndex() const {
  // No type means the first gacha, which is different from a type that is not found: that gives a
  // negative index.
  return gachaTransitionData->GachaType.empty() ? 0 : IndexOfGacha(gachaTransitionData->GachaType);
}

int GachaList::IndexOfGacha(const std::string& gachaType) const {
  return seq::FindIndex(possibleGachaList, [&](const auto& entity) { return entity->gachaType == gachaType; });
}

// The id is that of a single draw, not of a gacha, so each gacha is asked whether one of its
// actions has it. Null if none does.
Shared<GachaEntity> GachaList::findGachaEntityByGachaMstId(int gachaMstId) const {
  return seq::Find(possibleGachaList, [=](const auto& entity) { return entity->FindAction(gachaMstId) != nullptr; });
}

GachaList::Action GachaList::findGachaActionByGachaMstId(int gachaMstId) const {
  const auto entity = findGachaEntityByGachaMstId(gachaMstId);
  return entity ? entity->FindAction(gachaMstId) : nullptr;
}

// Kept in a static member, so it outlasts this list. With nothing in the centre, the former value
// stays.
void GachaList::RememberCentredGacha() {
  if (const auto centred = views.gachaView->GetCenterData())
    GachaTransitionData::LastFacedGachaType = centred->strGachaType;
}

void GachaList::LeaveFor(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  // While a movie is on show the request is dropped, not put off.
  if (views.gachaMovieView->IsPlayingBack()) return;
  RememberCentredGacha();
  QuestScreen::Leave(screen, sceneName, data);
}

void GachaList::RemoveGachaVoices() {
  MdwSoundMng::Instance()->RemoveAllQueSheetsAbout([](const std::string& sheet) { return sheet.ends_with("_gacha"); });
}

void GachaList::cleanupScene(const std::vector<std::string>& imagePaths) {
  RemoveGachaVoices();
  ImageLoader& loader = *ImageLoader::Instance();
  for (const std::string& path : imagePaths) {
    // Remove tells whether the path was still in the loader's list, so a path that is not there is
    // not unloaded.
    if (seq::Remove(loader.LoadingImagePathList(), path)) loader.UnloadCachedSprite(path);
  }
}

Shared<GachaTransitionData> GachaList::FocusOn(const std::string& gachaType) {
  const auto data = MakeShared<GachaTransitionData>();
  data->GachaType = gachaType;
  return data;
}

}  // namespace Lumo
