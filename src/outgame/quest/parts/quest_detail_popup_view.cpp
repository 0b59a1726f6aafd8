/*
 * Collects the details of one part of a stage and shows them in a popup. GetQuestDetailPopupData
 * turns the query results into ClassData, with Describe adding texts and held amounts to the
 * drops. SetUI fills the view and keeps a copy, from which Open takes the title, so SetUI has to
 * come first.
 */
#include "outgame/quest/parts/quest_detail_popup_view.h"

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/card_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

using ItemRow = QuestSceneInfoItemListPrefab::ClassItemData;

// Builds a drop's row from the master data and the player's holdings. A present type that none of
// the branches handles keeps the dashes as its name and description.
ItemRow Describe(const QuestDropItem& drop) {
  ItemRow row = ItemRow::Of(drop);
  row.strName = "--";
  row.strInfo = "------";
  if (drop.presentType == PresentType::virtualMoney) {
    row.strName = Localize("魔力");
    row.strInfo = Localize("強化や覚醒、リミットブレイク時等に使用する通貨です。");
    row.iHave = UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
  } else if (drop.presentType == PresentType::card) {
    // For a card the full name serves as the description too.
    row.strName = row.strInfo =
        CardUtility::GetCardFullName(CardMstModelRepository::Instance()->GetByCardId(drop.objectId));
    // Cards are counted by record: three records with this cardMstId give 3. Items below hold
    // their amount in a single stack.
    row.iHave = seq::Count(CardDataModelRepository::Instance()->allRecordList(),
                           [&](const auto& card) { return card->cardMstId == drop.objectId; });
  } else if (drop.presentType == PresentType::item) {
    // The master record has to exist, as it is read without a check; a missing stack just means
    // that the player holds 0.
    const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(drop.objectId);
    const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(drop.objectId);
    row.strName = item->name;
    row.strInfo = item->description;
    row.iHave = stack ? stack->num : 0;
  }
  return row;
}

}  // namespace

void QuestDetailPopupView::SetUI(const ClassData& data) {
  viewData = data;
  textAp->SetText(ToText(data.iAp));
  textLv->SetText(ToText(data.iLv));
  textWave->SetText(ToText(data.iWave));
  // The sorting applies to the rows shown; viewData keeps the order in which the drops came.
  rows->MakeItem(seq::SortedBy(data.listItemData, [](const ItemRow& row) {
    return QuestQuery::DropOrder(row.isBonus, row.presentType, row.iItemId);
  }));
  rows->MakeEnemy(data.listEnemyData);
}

void QuestDetailPopupView::Open() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object(), viewData.strQuestName);
}

QuestDetailPopupView::ClassData QuestStageDetailLogic::GetQuestDetailPopupData(int questSceneMstId, int partNum,
                                                                               int questMstId) {
  // The scene and part numbers must name an existing part, since its fields are read directly. The
  // quest id serves the campaign's stamina cost and the drop bonuses.
  const auto part = QuestQuery::Part(questSceneMstId, partNum);
  return {.strQuestName = QuestQuery::Stage(questSceneMstId)->name,
          .iAp = QuestCampaignLogic::CalcCampaignStamina(questMstId, part->stamina),
          .iLv = part->recommendLevel,
          .iWave = part->waveNum,
          .listItemData =
              seq::Select(QuestQuery::Drops(questSceneMstId, partNum, QuestQuery::DropBonuses(questMstId)), Describe),
          .listEnemyData = seq::Select(QuestQuery::Enemies(questSceneMstId, partNum),
                                       QuestSceneInfoEnemyListPrefab::ClassEnemyData::Of)};
}

}  // namespace Lumo
