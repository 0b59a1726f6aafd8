/*
 * Turns a title's master row into the small record that the plate displays, and fills the plate
 * from it. The isSymbol flag links the two halves: lookups leave it false when there is nothing to
 * show, and the view then hides itself. The remaining methods test filter flags and save the "new"
 * marks.
 */
#include "screen/header/user_symbol_utility.h"

#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/master/item_repositories.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

ClassSymbolData DataOf(const Shared<SymbolMstRecord>& row) {
  return row ? ClassSymbolData{.isSymbol = true, .iSymbolRarity = row->rarity, .strSymbolName = row->name}
             : ClassSymbolData();
}

}  // namespace

void UserSymbolView::SetUI(const ClassSymbolData& data) {
  SetActive(data.isSymbol);
  // The sprite and name of an earlier title stay in place, but the plate is already off.
  if (!data.isSymbol) return;
  if (ViewEntity::HasInstance())
    imageSymbolRarity->SetSprite(ViewEntity::Pick(ViewEntity::Instance()->spriteSymbolRarity, data.iSymbolRarity));
  textSymbolName->SetText(data.strSymbolName);
}

ClassSymbolData UserSymbolUtility::GetSymbolDataBySymbolMstId(int symbolMstId, bool nullIsDefault) {
  const auto row = SymbolMstModelRepository::Instance()->GetBySymbolMstId(symbolMstId);
  const DateTime now = ServerTimeUtility::Now();
  // A row outside its dates is treated like a missing one.
  if (row && row->startTime < now && now <= row->closeTime) return DataOf(row);
  return nullIsDefault ? GetDefaultSymbolData() : ClassSymbolData();
}

ClassSymbolData UserSymbolUtility::GetDefaultSymbolData() {
  // The dates are not checked for the default title, so it shows whenever its row exists. Without
  // the row the result has isSymbol false.
  return DataOf(SymbolMstModelRepository::Instance()->GetBySymbolMstId(CommonConst::USER_SYMBOL_DEFAULT_MST_ID));
}

bool UserSymbolUtility::isTargetRarity(const UserSymbolSortOption& data, int rarity) {
  return FlagOf(data.filterRarityList, rarity - 1);
}

bool UserSymbolUtility::isTargetContents(const UserSymbolSortOption& data, const std::string& contents) {
  // Contents that the map does not list give a null pointer and count as switched off.
  const bool* flag = data.filterContentsList.Find(contents);
  return flag && *flag;
}

void UserSymbolUtility::ResetAllNewSymbol() {
  auto& saved = PlayerMng::Instance()->UserSymbolOptionLsd;
  saved.Value->ResetAllNewSymbol();
  saved.Save();
}

void UserSymbolUtility::SetNewSymbol(int symbolMstId) {
  auto& saved = PlayerMng::Instance()->UserSymbolOptionLsd;
  AddOnce(saved.Value->newSymbolList, symbolMstId);
  saved.Save();
}

}  // namespace Lumo
