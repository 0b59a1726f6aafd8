/*
 * Turns a link into a scene change. GetBannerPath splits the link into scheme, path and arguments,
 * and ScenesCategorization picks the handler for the path. A handler reads its arguments, refuses
 * what is locked or closed, runs the caller's callback and ends in Enter, in a popup or in Stay.
 * IsHomeAppeal is shared state: it is set at the start of each link and decides later whether the
 * new scene gets Home as its way back.
 */
#include "outgame/home/banner_link_logic.h"

#include "outgame/home/banner_link_steps.h"

#include "api/app_api_event_handler.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/constants/ui_messages.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/scene/catalogue.h"
#include "kits/web_view/url.h"
#include "outgame/event/event_menu_transition_data.h"
#include "outgame/home/home_appeal_controllers.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/radio/radio_transition_data.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/external_browser.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace BannerLinkSteps {

// The toast comes first, so it is requested even when the scene is about to change. Only the image
// appeal scene is left for Home; on any other scene the player stays.
void Stay(const std::string& toast) {
  if (!toast.empty()) AlertMessageManager::Instance()->Show(toast);
  if (Scenes::ActiveName() == HomeImageAppealController::kScene)
    SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
}

void StayAfter(const Errors& errors) {
  AppAPIEventHandler::ShowErrorMessageByAlertManager(errors);
  Stay();
}

Way AppealOrAdd() { return BannerLinkLogic::IsHomeAppeal ? Way::FromHome : Way::Add; }

// A link to a screen that the catalogue lacks answers as a tap on a button that leads there; one that the screen must
// be handed a record for, which a link brings none of, is refused quietly.
bool CanEnter(const std::string& scene, const Data& data) {
  const Catalogue& catalogue = Catalogue::Get();
  if (!catalogue.HasScene(scene)) {
    SceneLoader::ShowMissing(scene);
    return false;
  }
  // A record is enough on its own; the catalogue's permission matters only when there is none.
  if (data || catalogue.OpensFromLinks(scene)) return true;
  Debug::LogWarning("リンクから開けない画面です : " + scene);
  return false;
}

// A link to the scene already showing ends in Stay, without an animation or a reload. The scene
// change waits in the callback for SceneCloseAnim, which is why everything it needs is copied into
// it.
void Enter(const std::string& scene, const Data& data, Way way) {
  if (scene == Scenes::ActiveName() || !CanEnter(scene, data)) return Stay();
  BaseController::Instance()->SceneCloseAnim(Unowned([scene, data, way] {
    const Ref<SceneLoader> loader = SceneLoader::Instance();
    if (way == Way::Add) return loader->StartAddScene(scene, data);
    if (way == Way::ClearHistory) return loader->StartChangeSceneClearHistory(scene, data);
    // Reached only for FromHome. Home is registered as the scene behind the new one before the
    // change starts, so that going back leads there and not to the appeal.
    loader->AddBackScene(SceneName::Home, scene, nullptr);
    loader->StartChangeScene(scene, data);
  }));
}

// A missing argument and an empty one look the same to callers.
std::string Text(const Arguments& args, const std::string& name) { return args.contains(name) ? args.at(name) : ""; }

std::optional<int> Number(const Arguments& args, const std::string& name) { return str::TryParseInt(Text(args, name)); }

// Spaces around the word and its case do not matter, so \" True\" gives true. Other text, such as
// \"1\" or a missing argument, gives no value, which callers can tell from false.
std::optional<bool> Boolean(const Arguments& args, const std::string& name) {
  const std::string text = str::ToLower(str::Trim(Text(args, name)));
  return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// A missing flag record counts as locked. The stage serves only to put its name into the message,
// and an unknown stage leaves that name empty.
bool RefuseIfLocked(int UserTutorialDataRecord::* flag, int questSceneMstId, const char* message) {
  const auto flags = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  if (flags && (*flags).*flag != CommonConst::USER_TUTORIAL_CLOSE) return false;
  const auto stage = QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(questSceneMstId);
  Stay(Localize(message, stage ? stage->name : ""));
  return true;
}

}  // namespace BannerLinkSteps

namespace {

using namespace BannerLinkSteps;

// Ends the link when it gives true.
bool RefuseIfNotOpen(std::optional<int> questMstId) {
  // An absent id and 0 both skip the lookup. Without a quest the link ends with no toast, while a
  // known but closed quest is named in one. A false result therefore proves that the id holds a
  // value, which callers rely on when they dereference it.
  const auto quest =
      questMstId.value_or(0) != 0 ? QuestMstModelRepository::Instance()->GetByMstId(*questMstId) : nullptr;
  if (quest && QuestMasterEntity(quest).IsOpen()) return false;
  Stay(quest ? Localize("「{0}」は開催されていません。", quest->name) : "");
  return true;
}

bool RefuseBeforeFirstStages() {
  return RefuseIfLocked(&UserTutorialDataRecord::questClear1_3, QuestCommonConst::STEP_TUTORIAL_SCENE_ID);
}

// Record is the transition type that the target scene expects; the result is handed on as its base
// type, which Enter takes.
template <class Record>
Data QuestData(int questType, bool isRemine, int questMstId) {
  const auto data = MakeShared<Record>();
  data->QuestType = questType;
  data->IsRemine = isRemine;
  data->QuestMstId = questMstId;
  return data;
}

void ToQuestChapterList(const Arguments& args, const Callback<>& before) {
  const auto questType = Number(args, "questType");
  const auto isRemine = Boolean(args, "isRemine");
  const auto questMstId = Number(args, "questMstId");
  // Type and remine flag are required, the quest id is not.
  if (!questType || !isRemine) return Stay();
  // Main quests skip both locks. For other types the first refusal ends the link, so the player
  // gets one message at most.
  if (*questType != QuestTransitionData::TYPE_MAIN &&
      (RefuseBeforeFirstStages() ||
       RefuseIfLocked(&UserTutorialDataRecord::questClear3_20, QuestCommonConst::QV_QUEST_UNLOCK_ID)))
    return;
  before();
  // Tested only when the link gives an id. Without one the record carries 0, whereas an explicit 0
  // finds no quest and ends the link.
  if (questMstId && RefuseIfNotOpen(questMstId)) return;
  Enter(SceneName::QuestChapterList,
        QuestData<QuestChapterTransitionData>(*questType, *isRemine, questMstId.value_or(0)), AppealOrAdd());
}

void ToEventQuestTop(const Arguments& args, const Callback<>& before) {
  const auto questMstId = Number(args, "questMstId");
  // The lock is tested before the quest, so a locked player is told about the lock even if the
  // quest has also closed.
  if (RefuseBeforeFirstStages() || RefuseIfNotOpen(questMstId)) return;
  before();
  Enter(SceneName::QuestChapterList,
        QuestData<QuestChapterTransitionData>(QuestTransitionData::TYPE_EVENT, false, *questMstId));
}

void ToQuestSceneList(const Arguments& args, const Callback<>& before) {
  const auto questMstId = Number(args, "questMstId");
  if (RefuseBeforeFirstStages() || RefuseIfNotOpen(questMstId)) return;
  const auto questType = Number(args, "questType");
  const auto isRemine = Boolean(args, "isRemine");
  if (!questType || !isRemine) return Stay();
  before();
  Enter(SceneName::QuestSceneList, QuestData<QuestSceneTransitionData>(*questType, *isRemine, *questMstId),
        AppealOrAdd());
}

void ToInformation(const Arguments& args, const Callback<>& before) {
  const std::string url = BannerLinkLogic::InformationUrl(Text(args, "postName"));
  if (url.empty()) return Stay();
  before();
  // The screen stays underneath the popup. Closing the page runs Stay, which brings a player who
  // came from the image appeal home.
  PopupManager::Instance()->OpenWebViewPopup(
      url, [] { BannerLinkLogic::OnOpenHomeInfoPopup(); },
      [] {
        BannerLinkLogic::OnCloseHomeInfoPopup();
        Stay();
      });
}

void ToMission(const Arguments& args, const Callback<>& before) {
  before();
  Enter(SceneName::MissionTop, BannerLinkLogic::ParseMissionParameter(args));
}

void ToRadioSceneList(const Arguments& args, const Callback<>& before) {
  const auto programme = Number(args, "radioMovieMstId");
  if (!programme) return Stay();
  before();
  const auto data = MakeShared<RadioTransitionData>();
  data->RadioMstId = *programme;
  Enter(SceneName::RadioSceneList, data, AppealOrAdd());
}

void ToEventMenu(const Arguments& args, const Callback<>& before) {
  before();
  const auto data = BannerLinkLogic::ParseEventMenuParameter(args);
  // The parsed record always exists, with id 0 when the link gives no usable one, so the event's
  // own validity decides whether the link goes on.
  const EventSceneMstEntity event(EventSceneMstModelRepository::Instance()->GetByMstId(data->EventSceneMstId));
  if (!event.IsValid || !event.IsOpen()) return Stay("このイベントは終了いたしました");
  Enter(SceneName::EventMenu, data);
}

void ToRaid(const Callback<>& before) {
  // The stage id 0 does not matter here, because this message has no place for a stage name.
  if (RefuseIfLocked(&UserTutorialDataRecord::gearCardLimitBreak, 0,
                     "キャラクターを1回リミットブレイクすることで開放されます。"))
    return;
  before();
  if (!CanEnter(SceneName::RaidTop, nullptr)) return Stay();
  SceneLoader::Instance()->StartAddScene(SceneName::RaidTop, MakeShared<BaseInitialData>());
}

// Only Home receives the caller's data, and it clears the history. Other scenes get none, so the
// catalogue has to allow them to open from links.
void ToSceneByName(const std::string& path, const Callback<>& before, const Data& data) {
  before();
  if (path == SceneName::Home) return Enter(path, data, Way::ClearHistory);
  Enter(path, nullptr, AppealOrAdd());
}

// Splits before unescaping, so an escaped \"&\" or \"=\" inside a value survives. For
// \"a=1&b&a=2\" the piece without \"=\" is dropped and the later value wins, leaving a as 2.
Arguments ParseQuery(const std::string& query) {
  Arguments args;
  for (const std::string& piece : str::Split(query, "&")) {
    const std::vector<std::string> parts = str::Split(piece, "=");
    if (parts.size() >= 2) args[parts[0]] = web_view::Unescape(parts[1]);
  }
  return args;
}

}  // namespace

void BannerLinkLogic::GetBannerPath(const std::string& link, bool isHomeAppeal, Data baseInitialData) {
  // Set before any handler runs, since Stay, Enter and the gacha check are reached after this and
  // the way into a scene depends on it.
  IsHomeAppeal = isHomeAppeal;
  const std::vector<std::string> parts = str::Split(link, "://");
  const std::string& scheme = parts.front();
  if (scheme == BannerUrlSpiltName::BANNER_URL_HTTP || scheme == BannerUrlSpiltName::BANNER_URL_HTTPS)
    OpenExternalBrowser(link);
  // Web links end here too: the browser has been asked to open above, and the game itself stays
  // where it is.
  if (scheme != BannerUrlSpiltName::BANNER_URL_TRANSITION) return Stay();
  if (parts.size() < 2) Debug::LogError("遷移できません : " + link);

  const std::vector<std::string> pieces = str::Split(str::Join({parts.begin() + 1, parts.end()}, ""), "?");
  const std::string path = pieces[0].substr(0, pieces[0].find_last_not_of('/') + 1);
  ScenesCategorization(path, pieces.size() > 1 ? ParseQuery(pieces[1]) : Arguments(), nullptr,
                       std::move(baseInitialData));
}

void BannerLinkLogic::ScenesCategorization(const std::string& path, const Arguments& args, Callback<> beforeTransition,
                                           Data baseInitialData) {
  static const std::map<std::string, void (*)(const Arguments&, const Callback<>&)> routes = {
      {"QuestChapterList", &ToQuestChapterList},
      {"EventQuestTop", &ToEventQuestTop},
      {"QuestSceneList", &ToQuestSceneList},
      {"Information", &ToInformation},
      {"GachaTop", &ToGachaTop},
      {"Mission", &ToMission},
      {"RadioSceneList", &ToRadioSceneList},
      {"EventMenu", &ToEventMenu}};
  if (path.empty()) return Stay();
  // Arguments decide the branch: the table is consulted only when there are some, while RaidTop
  // and ChallengeCupTop get their own checks only without any. Other paths are taken as scene
  // names.
  if (!args.empty())
    return routes.contains(path) ? routes.at(path)(args, beforeTransition)
                                 : ToSceneByName(path, beforeTransition, nullptr);
  if (path == "RaidTop") return ToRaid(beforeTransition);
  if (path == "ChallengeCupTop") return ToChallengeCup(beforeTransition);
  ToSceneByName(path, beforeTransition, baseInitialData);
}

Shared<MissionTransitionData> BannerLinkLogic::ParseMissionParameter(const Arguments& args) {
  constexpr int kDefault = 3;
  const auto category = Number(args, "category");
  const auto type = Number(args, "type");
  if (!category) Debug::LogError("Mission遷移指定のパラメータに category の指定がありません");
  if (category && !type) Debug::LogError("Mission遷移指定のパラメータに type の指定がありません");
  const auto data = MakeShared<MissionTransitionData>();
  // The two values count only as a pair. A link with category 2 and no type opens with 3 and 3,
  // not with 2 and 3.
  data->Category = category && type ? *category : kDefault;
  data->LimitedType = category && type ? *type : kDefault;
  return data;
}

Shared<EventMenuTransitionData> BannerLinkLogic::ParseEventMenuParameter(const Arguments& args) {
  if (!args.contains("eventId")) Debug::LogError("EventMenu遷移指定のパラメータに eventId の指定がありません");
  const auto data = MakeShared<EventMenuTransitionData>();
  // Text that is not a number also gives 0, but only a missing argument is logged.
  data->EventSceneMstId = Number(args, "eventId").value_or(0);
  return data;
}

std::string BannerLinkLogic::InformationUrl(const std::string& postName) {
  if (str::Trim(postName).empty()) return CommonConst::WebViewUrls::Information();
  const std::vector<std::string> segments = str::Split(postName, "/");
  // Only a segment that is exactly \"..\" is refused, so \"a..b\" passes. The empty result makes
  // ToInformation end the link.
  if (seq::Contains(segments, "..")) return "";
  // Each segment is escaped by itself, which keeps the slashes between them as separators.
  return CommonConst::WebViewUrls::InformationBase() + str::Join(seq::Select(segments, &web_view::Escape), "/") +
         "/?from=ingame";
}

}  // namespace Lumo
