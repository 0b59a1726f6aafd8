// What the treasure box view does on the presentation's events: back and home, facing the door, a hammer short,
// leaving, striking the door and the exit, and the starting point each of them saves.
#include "outgame/world_boss/treasure_box_movie_view.h"

#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/item_repositories.h"
#include "outgame/world_boss/treasure_box_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

namespace {

using Initial = TettsuiMovieInitialParameters;
using FinalParams = TettsuiMovieFinalParameters;

auto& StartingPoint() { return PlayerMng::Instance()->TreasureBoxOptionLsd; }

}  // namespace

void TreasureBoxMovieView::onTapBack() {
  ClearRun();
  treasureBoxController->OnClickBackButton();
}

// Home waits only for a play request in flight; the leave check point that would end a longer wait never comes.
void TreasureBoxMovieView::onTapHome() { StartRoutine(GoHome()); }

Routine TreasureBoxMovieView::GoHome() {
  isLeaving = true;
  const Ref<TreasureBoxController> screen = treasureBoxController;
  // Waited by hand: the play request is the screen's own Answer, whose routine clears the flag however it ends.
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
