#!/usr/bin/env bash
# Fails when a file of src/ includes a folder that its own layer must not see. From the bottom up:
#   base <- engine <- kits <- theme <- the game <- app
# and within the game:
#   core, screen, api, data, resource, platform <- battle <- presentation <- outgame
# The six lower folders of the game are one level: they see one another. The records that the server shares count with
# them, the battle's among them. A header sees its own folder and every folder of a lower rank, and so does every .cpp
# file of base, engine, kits and theme, which are libraries of their own. Every file but a .cpp file counts as a
# header, since only headers are included (.def, .inc, .inl, .hpp alike). A .cpp file of the game includes a higher
# folder only where its class makes a call up that is listed below, and names there only the classes of that folder
# that the list gives it; docs/architecture.md names the same calls up in its table, row for row, and a listed call
# that is gone fails too, so that both stay true. No file of src/ includes server/, tools/, tests/ or bench/.
#
# What it reads: every file below src, server, tools, tests and bench, whatever its name, as C++, but for the
# journeys, their steps, and the shell and Python scripts, which no C++ file may include. A link there fails: the build
# and these checks would read through it to what it names. An include is the directive as the compiler reads it, once
# continued lines are joined and comments taken out (#, %:, include, include_next, import); one that names its file
# through a macro fails, since no check could tell where it leads. Includes that climb with .. fail in every file.
#
# The server's wall is the build's: its targets see only the include folders of base, the records and the endpoint
# declarations and their own (CMakeLists.txt), so that an include of anything else fails to compile, through any number
# of headers. A quoted include is also looked for beside its file, where a name that climbs with .. would reach past
# those folders, and a link would lead anywhere: both fail here, and the server's links are checked by the build.
#
# Each include is resolved to its file as the compiler finds it, so that <outgame/x.h>, "src/outgame/x.h" and
# "../../outgame/x.h" count alike: a quoted name is looked for beside the including file first, then in src/ and in
# the checkout's root, the include folders of the build.
#   scripts/layers.sh [ROOT]   the checkout to check, by default this one
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders=(src server tools tests bench)
files=$(mktemp)
calls_up=$(mktemp)
trap 'rm -f "$files" "$calls_up"' EXIT

links=$(find "${folders[@]}" -type l)
if [ -n "$links" ]; then
  printf '%s: is a link. Put the file or folder itself here: the build and its checks read through a link to what it names.\n' $links >&2
  exit 1
fi
find "${folders[@]}" -type f | sort >"$files"

# The calls up that a class of a lower folder must make: the class, its .cpp file, the header of the higher folder
# that it includes, both below src/, and the classes of that header's folder that the file names. docs/architecture.md
# has a row for each class, naming those classes.
cat >"$calls_up" <<'END'
AppAPIEventHandler api/app_api_event_handler.cpp outgame/title/maintenance_controller.h MaintenanceController
AppAPIEventHandler api/app_api_event_handler.cpp outgame/tutorial/tutorial_manager.h TutorialManager
RetryManager api/retry_manager.cpp outgame/tutorial/tutorial_manager.h TutorialManager
RetryManager api/retry_manager.cpp outgame/tutorial/tutorial_view_manager.h TutorialViewManager
PauseManager core/app.cpp outgame/tutorial/tutorial_manager.h TutorialManager
LumoShell core/lumo_shell.cpp outgame/tutorial/tutorial_view_manager.h TutorialViewManager
EventSceneContentMstEntity data/entity/event/event_scene_content_mst_entity.cpp outgame/quest/quest_transition_logic.h QuestTransitionLogic
MenuRestrictionEntity data/entity/quest/menu_restriction_entity.cpp outgame/quest/quest_logic.h QuestLogic
MenuRestrictionEntity data/entity/quest/menu_restriction_entity.cpp outgame/quest/quest_transition_logic.h QuestTransitionLogic
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_challenge_cup_logic.h PartyChallengeCupLogic
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_challenge_cup_rule_logic.h PartyChallengeCupRuleLogic
SlotDataEntity data/entity/party/slot_data_entity.cpp outgame/party/rules/party_limited_arena_logic.h PartyLimitedArenaLogic
UnitDetailAssetBundleLoader resource/loader/unit_detail_asset_bundle_loader.cpp battle/avatar/ingame_bridge_logic.h IngameBridgeLogic OutgameBattleAvatarController
UnitDetailAssetBundleLoader resource/loader/unit_detail_asset_bundle_loader.cpp battle/unit/ally_unit_controller.h AllyUnitController
LoginManager platform/login/login_manager.cpp outgame/title/maintenance_controller.h MaintenanceController
PurchasePlayKitProductController platform/purchase/product_controller.cpp outgame/shop/shop_list_controller.h ShopListController
WebViewController platform/web/web_view_controller.cpp outgame/home/banner_link_logic.h BannerLinkLogic
WebViewController platform/web/web_view_controller.cpp outgame/tutorial/tutorial_manager.h TutorialManager
OverMaxCardPopupView screen/item/over_max_card_popup_view.cpp outgame/card/card_share_variables.h CardEnhanceShareVariable CardSellShareVariable
PopupCardDetailView screen/popup/popup_card_detail_view.cpp outgame/card/popup_card_detail_list_prefab.h PopupCardDetailListPrefab
PopupManager screen/popup/popup_manager.cpp outgame/mission/mission_popup_view.h MissionPopupView
PopupManager screen/popup/popup_manager.cpp outgame/title/ban_popup_prefab.h BanPopupPrefab
PopupManager screen/popup/popup_manager.cpp outgame/title/popup_maintenance.h PopupMaintenance
PopupManager screen/popup/popup_manager.cpp outgame/title/update_app_prefab.h UpdateAppPrefab
BackButtonManager screen/scene/back_button_manager.cpp outgame/tutorial/tutorial_manager.h TutorialManager
BackButtonManager screen/scene/back_button_manager.cpp outgame/tutorial/tutorial_view_manager.h TutorialViewManager
BaseController screen/scene/base_controller.cpp outgame/tutorial/tutorial_view_manager.h TutorialViewManager
SceneChangeAnimationView screen/scene/scene_change_animation_view.cpp outgame/tutorial/tutorial_view_manager.h TutorialViewManager
SceneLoader screen/scene/scene_loader.cpp outgame/tutorial/tutorial_manager.h TutorialManager
LoserGrowingPopup battle/hud/loser_growing_popup.cpp outgame/quest/quest_transition_logic.h QuestTransitionLogic
ArenaBattleManager battle/mode/arena_battle_turns.cpp presentation/creative/pvp_start_controller.h PvPStartController
ArenaBattleManager battle/mode/arena_layouts.cpp presentation/creative/pvp_start_controller.h PvPStartController
BattleAutoLapController battle/mode/battle_auto_lap_controller.cpp outgame/quest/auto_lap/auto_lap_logic.h AutoLapLogic
QuestBattleTutorialManager battle/mode/tutorial/quest_battle_tutorial_manager.cpp outgame/tutorial/tutorial_manager.h TutorialManager
CardEnhanceBaseEffectController presentation/creative/card_enhance_base_effect_controller.cpp outgame/card/enhance/card_enhance_info_view.h CardEnhanceInMaterialListPrefab
VersatileGachaController presentation/draw/versatile_gacha_layouts.cpp outgame/sns/screen_shot_controller.h ScreenShotController
END

# The line of this script above the list's first line.
list_start=$(grep -n "^cat >\"\$calls_up\" <<'END'\$" "$0" | cut -d: -f1)
awk -v files="$files" -v calls_up="$calls_up" -v docs=docs/architecture.md -v list_start="$list_start" '
  function fault(message) { print message > "/dev/stderr"; found = 1 }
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
  function is_data(path) { return path ~ /\.(journey|steps|sh|py)$/ }
  function is_source(path) { return path ~ /\.(cpp|cc|cxx)$/ }
  # The folder of src/ that a path lies in, or "".
  function folder_of(path,    parts) {
    split(path, parts, "/")
    return parts[1] == "src" ? parts[2] : ""
  }
  # The backticked words of a docs table cell that name a class, not a folder.
  function classes_in(cell, into,    word) {
    while (match(cell, /`[^`]+`/)) {
      word = substr(cell, RSTART + 1, RLENGTH - 2)
      cell = substr(cell, RSTART + RLENGTH)
      if (word ~ /^[A-Za-z_][A-Za-z0-9_]*$/) into[word] = 1
    }
  }

  # The line of a file with its comments taken out and its continued lines joined; sets `at` to the line it starts on.
  # A quoted string or character is passed over whole, and a line comment ends the line, so that neither opens a
  # comment with the /* it holds.
  function next_line(path,    text, more, closing, i, n, c, quote, j) {
    if ((getline text < path) <= 0) return 0
    number++
    at = number
    while (text ~ /\\$/ && (getline more < path) > 0) { number++; text = substr(text, 1, length(text) - 1) more }
    if (!in_comment && !index(text, "/*")) { out = text; return 1 }
    out = ""
    n = length(text)
    for (i = 1; i <= n; ) {
      if (in_comment) {
        closing = index(substr(text, i), "*/")
        if (!closing) break
        i += closing + 1
        in_comment = 0
        out = out " "
        continue
      }
      c = substr(text, i, 2)
      if (c == "//") break
      if (c == "/*") { in_comment = 1; i += 2; continue }
      quote = substr(text, i, 1)
      if (quote == "\"" || quote == "'"'"'") {
        for (j = i + 1; j <= n && substr(text, j, 1) != quote; j++) if (substr(text, j, 1) == "\\") j++
        out = out substr(text, i, j - i + 1)
        i = j + 1
        continue
      }
      out = out quote
      i++
    }
    return 1
  }

  # Notes the classes that a file of src/ defines at the level of its namespace, by folder, and, for a file with a call
  # up, each name that it uses.
  function note_names(path, code,    folder, name, after, words, n, i) {
    folder = folder_of(path)
    if (match(code, /^(class|struct|union|enum|enum[ \t]+class|enum[ \t]+struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
      name = substr(code, RSTART, RLENGTH)
      after = substr(code, RSTART + RLENGTH)
      sub(/^.*[ \t]/, "", name)
      if (after ~ /^[ \t]*(final[ \t]*)?([:{]|$)/) defined[folder, name] = 1
    }
    if (!(path in calls_up_of)) return
    sub(/\/\/.*/, "", code)
    gsub(/"([^"\\]|\\.)*"/, "\"\"", code)
    n = split(code, words, /[^A-Za-z0-9_]+/)
    for (i = 1; i <= n; i++) if (words[i] != "" && !((path, words[i]) in used_at)) used_at[path, words[i]] = at
  }

  function check_include(path, code,    rest, quoted, name, target, target_parts, own, header, place, advice, seen, t) {
    if (code !~ /^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^A-Za-z0-9_]|$)/) return
    rest = code
    sub(/^[ \t]*(#|%:)[ \t]*(include_next|include|import)[ \t]*/, "", rest)
    if (rest !~ /^["<]/) {
      fault(path ":" at ": includes what a macro names: write the file'"'"'s name in quotes or angle brackets, so that the checks see where it leads.")
      return
    }
    quoted = rest ~ /^"/
    name = substr(rest, 2)
    if (quoted) sub(/".*$/, "", name)
    else sub(/>.*$/, "", name)
    if (name ~ /(^|\/)\.\.(\/|$)/) {
      fault(path ":" at ": includes " name ", which climbs with ..: name the file from its include folder instead.")
      return
    }
    target = resolve(path, name, quoted)
    if (target == "") return
    if (is_data(target)) {
      fault(path ":" at ": includes " target ", which is no C++ file: only C++ files are read for their includes.")
      return
    }
    split(target, target_parts, "/")
    own = folder_of(path)
    if (own == "") return
    if (target_parts[1] in outside) {
      fault(path ":" at ": includes " target ", which the client must not know of.")
      return
    }
    if (target_parts[1] != "src") return
    t = target_parts[2]
    if (!(own in rank) || !(t in rank) || own == t) return
    header = !is_source(path)
    seen = (target in shared_rank) ? shared : rank[t]
    if (seen < rank[own] || (seen == shared && rank[own] == shared)) return
    if (!header && rank[own] > rank["theme"]) {
      if ((path " " target) in listed) { used[path " " target] = 1; return }
      fault(path ":" at ": includes " target ", which is above " own "/. Move what it needs down to " own "/ or below; " \
        "a call up that a class must make is listed in scripts/layers.sh and docs/architecture.md.")
      return
    }
    place = header ? "a header" : "its library"
    advice = header && rank[own] > rank["theme"] ? " A call up belongs in a .cpp file, on the list of scripts/layers.sh." : ""
    fault(path ":" at ": includes " target ", which " own "/ must not see from " place "." advice)
  }

  BEGIN {
    found = 0
    split("base engine kits theme core screen api data resource platform battle presentation outgame app", names, " ")
    split("0 1 2 3 4 4 4 4 4 4 5 6 7 8", ranks, " ")
    for (i in names) rank[names[i]] = ranks[i] + 0
    shared = 4
    # The records of the battle, which the server shares, stand with the other records.
    shared_rank["src/battle/data/battle_records.h"] = shared_rank["src/battle/data/battle_records_fwd.h"] = 1
    outside["server"] = outside["tools"] = outside["tests"] = outside["bench"] = 1
    # Each line of the list: the class, its .cpp file, the header of a higher folder that it includes and the classes
    # of that folder that it names.
    entries = 0
    while ((getline entry < calls_up) > 0) {
      entries++
      n = split(entry, call, " ")
      listed["src/" call[2] " src/" call[3]] = call[1]
      calls_up_of["src/" call[2]] = call[1]
      for (i = 4; i <= n; i++) {
        may_name["src/" call[2], call[i]] = 1
        pairs[call[1] " " call[i]] = "scripts/layers.sh:" (list_start + entries)
      }
    }
    # The table of docs/architecture.md: the classes of its first column call up those of its second.
    line = 0
    while ((getline entry < docs) > 0) {
      line++
      if (entry ~ /^\| Class \|/) { table = 1; continue }
      if (table && entry !~ /^\|/) break
      if (!table || entry ~ /^\|---/) continue
      split(entry, cells, "|")
      delete callers
      delete called
      classes_in(cells[2], callers)
      classes_in(cells[3], called)
      for (caller in callers) for (callee in called) documented[caller " " callee] = docs ":" line
    }
    while ((getline path < files) > 0) exists[path] = 1
    close(files)
    while ((getline path < files) > 0) {
      if (is_data(path)) continue
      number = 0
      in_comment = 0
      while (next_line(path)) {
        check_include(path, out)
        if (path ~ /^src\//) note_names(path, out)
      }
      close(path)
    }

    for (pair in listed) {
      if (pair in used) continue
      split(pair, ends, " ")
      fault(ends[1] " no longer includes " ends[2] ": take that call up of " listed[pair] " off the list of scripts/layers.sh.")
    }
    # A class of a higher folder that a file with a call up names is one that its list gives it. The classes of the
    # file'"'"'s own level and below are left out, where a higher folder has one of the same name.
    for (key in used_at) {
      split(key, part, SUBSEP)
      path = part[1]
      name = part[2]
      if ((path, name) in may_name) continue
      own = folder_of(path)
      higher = ""
      for (t in rank) if (rank[t] > rank[own] && rank[t] < rank["app"] && ((t, name) in defined)) higher = t
      if (higher == "") continue
      for (t in rank) if (rank[t] <= rank[own] && ((t, name) in defined)) higher = ""
      if (higher == "") continue
      fault(path ":" used_at[key] ": names " name ", a class of " higher "/ that no call up of " calls_up_of[path] \
        " lists: move what it needs down, or list the call up in scripts/layers.sh and docs/architecture.md.")
    }
    for (pair in pairs) {
      if (pair in documented) continue
      split(pair, ends, " ")
      fault(pairs[pair] ": the call up of " ends[1] " to " ends[2] " has no row of docs/architecture.md that names both: " \
        "add " ends[1] " to the first column of the row of " ends[2] ", or a row of its own.")
    }
    for (pair in documented) {
      if (pair in pairs) continue
      split(pair, ends, " ")
      fault(documented[pair] ": the table says that " ends[1] " calls up " ends[2] ", which scripts/layers.sh does not list: " \
        "take it out of the table, or list the call up.")
    }
    exit found
  }
'
