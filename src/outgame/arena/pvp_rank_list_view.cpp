/*
 * Fetches rankings by term and shows them in two scroll lists. Initialize sets the terms, fills
 * the dropdown and requests the current ranking; the past tab and the dropdown request older ones.
 * Every request runs through GetRankPopupData, which overwrites the shared entity, list and
 * isLoaded fields before it fills the list of the tab concerned. Initialize has to come first,
 * since the other methods count from the terms it stores.
 */
#include "outgame/arena/pvp_rank_list_view.h"

#include "api/answer.h"
#include "api/endpoints/pvp_api.h"
#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/format/format_utility.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PvpRankEle::SetUI(const Shared<PvpRankEntity>& entry) {
  const auto& user = *entry->UserIcon;
  // The leading card counts as present when the card map, its gear card and a nonzero card id are
  // all there. If one is missing, card stays null and the cover is hidden.
  const auto gear = user.CardDataMap ? user.CardDataMap->GearCardData : nullptr;
  const auto card = gear && gear->cardMstId != 0
                        ? CardDetailParamEntity::CreateDefault(gear->cardMstId, gear->level, gear->evolutionLevel)
                        : nullptr;
  objCardCover->SetActive(card != nullptr);
  if (card) {
    const auto data = ClassCardCommonData::Of(card);
    // SetUI can run again on the same row for another entry, so an icon made earlier is filled
    // anew instead of a second one being generated on the cover.
    if (const auto icon = objCardIcon ? objCardIcon->GetComponent<CardIconBaseView>() : nullptr) {
      icon->SetUI(data);
    } else {
      objCardIcon = CardIconGenerator::GenerateCard(objCardCover, data);
    }
  }
  textRanking->SetText(ToText(entry->rank));
  textName->SetText(user.name);
  textLevel->SetText(Format("Lv.{0}", user.level));
  const auto& ranking = entry->RankingData;
  textPoint->SetText(FormatUtility::ToStringNumber(ranking ? ranking->point : 0));
  PvPRankEntity::ShowRank(imageRankBg, imageRankNo, ranking ? ranking->rank : "",
                          ranking ? ranking->limitedArenaSymbolType : 0);
  UserIconUtility::ViewUserIcon(user.userIconMstId, imageUserIcon);
  if (userSymbolView) userSymbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(user.symbolMstId));
}

void PvpRankListView::Initialize(int termId) {
  toggleRanking->SetOn(true);
  isFirstOpen = true;
  pvpDataId = termId;
  pastPvpDataId = termId - 1;
  setDropdown();
  StartRoutine(GetRankPopupData(pvpDataId, false));
}

// The newest past term first, at most eleven of them.
void PvpRankListView::setDropdown() {
  // The listener is taken off first and added back last, so setting the options and the value
  // below cannot start a request. Clearing also keeps a second Initialize from registering it
  // twice.
  pastList->onValueChanged.Clear();
  std::vector<std::string> options;
  // With past term 20 the oldest is 20 - 10 = 10, which gives the eleven terms 20 to 10. With past
  // term 5 the list runs from 5 to 1, and below 1 the loop adds nothing.
  const int oldest = pastPvpDataId < kPastTerms ? 1 : pastPvpDataId - (kPastTerms - 1);
  for (int term = pastPvpDataId; term >= oldest; --term) options.push_back(Localize("第{0}回", term));
  objPastNone->SetActive(options.empty());
  pastList->Object()->SetActive(!options.empty());
  pastList->SetOptions(options);
  pastList->SetValue(0);
  pastList->onValueChanged.Add(Method(this, &PvpRankListView::GetRankingData));
}

// Index 0 is the newest past term, so with pastPvpDataId 20 the index 3 asks for term 17. This
// holds only while the options stay in descending order without gaps.
void PvpRankListView::GetRankingData(int index) { StartRoutine(GetRankPopupData(pastPvpDataId - index, true)); }

void PvpRankListView::OnClickPastTab() {
  // The tab requests its ranking on the first tap after Initialize; later taps leave the list as
  // it is. Without a past term there is nothing to request.
  if (!isFirstOpen || pastPvpDataId < 1) return;
  isFirstOpen = false;
  StartRoutine(GetRankPopupData(pastPvpDataId, true));
}

// A refused request leaves the list empty, and the routine waits on.
Routine PvpRankListView::GetRankPopupData(int term, bool isPast) {
  pvpRankEntityList.clear();
  pvpEntity = nullptr;
  isLoaded = false;
  const auto answer =
      co_await Answer(PvpApi::GetPvpDataList, Unowned([](const Errors& errors) {
                        PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize("エラー"),
                                                              errors.empty() ? "" : errors.front()->reason);
                      }),
                      term);
  if (!answer) co_await StopRoutine();
  pvpEntity = answer->PvpData;
  pvpRankEntityList = answer->PvpRankingUserDataList;
  isLoaded = true;
  // Each tab has its own binder and scroll view, so loading a past term leaves the current
  // ranking's rows alone.
  Binder& logic = isPast ? pastLogic : currentLogic;
  const auto& list = isPast ? scrollPast : scrollCurrent;
  // A binder that already has its scroll loop just takes the new entries. The first load has to go
  // through Show, which also supplies the function that fills a row.
  if (logic.scrolLoop) co_return logic.Refresh(pvpRankEntityList, false);
  logic.Show<PvpRankEle>(list, pvpRankEntityList,
                         Unowned([](PvpRankEle& row, const Shared<PvpRankEntity>& entry) { row.SetUI(entry); }));
}

}  // namespace Lumo
