// The steps that lose an answer for good, and the check that each call changed only what its endpoint's row says.
//
// "kill at dialog" kills the client as it shows a network error's dialog; "kill at answer PATH" kills it at the frame
// after the answer to a call to PATH was taken, before anything that the answer leads to a moment later; "leave at
// request PATH [N]" gives up the file being played once the server has had N requests to PATH, for a way on that the
// file's landmark may never see; "stall fetch again of PATH" stalls, after the next kill, the first of each fetch that
// settles PATH left unfinished, and "fault fetch again of PATH" fails it in any way, after the kill or after the call's
// retry. "expect declared changes" holds each call so far against its row (api/records/api_endpoint.h): each of the
// server's documents of the player that the call changed belongs to a group that the row names. "expect calls settled"
// holds once no call of the game's is on its way or waits on the dialog that offers to send it again.
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/records/every_endpoint.h"
#include "api/retry_manager.h"
#include "api/transport/vosk_api.h"
#include "api/transport/vosk_api_event_manager.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/net/network.h"
#include "tools/drive/client.h"
#include "tools/drive/endpoint_rows.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

using enum RivalData;

// It holds for the clients after a restart too, until one is killed so.
const Step<Supervisor> kKillAtDialog("kill at dialog",
                                     "kills the client as it shows a network error's dialog; after restarts too",
                                     [](Supervisor& supervisor, Arguments&) {
                                       supervisor.clientSetup.killAtDialog = true;
                                       if (supervisor.HasClient()) supervisor.Ask("kill running client at dialog");
                                     });

const Step<Client> kKillRunningAtDialog("kill running client at dialog",
                                        "as `kill at dialog`, for the running client only",
                                        [](Client& client, Arguments&) { client.killsAtDialog = true; });

// For a call that leaves an unfinished mark (api/recovery/error_api_sync_logic.cpp), as one that spends stones does.
const Step<Client> kKillAtAnswer(
    "kill at answer", "PATH: kills the running client at the frame after a call to PATH had its answer taken",
    [](Client& client, Arguments& arguments) { client.killsAtAnswerOf = arguments.Word(); });

const Step<Supervisor> kLeaveAtRequest("leave at request",
                                       "PATH [N]: once the server has had N requests to PATH, leaves every included "
                                       "file and goes on at the journey's next line",
                                       [](Supervisor& supervisor, Arguments& arguments) {
                                         Supervisor::RequestCount trigger{.path = arguments.Word()};
                                         if (!arguments.AtEnd()) trigger.count = arguments.Integer();
                                         supervisor.leaveAtRequest = trigger;
                                       });

// A play ends once what its screens asked for has come, or its failure has been answered: a read that the server keeps
// what it made for (a stage list's missions, a support list) has made it only once its retry has gone through. The
// failure says what the calls wait on, so that a road's end can answer it: the retry dialog's リトライ sends them
// again, the OK of the network error's dialog gives them up and starts the game again.
const Step<Client> kExpectCallsSettled(
    "expect calls settled", "no call of the game's is on its way, nor waits on a network error's dialog",
    [](Client&, Arguments&) {
      if (const int count = net::TransfersInFlight(); count > 0)
        throw Failure(Format("{0} call(s) still on their way, as a stalled one is until its time runs out", count));
      const std::vector<ApiCall>& queued = VoskAPIErrorQueue::Instance()->Calls();
      const std::string button = RetryManager::Instance()->ShownDialogButton();
      if (queued.empty() && button.empty()) return;
      // A call by its path, as the server logs it.
      const auto path = [](const ApiCall& call) {
        const size_t origin = call->Url.find("://");
        const size_t path = origin == std::string::npos ? 0 : call->Url.find('/', origin + 3);
        return path == std::string::npos ? call->Url : call->Url.substr(path);
      };
      const std::string calls = queued.empty() ? "No call" : str::Join(seq::Select(queued, path), ", ");
      if (button.empty()) throw Failure(calls + " waits on a network error's dialog, not shown yet");
      if (button == "OK") throw Failure(calls + " waits on the network error's dialog, whose OK starts the game again");
      throw Failure(Format("{0} waits on the dialog whose {1} sends it again", calls, button));
    });

// The call that fetches each group that the client keeps again, after a call that was left unfinished.
const std::map<RivalData, const char*>& FetchOfGroup() {
  static const std::map<RivalData, const char*> fetches = {
      {Item, Endpoints::ItemData.path},
      {QuestProgress, Endpoints::QuestProgressData.path},
      {QuestOpen, Endpoints::QuestOpenData.path},
      {QuestLimit, Endpoints::GetQuestUserLimitData.path},
      {Music, Endpoints::MusicData.path},
      {Pictorial, Endpoints::PictorialData.path},
      {Login, Endpoints::GetLoginBonusDataList.path},
      {Deck, Endpoints::DeckData.path},
  };
  return fetches;
}

// The paths of the fetches that settle an unfinished call to `path`: one for each group that its row names and the
// client keeps, but the player's record and cards, which the start asks for before it settles anything: a fault on
// the first of those after the call would meet the start's own.
std::vector<std::string> FetchesAgainOf(const std::string& path) {
  std::vector<std::string> fetches;
  for (const RivalData group : DeclaredChanges(path)) {
    if (const auto fetch = FetchOfGroup().find(group); fetch != FetchOfGroup().end())
      fetches.emplace_back(fetch->second);
  }
  return fetches;
}

const Step<Supervisor> kStallFetchAgain(
    "stall fetch again of",
    "PATH: after the next kill, the first request of each fetch that settles an unfinished call to PATH stalls",
    [](Supervisor& supervisor, Arguments& arguments) {
      for (std::string& fetch : FetchesAgainOf(arguments.Word()))
        supervisor.faultsAfterKill.push_back({.kind = Server::Fault::Kind::Stall, .path = std::move(fetch)});
    });

// "fault fetch again of PATH [after N] KIND ...": the first request of each fetch that settles PATH meets the fault,
// after the next kill, or once the server has had N requests to PATH: after its retry, where a fault on the retry
// leaves the call unfinished in the run.
const Step<Supervisor> kFaultFetchAgain("fault fetch again of",
                                        "PATH [after N] KIND ...: as `stall fetch again of`, with that fault",
                                        [](Supervisor& supervisor, Arguments& arguments) {
                                          const std::string path = arguments.Word();
                                          std::optional<int> after;
                                          if (arguments.Take("after")) after = arguments.Integer();
                                          const Server::Fault fault = ReadFault("", arguments);
                                          for (std::string& fetch : FetchesAgainOf(path)) {
                                            Server::Fault each = fault;
                                            each.path = std::move(fetch);
                                            if (after) {
                                              supervisor.faultsAtRequest.emplace_back(
                                                  Supervisor::RequestCount{.path = path, .count = *after}, each);
                                            } else {
                                              supervisor.faultsAfterKill.push_back(each);
                                            }
                                          }
                                        });

// The groups that hold each of the server's documents of a player, by the document's name: the group whose fetch
// brings it to the client, or whose screens fetch it as they open. A call that changed the document declares one of
// them. A document that no group holds fails the check, so that none is forgotten.
const std::map<std::string_view, RivalDataList>& GroupsOfDocument() {
  static const std::map<std::string_view, RivalDataList> groups = {
      {"ItemDataRecord[]", {Item}},
      {"ItemTotalDataRecord[]", {Item}},
      // The shop's counts of what was bought show with the belongings.
      {"ShopDataRecord[]", {Item}},
      // Stones: the client fetches their balance whenever an answer says that it changed, and at each start.
      {"StoneEntry[]", {Item, User}},
      // The passes, whose day's stones the login bonus gives: the store's list of passes is asked for as it is shown.
      {"StorePass[]", {Item, User}},
      {"UserDataRecord", {User}},
      {"UserTutorialDataRecord", {User}},
      {"TutorialDataRecord", {User}},
      {"UserIconDataRecord[]", {User}},
      {"UserSymbolDataRecord[]", {User}},
      {"UserFormationDataRecord[]", {User}},
      {"UserVoiceDataRecord[]", {User}},
      {"VoiceRoomCharacterDataRecord[]", {User}},
      {"CharacterDressDataRecord[]", {User}},
      {"ProfileSwitches", {User}},
      {"Shopper", {User}},
      {"Migration", {User}},
      {"CardDataRecord[]", {Card}},
      {"CardSpecialAbilityDataRecord[]", {Card}},
      {"CardSpecialAbilityOpenDataRecord[]", {Card}},
      {"ReserveCardRecord[]", {Card}},
      {"CardProtectionSettings", {Card, User}},
      {"PictorialDataRecord[]", {Pictorial}},
      {"PictorialExpertDataRecord[]", {Pictorial}},
      {"PictorialRareBreakDataRecord[]", {Pictorial}},
      {"MusicDataRecord[]", {Music}},
      {"QuestProgressDataRecord[]", {QuestProgress}},
      // The battle under way, which its start's answer carries with the points that it cost.
      {"QuestBattle[]", {QuestProgress, User}},
      {"QuestOpenDataRecord[]", {QuestOpen}},
      {"QuestLimitUserDataRecord[]", {QuestLimit}},
      {"LoginBonusDataRecord[]", {Login}},
      // The parties: the arenas', the cup's and the labyrinth's screens fetch theirs as they open; the raid's keeps
      // what its saves answered.
      {"DeckDataRecord[]", {Deck, Arena, Cup, LimitedArena, Labyrinth}},
      {"DeckCardDataRecord[]", {Deck, Arena, Cup, LimitedArena, Labyrinth}},
      {"DeckUnitDataRecord[]", {Deck, Arena, Cup, LimitedArena, Labyrinth}},
      {"ExUserDeckDataRecord[]", {Deck, Arena, Cup, LimitedArena}},
      {"PvpDataRecord[]", {Arena}},
      {"PvpProgress", {Arena}},
      {"PvpBattleDataRecord[]", {Arena}},
      {"PvpTermStanding[]", {Arena}},
      {"ChallengeCupUserDataRecord", {Cup}},
      {"ChallengeCupUserSeasonDataRecord[]", {Cup}},
      {"ChallengeCupBattleData[]", {Cup}},
      {"CupRewardReceipt[]", {Cup}},
      {"CupListing[]", {Cup}},
      {"LimitedArenaUserSeasonDataRecord[]", {LimitedArena}},
      {"LimitedArenaStanding[]", {LimitedArena}},
      {"LimitedArenaBattleDataRecord[]", {LimitedArena}},
      {"RaidUserChallengeDataRecord[]", {Raid}},
      {"WorldBossUserDataRecord[]", {Labyrinth}},
      // The labyrinth's treasure boxes, which its screens fetch as they open.
      {"TreasureBoxUserDataRecord[]", {Labyrinth}},
      {"WorldBossSupportDeckCardDataRecord[]", {Labyrinth}},
      // The labyrinth's battles, under way and fought. No store of the client's holds them: a battle's id goes with its
      // scene, its finish is kept until the server has taken it, and what a battle leaves for a screen to show (the
      // best score, the day's challenges) is the standing that the labyrinth's top fetches as it opens.
      {"WorldBossBattleDataRecord[]", {Labyrinth}},
      // The helper's points of a battle under way, which its finish gives.
      {"BossBattleHelper[]", {Labyrinth}},
      {"UserMissionDataRecord[]", {Mission}},
      // What a daily or weekly mission counts while its last period's reward waits, shown once that is received.
      {"NextPeriodCount[]", {Mission}},
      {"LocationMissionData[]", {Mission}},
      {"PresentDataRecord[]", {Present}},
      {"Friendship[]", {Friend}},
      {"QuestFriendListDataRecord[]", {Friend}},
      {"GachaUserDataRecord[]", {Gacha}},
      {"DesiredCard[]", {Gacha}},
  };
  return groups;
}

// The groups up to User are those that the client keeps and fetches again after a call left unfinished.
bool IsKept(RivalData group) { return group < Arena; }

// A change is declared by a group that holds the document. Of a call that declares something, a change held only by
// groups that the screens fetch whenever they open (a mission's count, an arena's standing) is shown fresh whatever
// the call declares; a call that declares nothing gets no second try and no repair, so any change of its fails.
bool IsUndeclared(const RivalDataList& holders, const RivalDataList& declared) {
  if (seq::Any(holders, [&](RivalData group) { return seq::Contains(declared, group); })) return false;
  return declared.empty() || seq::Any(holders, IsKept);
}

std::string GroupNames(const RivalDataList& groups) {
  std::string names;
  for (const RivalData group : groups) names += (names.empty() ? "" : ", ") + std::string(RivalDataName(group));
  return names.empty() ? "nothing" : names;
}

void ExpectDeclaredChanges(Supervisor& supervisor, Arguments&) {
  uint32_t playerId = 0;
  ChangePlayer(supervisor, [&](Server::Player& player) { playerId = player.Id(); });
  std::vector<std::string> faults;
  for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
    // The game library's calls, such as the one that makes the account, have no rows.
    if (!HasRow(request.path)) continue;
    const RivalDataList declared = DeclaredChanges(request.path);
    std::set<std::string> undeclared;
    for (const auto& [owner, name] : request.changed) {
      if (owner != playerId || IsBookkeeping(name)) continue;
      const auto holders = GroupsOfDocument().find(name);
      if (holders == GroupsOfDocument().end()) {
        undeclared.insert(name + " (of no group)");
      } else if (IsUndeclared(holders->second, declared)) {
        undeclared.insert(Format("{0} ({1})", name, GroupNames(holders->second)));
      }
    }
    if (undeclared.empty()) continue;
    std::string names;
    for (const std::string& name : undeclared) names += (names.empty() ? "" : ", ") + name;
    faults.push_back(Format("{0} declares {1} and changed {2}", request.path, GroupNames(declared), names));
  }
  if (faults.empty()) return;
  for (const std::string& fault : faults) std::cerr << "  " << fault << '\n';
  throw Failure(Format("{0} calls changed what their rows do not declare", faults.size()));
}

const Step<Supervisor> kExpectDeclaredChanges(
    "expect declared changes", "each call so far changed only the server's documents that its endpoint's row declares",
    ExpectDeclaredChanges);

// "reading requests": the calls so far whose rows say that they change nothing, each as "read PATH"; "refetched
// requests": those that change something and are settled by fetches that the client keeps, as "refetched PATH".
const Step<Supervisor> kReadingRequests("reading requests",
                                        "prints the requests whose endpoints change nothing, as `read PATH`",
                                        [](Supervisor& supervisor, Arguments&) {
                                          for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
                                            if (HasRow(request.path) && !ChangingPaths().contains(request.path))
                                              std::cout << "read " << request.path << '\n';
                                          }
                                          std::cout.flush();
                                        });

const Step<Supervisor> kRefetchedRequests(
    "refetched requests", "prints the requests that change the player and that fetches settle, as `refetched PATH`",
    [](Supervisor& supervisor, Arguments&) {
      for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
        if (!FetchesAgainOf(request.path).empty()) std::cout << "refetched " << request.path << '\n';
      }
      std::cout.flush();
    });

// "changed documents": each call so far that changed the server's documents, with their owners and names.
const Step<Supervisor> kChangedDocuments(
    "changed documents", "prints each call that changed the server's documents, with their owners and names",
    [](Supervisor& supervisor, Arguments&) {
      for (const Server::LoggedRequest& request : supervisor.Server().Requests()) {
        if (request.changed.empty()) continue;
        std::cout << request.path;
        for (const auto& [owner, name] : request.changed) std::cout << ' ' << owner << ':' << name;
        std::cout << std::endl;
      }
    });

}  // namespace
}  // namespace Lumo::Drive
