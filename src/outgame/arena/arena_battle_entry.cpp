/*
 * Fills the shared battle parameters from an arena entry and the start's answer, then moves from
 * the party editor to the battle scene. Take writes into the one PvpStartParameter instance and
 * returns it by reference, so a mode can still add to it until Enter passes it to the bundle
 * loading. Enter hands the scene load to the editor's close animation when a party editor is
 * found, and loads the scene at once otherwise.
 */
#include "outgame/arena/arena_battle_entry.h"

#include "api/records/pvp_records.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/arena_battle_manager.h"
#include "data/entity/arena_entities.h"
#include "engine/scene/scenes.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo::ArenaBattleEntry {
namespace {

constexpr char kArenaBattleScene[] = "ArenaBattle";

void ReleaseInput() {
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace

PvpStartParameter& Take(const ArenaBaseEntity& entry, int64_t battleDataId, const PvpBattleRes& res) {
  PvpStartParameter& battle = *PvpStartParameter::Instance();
  battle.arenaType = static_cast<PvpStartParameter::ArenaType>(entry.PvpEVENT);
  battle.PvpBattleDataId = battleDataId;
  battle.TakeStart(res);
  battle.PvpPlayerInfo = entry.PlayerInfo;
  battle.PvpOpponentInfo = entry.OpponentInfo;
  // Cleared because the parameters are one shared object, which would otherwise carry an earlier
  // battle's value into this one.
  battle.LimitedArena = nullptr;
  return battle;
}

void Enter(const PvpStartParameter& battle) {
  MdwSoundMng::Instance()->StopBgm(1.0f);
  ReleaseInput();
  ArenaBattleManager::LoadBundlesAhead(battle);
  const auto editor = SceneLoader::FindController(SceneName::PvpParty);
  const Callback<> load = Unowned([] {
    TutorialViewManager::Instance()->SetActive(false);
    ReleaseInput();
    Scenes::Load(kArenaBattleScene);
  });
  editor ? editor->SceneCloseAnim(load) : load();
}

}  // namespace Lumo::ArenaBattleEntry
