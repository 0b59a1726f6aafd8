#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that its own layer must not see. From the bottom up:
#   base <- engine <- kits <- theme <- the game <- app
# and within the game:
#   core, screen, api, data, resource, platform <- battle <- presentation <- outgame
# The six lower folders of the game are one level: they see one another. The records that the server shares count with
# them, the battle's among them. A header sees its own folder and every folder of a lower rank, and so does every .cpp
# file of base, engine, kits and theme, which are libraries of their own. A .def file is included by headers, so it
# counts as one. A .cpp file of the game includes a higher folder only where its class makes a call up that is listed
# below and named in docs/architecture.md; a listed call that is gone fails too, so that the list stays true. No file
# of src/ includes server/, tools/, tests/ or bench/.
#
# The server's wall is the build's: its targets see only the include folders of base, the records and the endpoint
# declarations and their own (CMakeLists.txt), so that an include of anything else fails to compile, at any depth. A
# quoted include is also looked for beside its file, where a name that climbs with .. would reach past those folders,
# so no include of the checkout climbs.
#
# Each include is resolved to its file as the compiler finds it, so that <outgame/x.h>, "src/outgame/x.h" and
# "../../outgame/x.h" count alike: a quoted name is looked for beside the including file first, then in src/ and in
# the checkout's root, the include folders of the build.
set -euo pipefail
cd "$(dirname "$0")/.."

files=$(mktemp)
calls_up=$(mktemp)
trap 'rm -f "$files" "$calls_up"' EXIT
find src server tools tests bench -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' -o -name '*.inc' \) >"$files"

# The calls up that a class of a lower folder must make: the class, its .cpp file and the header of the higher folder
# that it includes, both below src/. docs/architecture.md says why each class calls up.
cat >"$calls_up" <<'END'
AppAPIEventHandler api/app_api_event_handler.cpp outgame/title/maintenance_controller.h
AppAPIEventHandler api/app_api_event_handler.cpp outgame/tutorial/tutorial_manager.h
AppMsgPackDataApi api/app_msg_pack_data_api.cpp outgame/title/maintenance_controller.h
RetryManager api/retry_manager.cpp outgame/tutorial/tutorial_manager.h
RetryManager api/retry_manager.cpp outgame/tutorial/tutorial_view_manager.h
PauseManager core/app.cpp outgame/tutorial/tutorial_manager.h
LumoShell core/lumo_shell.cpp outgame/tutorial/tutorial_view_manager.h
EventSceneContentMstEntity data/entity/event/event_scene_content_mst_entity.cpp outgame/quest/quest_transition_logic.h
MenuRestrictionEntity data/entity/quest/menu_restriction_entity.cpp outgame/quest/quest_logic.h
MenuRestrictionEntity data/entity/quest/menu_restriction_entity.cpp outgame/quest/quest_transition_logic.h
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_challenge_cup_logic.h
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_challenge_cup_rule_logic.h
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_limited_arena_logic.h
UnitDetailAssetBundleLoader resource/loader/unit_detail_asset_bundle_loader.cpp battle/avatar/ingame_bridge_logic.h
UnitDetailAssetBundleLoader resource/loader/unit_detail_asset_bundle_loader.cpp battle/unit/ally_unit_controller.h
LoginManager platform/login/login_manager.cpp outgame/title/maintenance_controller.h
PurchasePlayKitProductController platform/purchase/product_controller.cpp outgame/shop/shop_list_controller.h
WebViewController platform/web/web_view_controller.cpp outgame/home/banner_link_logic.h
WebViewController platform/web/web_view_controller.cpp outgame/tutorial/tutorial_manager.h
OverMaxCardPopupView screen/item/over_max_card_popup_view.cpp outgame/card/card_share_variables.h
PopupCardDetailView screen/popup/popup_card_detail_view.cpp outgame/card/popup_card_detail_list_prefab.h
PopupManager screen/popup/popup_manager.cpp outgame/mission/mission_popup_view.h
PopupManager screen/popup/popup_manager.cpp outgame/title/ban_popup_prefab.h
PopupManager screen/popup/popup_manager.cpp outgame/title/popup_maintenance.h
PopupManager screen/popup/popup_manager.cpp outgame/title/update_app_prefab.h
BackButtonManager screen/scene/back_button_manager.cpp outgame/tutorial/tutorial_manager.h
BackButtonManager screen/scene/back_button_manager.cpp outgame/tutorial/tutorial_view_manager.h
BaseController screen/scene/base_controller.cpp outgame/tutorial/tutorial_view_manager.h
SceneChangeAnimationView screen/scene/scene_change_animation_view.cpp outgame/tutorial/tutorial_view_manager.h
SceneLoader screen/scene/scene_loader.cpp outgame/tutorial/tutorial_manager.h
LoserGrowingPopup battle/hud/loser_growing_popup.cpp outgame/quest/quest_transition_logic.h
ArenaBattleManager battle/mode/arena_battle_turns.cpp presentation/creative/pvp_start_controller.h
ArenaBattleManager battle/mode/arena_layouts.cpp presentation/creative/pvp_start_controller.h
BattleAutoLapController battle/mode/battle_auto_lap_controller.cpp outgame/quest/auto_lap/auto_lap_logic.h
QuestBattleTutorialManager battle/mode/tutorial/quest_battle_tutorial_manager.cpp outgame/tutorial/tutorial_manager.h
CardEnhanceBaseEffectController presentation/creative/card_enhance_base_effect_controller.cpp outgame/card/enhance/card_enhance_info_view.h
VersatileGachaController presentation/draw/versatile_gacha_layouts.cpp outgame/sns/screen_shot_controller.h
END

if grep -rnE --include='*.h' --include='*.cpp' --include='*.def' --include='*.inc' \
  '^\s*#\s*include\s*[<"]([^">]*/)?\.\./' src server tools tests bench >&2; then
  echo "These includes climb with ..: name the file from its include folder instead." >&2
  exit 1
fi

grep -rnE --include='*.h' --include='*.cpp' --include='*.def' '^\s*#\s*include\s*[<"]' src |
  awk -v files="$files" -v calls_up="$calls_up" -v docs=docs/architecture.md '
    BEGIN {
      while ((getline path < files) > 0) exists[path] = 1
      split("base engine kits theme core screen api data resource platform battle presentation outgame app", names, " ")
      split("0 1 2 3 4 4 4 4 4 4 5 6 7 8", ranks, " ")
      for (i in names) rank[names[i]] = ranks[i] + 0
      shared = 4
      # The records of the battle, which the server shares, stand with the other records.
      shared_rank["src/battle/data/battle_records.h"] = shared_rank["src/battle/data/battle_records_fwd.h"] = 1
      # Each line of the list: the class, its .cpp file and the header of a higher folder that it includes.
      while ((getline entry < calls_up) > 0) {
        if (entry ~ /^[ \t]*(#|$)/) continue
        split(entry, call, " ")
        listed["src/" call[2] " src/" call[3]] = call[1]
        named[call[1]] = 0
      }
      while ((getline entry < docs) > 0) for (class in named) if (index(entry, "`" class "`")) named[class] = 1
      outside["server"] = outside["tools"] = outside["tests"] = outside["bench"] = 1
      found = 0
    }
    # "a/./b/../c" as "a/c"; an empty result when it climbs out of the checkout.
    function normal(path,    parts, n, i, kept, out) {
      n = split(path, parts, "/")
      kept = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") { if (kept == 0) return ""; kept--; continue }
        stack[++kept] = parts[i]
      }
      out = ""
      for (i = 1; i <= kept; i++) out = out (i > 1 ? "/" : "") stack[i]
      return out
    }
    function resolve(file, name, quoted,    dir, candidate) {
      if (quoted) {
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        candidate = normal(dir "/" name)
        if (candidate in exists) return candidate
      }
      candidate = normal("src/" name)
      if (candidate in exists) return candidate
      candidate = normal(name)
      if (candidate in exists) return candidate
      return ""
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      quoted = text ~ /include[ \t]*"/
      name = text
      sub(/^[^<"]*[<"]/, "", name)
      sub(/[>"].*$/, "", name)
      target = resolve(file, name, quoted)
      if (target == "") next

      split(target, target_parts, "/")
      split(file, own_parts, "/")
      own = own_parts[2]
      header = file ~ /\.(h|def)$/
      if (target_parts[1] in outside) {
        printf "%s:%s: includes %s, which the client must not know of.\n", file, line, target > "/dev/stderr"
        found = 1
        next
      }
      if (target_parts[1] != "src") next
      folder = target_parts[2]
      if (!(own in rank) || !(folder in rank) || own == folder) next
      seen = (target in shared_rank) ? shared : rank[folder]
      if (seen < rank[own] || (seen == shared && rank[own] == shared)) next
      if (!header && rank[own] > rank["theme"]) {
        if ((file " " target) in listed) { used[file " " target] = 1; next }
        printf "%s:%s: includes %s, which is above %s/. Move what it needs down to %s/ or below; %s\n", file, line,
          target, own, own, "a call up that a class must make is listed in scripts/layers.sh and docs/architecture.md." \
          > "/dev/stderr"
        found = 1
        next
      }
      place = header ? "a header" : "its library"
      advice = header && rank[own] > rank["theme"] ? " A call up belongs in a .cpp file, on the list of scripts/layers.sh." : ""
      printf "%s:%s: includes %s, which %s/ must not see from %s.%s\n", file, line, target, own, place, advice > "/dev/stderr"
      found = 1
    }
    END {
      for (pair in listed) {
        if (pair in used) continue
        split(pair, ends, " ")
        printf "%s no longer includes %s: take that call up of %s off the list of scripts/layers.sh.\n", ends[1], ends[2],
          listed[pair] > "/dev/stderr"
        found = 1
      }
      for (class in named) {
        if (named[class]) continue
        printf "scripts/layers.sh lists a call up by %s, which docs/architecture.md does not name.\n", class > "/dev/stderr"
        found = 1
      }
      exit found
    }
  '
