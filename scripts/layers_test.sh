#!/usr/bin/env bash
# Plants each fault that scripts/layers.sh must refuse in a copy of the checkout, one at a time, and fails unless the
# check fails on it with a message that names the place. The clean copy must pass.
#   scripts/layers_test.sh [FOLDER]   the folder to copy into, by default a new one that is removed after
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

work=${1:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
rm -rf "${work:?}/clean"
mkdir -p "$work/clean"
cp -r src server tools tests bench docs scripts "$work/clean/"

failures=0
# plant NAME EXPECTED SCRIPT: runs SCRIPT in a fresh copy; the check must fail with a line that holds EXPECTED.
plant() {
  local name=$1 expected=$2 script=$3 copy="$work/$1" report
  rm -rf "$copy"
  cp -r "$work/clean" "$copy"
  (cd "$copy" && eval "$script")
  if report=$("$copy/scripts/layers.sh" 2>&1); then
    echo "layers.sh let $name through." >&2
    failures=$((failures + 1))
  elif ! grep -qF -- "$expected" <<<"$report"; then
    printf 'layers.sh refused %s without saying "%s":\n%s\n' "$name" "$expected" "$report" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$copy"
}

scripts/layers.sh "$work/clean" || fail "layers.sh fails on the clean checkout."

# A lower folder's header and .cpp file that reach the outgame in each spelling.
plant climbing 'src/api/server_time_utility.h:3: includes ./../outgame/home/banner_link_logic.h, which climbs' \
  "sed -i '3i #include \"./../outgame/home/banner_link_logic.h\"' src/api/server_time_utility.h"
plant header_upward 'src/api/server_time_utility.h:3: includes src/outgame/home/banner_link_logic.h, which api/ must not see from a header' \
  "sed -i '3i #include \"outgame/home/banner_link_logic.h\"' src/api/server_time_utility.h"
for extension in def inc inl hpp ipp; do
  plant "bridge_$extension" "src/api/bridge.$extension:1: includes src/outgame/home/banner_link_logic.h, which api/ must not see from a header" \
    "echo '#include <outgame/home/banner_link_logic.h>' >src/api/bridge.$extension"
done
plant no_extension 'src/api/bridge:1: includes src/outgame/home/banner_link_logic.h' \
  "echo '#include \"outgame/home/banner_link_logic.h\"' >src/api/bridge"
plant macro_include 'src/api/server_time_utility.cpp:3: includes what a macro names' \
  "sed -i '1a #define LUMO_BRIDGE \"outgame/home/banner_link_logic.h\"\n#include LUMO_BRIDGE' src/api/server_time_utility.cpp"
plant macro_spelled_apart 'src/api/server_time_utility.cpp:3: includes what a macro names' \
  "sed -i '1a #define LUMO_BRIDGE <outgame/home/banner_link_logic.h>\n/* the bridge */ %: include_next \\\\\nLUMO_BRIDGE' src/api/server_time_utility.cpp"
plant hidden_by_a_string 'src/api/server_time_utility.cpp:3: includes src/outgame/home/banner_link_logic.h, which is above api/' \
  "sed -i '1a const char* kOpening = \"/*\";\n#include \"outgame/home/banner_link_logic.h\"\n// */' src/api/server_time_utility.cpp"
plant hidden_by_a_line_comment 'src/api/server_time_utility.cpp:3: includes src/outgame/home/banner_link_logic.h, which is above api/' \
  "sed -i '1a // /* opens no comment\n#include \"outgame/home/banner_link_logic.h\"\n// */' src/api/server_time_utility.cpp"
plant data_included 'src/api/server_time_utility.cpp:2: includes tests/journeys/arena_challenge.journey, which is no C++ file' \
  "sed -i '1a #include \"tests/journeys/arena_challenge.journey\"' src/api/server_time_utility.cpp"

# The list of calls up and the docs' table.
plant unlisted_call_up 'src/api/server_time_utility.cpp:2: includes src/outgame/home/banner_link_logic.h, which is above api/' \
  "sed -i '1a #include \"outgame/home/banner_link_logic.h\"' src/api/server_time_utility.cpp"
plant listed_gone 'src/core/lumo_shell.cpp no longer includes src/outgame/tutorial/tutorial_view_manager.h' \
  "sed -i '/outgame\/tutorial\/tutorial_view_manager.h/d' src/core/lumo_shell.cpp"
plant unlisted_class 'src/core/app.cpp:102: names TutorialViewManager, a class of outgame/ that no call up of PauseManager lists' \
  "sed -i '100a // TutorialViewManager is reached through tutorial_manager.h\nstatic auto overlay = &TutorialViewManager::Instance;' src/core/app.cpp"
plant docs_unnamed 'the call up of VoskAPI to BannerLinkLogic has no row of docs/architecture.md' \
  "sed -i 's|^END\$|VoskAPI api/transport/vosk_api.cpp outgame/home/banner_link_logic.h BannerLinkLogic\nEND|' scripts/layers.sh
   sed -i '1a #include \"outgame/home/banner_link_logic.h\"' src/api/transport/vosk_api.cpp"
plant docs_left_behind 'the table says that VersatileGachaController calls up ScreenShotController, which scripts/layers.sh does not list' \
  "sed -i '/^VersatileGachaController /d' scripts/layers.sh
   sed -i '/outgame\/sns\/screen_shot_controller.h/d; s/Menu::Sns::ScreenShotController/ScreenShotStandIn/g' src/presentation/draw/versatile_gacha_layouts.cpp"
plant docs_row_short 'the call up of LumoShell to TutorialViewManager has no row of docs/architecture.md' \
  "sed -i 's/^| \`LumoShell\`, /| /' docs/architecture.md"

# The server's wall: what the compiler's include folders would not stop.
plant server_folder_link 'server/client: is a link' "ln -s ../src server/client"
plant server_file_link 'server/frame/client.h: is a link' "ln -s ../../src/outgame/home/banner_link_logic.h server/frame/client.h"
plant server_macro_climb 'server/frame/endpoint.cpp:3: includes what a macro names' \
  "sed -i '1a #include LUMO_CLIENT' server/frame/endpoint.cpp; sed -i '1a #define LUMO_CLIENT \"../../src/outgame/home/banner_link_logic.h\"' server/frame/endpoint.cpp"
plant server_inl_climb 'server/frame/client.inl:1: includes ../../src/outgame/home/banner_link_logic.h, which climbs' \
  "echo '#include \"../../src/outgame/home/banner_link_logic.h\"' >server/frame/client.inl"
plant tests_link 'tests/journeys/parts/parts: is a link' "ln -s ../parts tests/journeys/parts/parts"

[ "$failures" = 0 ] || fail "$failures plants were not refused as they should be."
echo "layers.sh refuses every plant."
