/*
 * Builds the rows for a stage's drops, enemies and missions, along with the icons they contain.
 * QuestDropAndEnemyView destroys and remakes its rows whenever it is given new data. Item rows get
 * their icon from the item generator, enemy rows from EnemyIconGenerator. A long press on an enemy
 * row is timed in QuestSceneInfoListBase and sent as an event to the view, which then shows a
 * small information bubble over the list.
 */
#include "outgame/quest/parts/quest_info_rows.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/enemy_repositories.h"
#include "data/master/evolution_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_scroll.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

// Pairs the evolution level 0 record of the card's serial with the highest limit break card for
// its rareBreakLevel. The card id must exist in the master data.
Shared<CardDetailParamEntity> FullyGrownCard(int cardMstId) {
  const auto cards = CardMstModelRepository::Instance();
  const auto card = cards->GetByCardId(cardMstId);
  return MakeShared<CardDetailParamEntity>(
      EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, 0),
      cards->GetLimitBreakMaxCard(card->serial, card->rareBreakLevel));
}

Ref<EnemyIconBaseView> NewEnemyIcon(const Ref<SceneObject>& parent) {
  return Instantiate<EnemyIconBaseView>(ViewEntity::Instance()->objEnemyBasePrefab, parent);
}

}  // namespace

QuestSceneInfoItemListPrefab::ClassItemData QuestSceneInfoItemListPrefab::ClassItemData::Of(const QuestDropItem& drop) {
  return {.presentType = drop.presentType,
          .iItemId = drop.objectId,
          .badgetype = drop.enumBadgeType,
          .isBonus = drop.isBonus};
}

void QuestSceneInfoItemListPrefab::SetUIData(const ClassItemData& data) {
  // Stored before the icon is made, because the long tap handler reads thisData when it fires and
  // so opens the card of the latest filling.
  thisData = data;
  const Ref<SceneObject> icon = ItemIconGenerator::GenerateGeneralIcon(
      transCover, ItemIconData::Of(EnumName(data.presentType), data.iItemId, data.iNum));
  if (icon && data.presentType == PresentType::card) {
    icon->GetOrAddComponent<LongTapView>()->actionLogTap = Guard(
        [this] { PopupManager::Instance()->ShowPopUp(FullyGrownCard(thisData.iItemId), CardDetailRoute::RouteC); });
  }
  // The generator may give no icon. itemView is then null, and both the mask below and
  // LoadImageLoader are skipped.
  itemView = icon ? icon->GetComponent<ItemCommonElementView>() : nullptr;
  if (itemView) itemView->SetActiveMask(false);
  objDropUp->SetActive(data.badgetype == EnumBadgeType::DropRate);
  objBonus->SetActive(data.isBonus);
  objClearStamp->SetActive(data.isClear);
  SetActiveLabel(data.labelType);
}

void QuestSceneInfoItemListPrefab::SetActiveLabel(EnumQuestRewardLabelType label) {
  // The label's numeric value is its index in the list: 1 lights the second label and turns the
  // others off. A value beyond the list turns them all off.
  for (int index = 0; index < seq::Size(objRewardLabelList); ++index)
    objRewardLabelList[index]->SetActive(index == static_cast<int>(label));
}

void QuestSceneInfoItemListPrefab::SetClearStampAnimation(bool isOn) { clearStampPulse->SetEnabled(isOn); }

void QuestSceneInfoItemListPrefab::LoadImageLoader() {
  if (itemView) itemView->LoadImageLoader();
}

void EnemyIconBaseView::SetUI(int enemyMstId, const std::string& iconName) {
  // Ordinary enemies take their attribute from the master data, so the id must exist there; raid
  // enemies bring their own and skip this lookup.
  SetRaidUI(iconName, EnemyMstModelRepository::Instance()->GetByMstId(enemyMstId)->attribute);
}

void EnemyIconBaseView::SetRaidUI(const std::string& iconName, const std::string& attribute) {
  imageAttributeIcon->SetSprite(AttributeSprite(str::ParseInt(attribute)));
  ShowPicture(imageEnemyIcon, CommonConst::strEnemyIconPath + iconName + ".png");
}

Shared<Sprite> EnemyIconBaseView::AttributeSprite(int attribute) {
  const auto& sprites = ViewEntity::Instance()->spriteIconAttribute;
  // An attribute outside the list falls back to the first sprite. With five sprites, 4 gives the
  // last and 7 gives the first. The list must not be empty, or at() throws.
  return sprites.at(attribute >= 0 && attribute < seq::Size(sprites) ? attribute : 0);
}

Ref<SceneObject> EnemyIconGenerator::GenerateEnemy(const Ref<SceneObject>& parent, int enemyMstId,
                                                   const std::string& iconName) {
  const auto icon = NewEnemyIcon(parent);
  icon->SetUI(enemyMstId, iconName);
  return icon->Object();
}

Ref<SceneObject> EnemyIconGenerator::GenerateRaidEnemy(const Ref<SceneObject>& parent, const std::string& iconName,
                                                       const std::string& attribute) {
  const auto icon = NewEnemyIcon(parent);
  icon->SetRaidUI(iconName, attribute);
  return icon->Object();
}

void QuestSceneInfoListBase::OnPointerEnter(const PointerEvent& event) {
  // Each entry restarts the timing and the start position, so an earlier press does not count
  // toward this one.
  fCounterTaping = 0;
  v3TapStartPos = event.position;
}

void QuestSceneInfoListBase::OnPointerExit(const PointerEvent&) {
  isTap = false;
  // Leaving the row also tells the listeners to close what a long tap opened. There is no object
  // to pass then, so they must not use it.
  SetActiveListLongTap(false, {}, nullptr);
}

void QuestSceneInfoListBase::OnFrame() {
  if (!isCheckTap || !isTap) return;
  fCounterTaping += Time::Delta();
  // With a threshold of 0.5 seconds and frames of 0.2, the sums 0.2 and 0.4 return here and 0.6
  // goes on.
  if (fCounterTaping < fLongTapTime) return;
  // Cleared before the distance test, so one press is judged once, even when the pointer has moved
  // too far to count.
  isTap = false;
  if ((Pointer::Position() - v3TapStartPos).Length() <= fLongTapMoveSpan)
    SetActiveListLongTap(true, Object()->WorldPosition(), Object());
}

QuestSceneInfoEnemyListPrefab::ClassEnemyData QuestSceneInfoEnemyListPrefab::ClassEnemyData::Of(
    const Shared<EnemyMstRecord>& enemy) {
  // The displayed name is that of the enemy's tribe. The attribute is text in the master data and
  // becomes the number that AttributeSprite takes.
  return {.strName = EnemyTribeMstModelRepository::Instance()->GetMstById(enemy->tribe)->name,
          .strIconPath = enemy->iconName,
          .iElement = str::ParseInt(enemy->attribute),
          .iEnemyMstId = enemy->enemyMstId};
}

void QuestSceneInfoEnemyListPrefab::SetUIData(const ClassEnemyData& data) {
  thisData = data;
  // The icon's view is kept because GetData asks it for the sprite; SetUIData therefore has to run
  // before GetData.
  elementView = EnemyIconGenerator::GenerateEnemy(objCover, data.iEnemyMstId, data.strIconPath)
                    ->GetComponent<EnemyIconBaseView>();
}

const QuestSceneInfoEnemyListPrefab::ClassEnemyData& QuestSceneInfoEnemyListPrefab::GetData() {
  // The sprite is fetched when asked for, so the caller gets the picture the icon holds now and
  // not the one from when the row was filled.
  thisData.spriteIcon = elementView->GetSprite();
  return thisData;
}

void QuestDropAndEnemyView::MakeItem(const std::vector<QuestSceneInfoItemListPrefab::ClassItemData>& drops) {
  transGridItem->DestroyChildren();
  // These references belong to the rows just destroyed and must go too, or LoadImageLoader would
  // still visit them.
  listItemIcon.clear();
  for (const auto& drop : drops) {
    const auto row = Instantiate<QuestSceneInfoItemListPrefab>(ui::View<QuestSceneInfoItemListPrefab>(), transGridItem);
    // The size is read before the row is added, so names run from obj0 upward.
    row->Object()->name = "obj" + ToText(listItemIcon.size());
    row->SetUIData(drop);
    listItemIcon.push_back(row);
  }
  scrollItem->SetHorizontalPosition(0);
}

void QuestDropAndEnemyView::MakeEnemy(const std::vector<QuestSceneInfoEnemyListPrefab::ClassEnemyData>& enemies) {
  transGridEnemy->DestroyChildren();
  for (size_t index = 0; index < enemies.size(); ++index) {
    const auto row =
        Instantiate<QuestSceneInfoEnemyListPrefab>(ui::View<QuestSceneInfoEnemyListPrefab>(), transGridEnemy);
    row->Object()->name = "obj" + ToText(index);
    row->SetUIData(enemies[index]);
    row->SetUIView();
    // The rows are new on each call, so every one needs its long tap connected to this view again.
    row->SetActiveListLongTap.Add(Method(this, &QuestDropAndEnemyView::setActiveListLongTap));
  }
  scrollEnemy->SetHorizontalPosition(0);
}

void QuestDropAndEnemyView::LoadImageLoader() {
  for (const auto& row : listItemIcon) row->LoadImageLoader();
}

void QuestDropAndEnemyView::setActiveListLongTap(bool isActiveOn, Vec3 v3Pos, const Ref<SceneObject>& obj) {
  // Scrolling stops while the bubble is open, so the held pointer cannot drag the list from under
  // it; the closing call turns it on again.
  scrollEnemy->SetEnabled(!isActiveOn);
  objMiniInfoBlock->SetActive(isActiveOn);
  // The closing call from OnPointerExit passes a null object, so it has to end before obj is read.
  if (!isActiveOn) return;
  const auto& enemy = obj->GetComponent<QuestSceneInfoEnemyListPrefab>()->GetData();
  textMiniInfoEnemyName->SetText(enemy.strName);
  imageMiniInfoEnemy->SetSprite(enemy.spriteIcon);
  imageMiniInfoEnemyAttribute->SetSprite(EnemyIconBaseView::AttributeSprite(enemy.iElement));
  // The bubble opens toward the middle, so that it stays on the screen.
  objMiniInfoBlock->SetPivot({Object()->WorldToLocal(v3Pos).x >= 0 ? 0.8f : 0.2f, -0.5f});
  // This places the pivot, not the corner. For a row at local x 120 the pivot of 0.8 leaves most
  // of the bubble to its left; at -120 the pivot of 0.2 leaves most of it to the right.
  objMiniInfoBlock->SetWorldPosition(v3Pos);
}

void QuestSceneMissionItem::Show(const std::vector<Ref<QuestSceneMissionItem>>& lines,
                                 const std::vector<ViewData>& missions) {
  // The lines are fixed and the missions fill them from the front. With three lines and two
  // missions the third line is hidden; missions beyond the last line are not shown.
  for (size_t index = 0; index < lines.size(); ++index) {
    lines[index]->SetActive(index < missions.size());
    if (index < missions.size()) lines[index]->SetUI(missions[index]);
  }
}

void QuestSceneMissionItem::SetUI(const ViewData& data) {
  SetClearMark(data.IsClear);
  SetTextDescription(data.Title);
}

void QuestSceneMissionItem::SetClearMark(bool isClear) {
  // The two marks are switched as opposites, so exactly one of them is active.
  imgClearOn->SetActive(isClear);
  imgClearOff->SetActive(!isClear);
}

}  // namespace Lumo
