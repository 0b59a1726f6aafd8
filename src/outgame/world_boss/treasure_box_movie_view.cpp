#include "outgame/world_boss/treasure_box_movie_view.h"

#include <stdexcept>

#include "api/records/treasure_box_records.h"
#include "base/random.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "engine/render/camera.h"
#include "kits/media/asset_bundle.h"
#include "outgame/world_boss/treasure_box_controller.h"
#include "presentation/treasure_box/tettsui_gacha_controller.h"
#include "resource/loader/asset_bundle_loader.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

namespace {

using Initial = TettsuiMovieInitialParameters;
using FinalParams = TettsuiMovieFinalParameters;
using Style = Initial::DoorStyleType;

constexpr auto kBundleKind = AssetBundleLoader::BundleDataType::Gacha;
constexpr const char* kTemplateName = "TettsuiGacha";

const std::map<Style, TreasureBoxMovieView::Weights<Initial::ArrowColorType>> arrowColorRatio = {
    {Style::Bronze, {{Initial::ArrowColorType::Blue, 50}}},
    {Style::Silver, {{Initial::ArrowColorType::Blue, 100}}},
    {Style::Gold, {{Initial::ArrowColorType::Blue, 75}, {Initial::ArrowColorType::Gold, 25}}}};
const std::map<Style, TreasureBoxMovieView::Weights<Initial::ChancePatternType>> chancePatternRatio = {
    {Style::Bronze, {{Initial::ChancePatternType::None, 100}}},
    {Style::Silver, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Sign, 25}}},
    {Style::Gold, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Sign, 25}}}};
const std::map<Style, TreasureBoxMovieView::Weights<Initial::ChancePatternType>> chancePatternGoldRatio = {
    {Style::Gold, {{Initial::ChancePatternType::None, 75}, {Initial::ChancePatternType::Chance, 25}}}};
const std::map<Style, TreasureBoxMovieView::Weights<FinalParams::FinishCutInType>> finishCutInPatternRatio = {
    {Style::Bronze, {{FinalParams::FinishCutInType::Iron, 100}}},
    {Style::Silver, {{FinalParams::FinishCutInType::Iron, 50}, {FinalParams::FinishCutInType::Gold, 50}}},
    {Style::Gold, {{FinalParams::FinishCutInType::Gold, 100}}}};
const std::map<Style, TreasureBoxMovieView::Weights<FinalParams::FinishCutInType>> finishCutInPatternGoldRatio = {
    {Style::Gold, {{FinalParams::FinishCutInType::None, 20}, {FinalParams::FinishCutInType::Rainbow, 80}}}};
const std::map<Style, FinalParams::TreasureBoxStyleType> treasureBoxTypeMap = {
    {Style::Bronze, FinalParams::TreasureBoxStyleType::Silver},
    {Style::Silver, FinalParams::TreasureBoxStyleType::Gold},
    {Style::Gold, FinalParams::TreasureBoxStyleType::Rainbow}};

template <class Key>
Key Draw(const std::map<Style, TreasureBoxMovieView::Weights<Key>>& table, Style style) {
  const auto& weights = table.at(style);
  int total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  return TreasureBoxMovieView::chooseOneInRangeAtRandom(weights, total > 0 ? Random::Host().Range(0, total - 1) : 0);
}

auto& StartingPoint() { return PlayerMng::Instance()->TreasureBoxOptionLsd; }

}  // namespace

template <class Key>
Key TreasureBoxMovieView::chooseOneInRangeAtRandom(const Weights<Key>& weights, int draw) {
  for (const auto& [key, weight] : weights) {
    if (weight > draw) return key;
    draw -= weight;
  }
  return weights.front().first;
}

template Initial::ChancePatternType TreasureBoxMovieView::chooseOneInRangeAtRandom(
    const Weights<Initial::ChancePatternType>&, int);

Initial::DoorStyleType TreasureBoxMovieView::DoorStyleOf(int treasureBoxType) {
  switch (treasureBoxType) {
    case 2:
      return Style::Silver;
    case 3:
      return Style::Gold;
    default:
      return Style::Bronze;
  }
}

Routine TreasureBoxMovieView::StartGetAssetBundle() {
  Lifetime here;
  bool isLoaded = false;
  AssetBundleLoader::Instance()->GetMultiBundle(allAssetBundleNames, here.Guard([&] { isLoaded = true; }), kBundleKind);
  co_await Until([&] { return isLoaded; });
  const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(treasureBoxAssetBundlsName, kBundleKind);
  if (bundle) {
    treasureBoxObject = bundle->LoadTemplate(kTemplateName);
    hasTemplate = true;
  }
  co_await Until([&] { return hasTemplate; });
}

Routine TreasureBoxMovieView::Prepare(Ref<TreasureBoxController> controller,
                                      Shared<TreasureBoxScheduleMstRecord> scheduleMstRecord,
                                      Shared<TreasureBoxMstRecord> mstRecord,
                                      Shared<TreasureBoxOpenItemMstRecord> openItemMstRecord,
                                      Shared<TreasureBoxUserDataRecord> treasureBoxUserData) {
  if (!controller || !scheduleMstRecord || !mstRecord || !openItemMstRecord || !treasureBoxUserData)
    throw std::invalid_argument("a treasure box needs its schedule, box, hammer and the player's box");
  const Style style = DoorStyleOf(mstRecord->treasureBoxType);
  treasureBoxController = controller;
  totalDamage = treasureBoxUserData->totalDamage;
  auto chance = Draw(chancePatternRatio, style);
  if (style == Style::Gold && Draw(chancePatternGoldRatio, style) == Initial::ChancePatternType::Chance)
    chance = Initial::ChancePatternType::Chance;

  hammerItemMstId = openItemMstRecord->itemMstId;
  const auto parameters = MakeShared<Initial>();
  parameters->treasureBoxUserDataId = treasureBoxUserData->treasureBoxUserDataId;
  parameters->treasureBoxMstId = mstRecord->treasureBoxMstId;
  parameters->startAt = static_cast<Initial::StartingPointType>(StartingPoint().Value->startingPointType);
  parameters->eventName = Localize(scheduleMstRecord->titleText);
  parameters->doorStyle = style;
  parameters->doorName = Localize(mstRecord->treasureBoxName);
  parameters->doorHp = mstRecord->hp - totalDamage;
  parameters->doorMaxHp = mstRecord->hp;
  // Every hammer deals 1: the row's attack is not used.
  parameters->tettsuiItemList = {MakeShared<TettsuiItem>(
      0, openItemMstRecord->itemMstId, 1, UserInventoryManager::Instance()->NumItem(openItemMstRecord->itemMstId))};
  parameters->usingTettsuiIndex = 0;
  parameters->arrowColor = Draw(arrowColorRatio, style);
  parameters->chancePattern = chance;

  parameters->OnTapBack.Add(Guard([this](const Initial::Controller&) { onTapBack(); }));
  parameters->OnTapHome.Add(Guard([this](const Initial::Controller&) { onTapHome(); }));
  parameters->OnFacingDoor.Add(Guard([this](const Initial::Controller&) { onFacingDoor(); }));
  parameters->OnNotEnoughToUseItem.Add(
      Guard([this](const Initial::Controller&) { onNotEnoughToUseItem(hammerItemMstId); }));
  parameters->OnLeave.Add(
      Guard([this](const Initial::Controller&, const Initial::CheckPoint& checkPoint) { onLeave(checkPoint); }));
  parameters->OnAttackDoor.Add(Guard([this](const Initial::Controller& presentation, const Initial::CheckPoint& point) {
    onAttackDoor(presentation, point);
  }));
  parameters->OnExit.Add(Guard([this](const Initial::Controller&) { onExit(); }));
  initialParams = parameters;
  co_await NextFrame();
}

// A box started again ends the last one's wait first, so that it cannot clear the new box's parameters.
Routine TreasureBoxMovieView::StartSet(Ref<SceneObject> objResult, Ref<SceneObject> objResultAnim,
                                       Ref<TreasureBoxUIView> uiView) {
  if (!initialParams) co_return;
  if (!movieObject) movieObject = Instantiate(treasureBoxObject);
  if (!movieObject) {
    movieController = nullptr;
    co_return;
  }
  if (!movieController) movieController = movieObject->GetComponent<TettsuiGachaController>();
  if (!movieController) {
    movieObject = nullptr;
    co_return;
  }
  movieController->SetUIView(uiView);
  movieController->Play(initialParams);
  movieController->MovieStageCamera()->SetEnabled(true);
  movieController->UiStageCamera()->SetEnabled(true);
  if (objResult && objResult->IsActiveSelf()) {
    objResult->SetActive(false);
    if (objResultAnim) objResultAnim->SetActive(false);
  }
  const Ref<TettsuiGachaController> presentation = movieController;
  co_await Until([presentation] {
    return !presentation || !presentation->MovieStageCamera()->IsEnabled() ||
           !presentation->UiStageCamera()->IsEnabled();
  });
  ClearRun();
}

void TreasureBoxMovieView::ClearRun() {
  isBreakDoor = false;
  totalDamage = 0;
  initialParams = nullptr;
}

Routine TreasureBoxMovieView::SetFinishData(Shared<TreasureBoxPlayRes> result, std::vector<int> notOwnedCardMstIdList) {
  if (!isBreakDoor || !initialParams || !movieController) co_return;
  const Style style = initialParams->doorStyle;
  auto finish = Draw(finishCutInPatternRatio, style);
  if (result->isCutIn && style == Style::Gold &&
      Draw(finishCutInPatternGoldRatio, style) == FinalParams::FinishCutInType::Rainbow)
    finish = FinalParams::FinishCutInType::Rainbow;
  GenerateCardDetails(result->cardDataList, notOwnedCardMstIdList);
  co_await NextFrame();
  finalParams = MakeShared<FinalParams>(finish, treasureBoxTypeMap.at(style));
  movieController->Continue(finalParams);
}

void TreasureBoxMovieView::GenerateCardDetails(const SharedList<CardDataRecord>& cards,
                                               const std::vector<int>& notOwnedCardMstIds) {
  isBreakDoor = false;
  totalDamage = 0;
  resultCardDetailEntityList.clear();
  for (const auto& card : cards) {
    if (!card) continue;
    Shared<TreasureBoxCardDetailParamEntity> entity;
    if (card->cardDataId < 1) {
      const auto master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
      const auto evolution = master ? EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(
                                          master->serial, card->evolutionLevel)
                                    : nullptr;
      if (!master || !evolution || evolution->evolutionCardMstId < 1) continue;
      entity = MakeShared<TreasureBoxCardDetailParamEntity>(evolution, master, card->level);
      entity->cardDataId = card->cardDataId;
    } else {
      entity = MakeShared<TreasureBoxCardDetailParamEntity>(card);
    }
    entity->newFlg = seq::Contains(notOwnedCardMstIds, entity->cardMstId);
    resultCardDetailEntityList.push_back(entity);
  }
}

bool TreasureBoxMovieView::ExecBeforeChangeView() {
  if (movieController) movieController->OnTapBack();
  return true;
}

void TreasureBoxMovieView::DestroyMovieObject(bool destroyAlsoAsset) {
  if (movieObject) movieObject->DestroyNow();
  movieObject = nullptr;
  movieController = nullptr;
  if (destroyAlsoAsset) AssetBundleLoader::Instance()->DestroySingleBundle(treasureBoxAssetBundlsName, kBundleKind);
}

void TreasureBoxMovieView::onTapBack() {
  ClearRun();
  treasureBoxController->OnClickBackButton();
}

// Home waits only for a play request in flight; the leave check point that would end a longer wait never comes.
void TreasureBoxMovieView::onTapHome() { StartRoutine(GoHome()); }

Routine TreasureBoxMovieView::GoHome() {
  isLeaving = true;
  const Ref<TreasureBoxController> screen = treasureBoxController;
  co_await Until([screen] { return !screen || !screen->IsSavingPlayData(); });
  SceneLoader::Instance()->StartChangeScene(SceneName::Home);
}

void TreasureBoxMovieView::onFacingDoor() { SaveStartingPoint(Initial::StartingPointType::Door); }

void TreasureBoxMovieView::onNotEnoughToUseItem(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  AlertMessageManager::Instance()->Show(Localize("{0}が不足しています。", item ? item->name : ""));
}

void TreasureBoxMovieView::onLeave(const Shared<TettsuiCheckPointParameters>& checkPoint) {
  StartRoutine(Leave(checkPoint, totalDamage));
}

Routine TreasureBoxMovieView::Leave(Shared<TettsuiCheckPointParameters> checkPoint, int damage) {
  isGetData = false;
  co_await treasureBoxController->GetTreasureBoxPlayData(checkPoint, damage);
  isGetData = true;
}

void TreasureBoxMovieView::onAttackDoor(const Ref<TettsuiGachaController>& presentation,
                                        const Shared<TettsuiCheckPointParameters>& checkPoint) {
  movieController = presentation;
  isBreakDoor = checkPoint->context == TettsuiCheckPointParameters::ContextType::BrokeDoor;
  if (isBreakDoor) SaveStartingPoint(Initial::StartingPointType::Entrance);
  treasureBoxController->StartRoutine(treasureBoxController->GetTreasureBoxPlayData(checkPoint, totalDamage));
}

void TreasureBoxMovieView::onExit() {
  StartingPoint().Save();
  const auto style = finalParams ? finalParams->treasureBoxStyle : FinalParams::TreasureBoxStyleType::Silver;
  treasureBoxController->StartRoutine(treasureBoxController->SetResultUI(style));
}

void TreasureBoxMovieView::SaveStartingPoint(Initial::StartingPointType point) {
  StartingPoint().Value->startingPointType = static_cast<StartingPointType>(point);
  StartingPoint().Save();
}

}  // namespace Lumo
