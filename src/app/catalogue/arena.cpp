// The arena's screens.
#include "app/catalogue/party_needs.h"
#include "battle/mode/arena_battle_manager.h"
#include "data/entity/arena_entities.h"
#include "engine/scene/catalogue.h"
#include "outgame/arena/arena_select_controller.h"
#include "outgame/arena/challenge_cup_result_controller.h"
#include "outgame/arena/limited_arena_result_controller.h"
#include "outgame/arena/pvp_bp_confirm_view.h"
#include "outgame/arena/pvp_controller.h"
#include "outgame/arena/pvp_event_controller.h"
#include "outgame/arena/pvp_party_controller.h"
#include "outgame/arena/pvp_party_ex_card_controller.h"
#include "outgame/arena/pvp_party_ex_card_transition_data.h"
#include "outgame/arena/pvp_result_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/pvp_event_result_transition_data.h"
#include "screen/transition/pvp_result_transition_data.h"

namespace Lumo {
namespace {

// No other file can name this object, which exists for what its constructor does with the
// function. It is a global, and the language leaves the order of globals between source files
// open, so the function should not count on another section having gone before it.
const CatalogueSection kArena([](Catalogue& catalogue) {
  catalogue.AddScene(SceneName::PvpSelect, {ui::View<ArenaSelectController>()});
  catalogue.AddScene(SceneName::PvpTop, {ui::View<PvpController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpEventTop, {ui::View<PvpEventController>()}, SceneReach::ScreensOnly);
  catalogue.AddScene(SceneName::PvpEventResult, {ui::View<ChallengeCupResultController>()},
                     Needs<ChallengeCupResultTransitionData>());
  catalogue.AddScene(SceneName::LimitedArenaResult, {ui::View<LimitedArenaResultController>()},
                     Needs<LimitedArenaResultTransitionData>());
  // This need is written out because two kinds of record satisfy it, where Needs names a single
  // type.
  catalogue.AddScene(SceneName::PvpParty, {ui::View<PvpPartyController>()},
                     SceneNeed{"the arena whose party it is", [](const SceneRecord* handed) {
                                 // The cast accepts every class derived from ArenaBaseEntity. A
                                 // record of another kind, such as the choice brought back from a
                                 // sub-screen, is left to IsPartyChoice.
                                 return dynamic_cast<const ArenaBaseEntity*>(handed) || IsPartyChoice(handed);
                               }});
  catalogue.AddScene(SceneName::PvpPartyExCard, {ui::View<PvpPartyExCardController>()},
                     SceneNeed{"the arena party page whose support members it shows", [](const SceneRecord* handed) {
                                 // Either record will do. When null is handed over both casts give
                                 // null, so the need is not met.
                                 return dynamic_cast<const PvpPartyExCardTransitionData*>(handed) ||
                                        dynamic_cast<const ExCardTransitionData*>(handed);
                               }});
  catalogue.AddScene(SceneName::PvpResult, {ui::View<PvpResultController>()}, Needs<PvpResultTransitionData>());
  // The scene's name is a literal here and in the BuildAhead call below, so the two have to be
  // changed together.
  catalogue.AddScene("ArenaBattle", {ui::View<ArenaBattleManager>().Named("BattleManager")}, LoadedDirectly());
  catalogue.BuildAhead("ArenaBattle");
  // The path comes from the view's own constant, so this entry follows when the constant changes.
  catalogue.AddTemplate(PvpBpConfirmView::kTemplate, ui::View<PvpBpConfirmView>());
});

}  // namespace
}  // namespace Lumo
