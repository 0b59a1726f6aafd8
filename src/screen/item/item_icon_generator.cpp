/*
 * Turns one reward record into a scene object under a given parent. GenerateGeneralIcon reads the
 * kind of reward and splits the path: cards get their own icon through GenerateCardIcon, and the
 * rest are completed by CompleteFromMaster and then drawn by the shared cell. The record is filled
 * in place through its shared pointer, so the caller sees the added names too. FindQuestScene
 * stands apart and only looks up a row.
 */
#include "screen/item/item_icon_generator.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/box_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/records/present_data_record.h"
#include "screen/card/card_icon_generator.h"
#include "screen/item/item_common_element_view.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

// Null comes back both for an unknown card id and when CardIconGenerator makes no object.
Ref<SceneObject> GenerateCardIcon(const Ref<SceneObject>& parent, const ItemIconData& data) {
  const auto cards = CardMstModelRepository::Instance();
  const Shared<CardMstRecord> card = cards->GetByCardId(data.iItemId);
  if (!card) return nullptr;
  const auto icon = MakeShared<CardIconBaseView::ClassCardCommonData>();
  icon->iCardMstId = card->cardMstId;
  // Text that names no CardType counts as gear, and an unknown series counts as Nothing, so such a
  // row still gives an icon.
  icon->type = ParseEnum<CardType>(card->type).value_or(CardType::gear);
  icon->charaType = static_cast<CharcterType>(card->characterMstId);
  icon->series = ParseEnum<CharacterSeries>(card->series).value_or(CharacterSeries::Nothing);
  icon->Attribute = static_cast<Attribute>(card->attribute);
  icon->iRare = card->rarity;
  icon->iRareBreak = card->rareBreakLevel;
  icon->iNum = data.iNum;
  // A card with rareBreakLevel 2, say, points to the row with the same serial and limitBreakLevel
  // and 0 as the last key. A card at level 0 is its own base.
  icon->baseCardMstRecord =
      card->rareBreakLevel > 0 ? cards->GetBySerial(card->serial, card->limitBreakLevel, 0) : card;
  // The thumbnail comes from the evolution level 0 row of the same serial, whatever form this card
  // has. Without such a row strCardPath is not set here.
  if (const auto firstForm = EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(card->serial, 0))
    icon->strCardPath = CommonConst::GetThumbnailImagePath(firstForm->image);

  const Ref<SceneObject> object = CardIconGenerator::GenerateCard(parent, icon);
  if (!object) return nullptr;
  const Ref<CardIconBaseView> view = object->GetComponent<CardIconBaseView>();
  view->SetActiveAll(false);
  view->SetUISortMode(CardIconBaseView::SortVisibleMode::NUM);
  return object;
}

// Adds what the cell needs from the thing's master row. False when it cannot be shown without one.
bool CompleteFromMaster(PresentType type, ItemIconData& data) {
  const int id = data.iItemId;
  switch (type) {
    // A missing music, voice or dress row is tolerated: fileName keeps what the caller gave and
    // the cell is still made.
    case PresentType::music:
      if (const auto row = MusicMstModelRepository::Instance()->GetByMstId(id)) data.fileName = row->fileName;
      return true;
    case PresentType::voice:
      if (const auto row = VoiceMstModelRepository::Instance()->GetMstById(id))
        data.fileName = ToText(row->characterMaterialId);
      return true;
    case PresentType::dress:
      if (const auto row = CharacterDressMstModelRepository::Instance()->GetMstById(id))
        data.fileName = row->characterImg;
      return true;
    case PresentType::icon: {
      const auto row = UserIconMstModelRepository::Instance()->GetMstById(id);
      if (row) data.fileName = row->userIconImg;
      return row != nullptr;
    }
    case PresentType::symbol: {
      const auto row = SymbolMstModelRepository::Instance()->GetBySymbolMstId(id);
      // Here fileName carries the rarity as text, so rarity 3 gives "3".
      if (row) data.fileName = ToText(row->rarity);
      return row != nullptr;
    }
    case PresentType::box: {
      const auto row = BoxMstModelRepository::Instance()->GetByBoxMstId(id);
      if (row)
        std::tie(data.fileName, data.strName, data.strInfo) = std::tie(row->imgName, row->boxName, row->detailText);
      return row != nullptr;
    }
    default:
      return true;
  }
}

}  // namespace

Ref<SceneObject> ItemIconGenerator::GenerateGeneralIcon(const Ref<SceneObject>& parent,
                                                        const Shared<ItemIconData>& data) {
  // An empty type matches no kind, so such a record skips the master lookup and goes straight to
  // the cell.
  const std::optional<PresentType> type = PresentTypeOf(*data);
  if (type == PresentType::card) return GenerateCardIcon(parent, *data);
  // Done before the cell is made, so that a failed lookup leaves no empty cell under the parent
  // and SetUI gets the completed data.
  if (type && !CompleteFromMaster(*type, *data)) return nullptr;
  const Ref<ItemCommonElementView> cell =
      Instantiate<ItemCommonElementView>(ViewEntity::Instance()->objItemBasePrefab, parent);
  cell->SetUI(data);
  return cell->Object();
}

Shared<QuestSceneMstRecord> ItemIconGenerator::FindQuestScene(int questSceneMstId) {
  Shared<QuestSceneMstRecord> scene = QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(questSceneMstId);
  if (!scene) Debug::LogErrorFormat("QuestSceneMstRecordが存在しない！QuestSceneMstId = {0}", questSceneMstId);
  return scene;
}

}  // namespace Lumo
