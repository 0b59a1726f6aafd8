// The steps that the banner links share: staying where the player is, entering a screen, reading a link's arguments
// and refusing a locked screen. The router uses them, and so do the links that ask the server before they open.
#pragma once

#include <optional>
#include <string>

#include "api/records/containers.h"
#include "outgame/home/banner_link_logic.h"

namespace Lumo {

struct UserTutorialDataRecord;

namespace BannerLinkSteps {

using Arguments = BannerLinkLogic::Arguments;
using Data = Shared<BaseInitialData>;

enum class Way { Add, FromHome, ClearHistory };

// The end of a link that leads nowhere. An appeal page has no other way out, so there it leads home.
void Stay(const std::string& toast = "");
void StayAfter(const Errors& errors);
Way AppealOrAdd();
// A scene that needs a record opens only with one; without, the player stays where they are.
bool CanEnter(const std::string& scene, const Data& data);
void Enter(const std::string& scene, const Data& data, Way way = Way::Add);

std::string Text(const Arguments& args, const std::string& name);
std::optional<int> Number(const Arguments& args, const std::string& name);
std::optional<bool> Boolean(const Arguments& args, const std::string& name);

// Ends the link when it gives true.
bool RefuseIfLocked(
    int UserTutorialDataRecord::* flag, int questSceneMstId,
    const char* message = "対象のクエストはロック中です。「{0}」をクリアしてクエスト開放の案内を確認しましょう。");

// The links that ask the server whether they can open.
void ToGachaTop(const Arguments& args, const Callback<>& before);
void ToChallengeCup(const Callback<>& before);

}  // namespace BannerLinkSteps
}  // namespace Lumo
