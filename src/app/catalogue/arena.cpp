// The arena's screens.
#include "battle/mode/arena_battle_manager.h"
#include "engine/scene/catalogue.h"
#include "outgame/arena/arena_select_controller.h"
#include "outgame/arena/challenge_cup_result_controller.h"
#include "outgame/arena/limited_arena_result_controller.h"
#include "outgame/arena/pvp_bp_confirm_view.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_event_controller.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/arena/pvp_party_ex_card_controller.h"
#include "outgame/arena/pvp_result_controller.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

const CatalogueSection kArena([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::PvpSelect, {ui::View<ArenaSelectController>()});
  catalogue.AddScene(SceneName::PvpTop, {ui::View<PvpController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpEventTop, {ui::View<PvpEventController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpEventResult, {ui::View<ChallengeCupResultController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::LimitedArenaResult, {ui::View<LimitedArenaResultController>()},
                     SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpParty, {ui::View<PvpPartyController>()});
  catalogue.AddScene(SceneName::PvpPartyExCard, {ui::View<PvpPartyExCardController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpResult, {ui::View<PvpResultController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene("ArenaBattle", {ui::View<ArenaBattleManager>().Named("BattleManager")}, SceneReach::ScreensOnly);
  catalogue.BuildAhead("ArenaBattle");
  catalogue.AddTemplate(PvpBpConfirmView::kTemplate, ui::View<PvpBpConfirmView>());
});

}  // namespace
}  // namespace Lumo
