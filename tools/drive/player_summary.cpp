#include "tools/drive/player_summary.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string_view>

#include "base/json_value.h"

namespace Lumo::Drive {
namespace {

// The ids of rows, handed out as the rows are made: "id", and the members whose names end in "DataId" but for these,
// which name a season or an opening that the world defines.
bool IsHandedOutId(std::string_view member) {
  static const std::regex id(R"(\w*DataId(_[0-9]+)?)");
  if (member == "id") return true;
  return member != "pvpDataId" && member != "rewardPvpDataId" && member != "worldBossOpenDataId" &&
         std::regex_match(member.begin(), member.end(), id);
}

bool IsTime(std::string_view member) {
  static const std::regex time(R"(\w*(Time|time|Date|date|At|Day|day))");
  return std::regex_match(member.begin(), member.end(), time);
}

// A member left out for a reason of its own: the number shown as the player's id is handed out with the account; the
// opponent that a search finds depends on the ids handed out before
// it; a device change's code, its password's salt and hash and its token are drawn at random; a labyrinth battle's
// score grows with the time it ran, and the best score with it.
bool IsLeftOut(std::string_view document, std::string_view member) {
  static const std::set<std::string_view> anywhere = {"playerId", "opponentUserId", "code",
                                                      "salt",     "passwordHash",   "token"};
  if (anywhere.contains(member) || IsHandedOutId(member)) return true;
  return (document == "WorldBossBattleDataRecord[]" && member == "score") ||
         (document == "WorldBossUserDataRecord[]" && member == "maxScore");
}

// The battles matched and never fought, or matched and replaced by another: a restart, or a search sent again, makes
// one more of them without anything played.
struct UnfoughtBattles {
  std::string_view document;
  std::set<int> statuses;
};
const UnfoughtBattles kUnfought[] = {
    {"PvpBattleDataRecord[]", {1, 5}},
    {"ChallengeCupBattleData[]", {0, 1, 5}},
    {"LimitedArenaBattleDataRecord[]", {0}},
};

bool IsUnfought(std::string_view document, const Json::Value& row) {
  for (const UnfoughtBattles& battles : kUnfought) {
    if (battles.document == document && row.Contains("status") && row.At("status").IsInteger()) {
      return battles.statuses.contains(row.At("status").Get<int>());
    }
  }
  return false;
}

// Rows that hold nothing played: an empty place of a party, a party with no cards, the units of a party (which hold
// only ids once those are left out), and the cup's records before any battle. The screens' reads make them as they
// first open, so a read called off leaves them unmade, and the next read makes them.
struct EmptyRows {
  std::string_view document;
  std::vector<std::string_view> zeros;  // the members that are 0 in such a row; none: every row
};
const EmptyRows kEmpty[] = {
    {"DeckCardDataRecord[]", {"cardMstId"}},
    {"DeckDataRecord[]", {"cost"}},
    {"DeckUnitDataRecord[]", {}},
    {"ExUserDeckDataRecord[]",
     {"cardMstId_1", "cardMstId_2", "cardMstId_3", "cardMstId_4", "cardMstId_5", "cardMstId_6"}},
    {"ChallengeCupUserDataRecord", {"point", "totalWin", "totalLose"}},
    {"ChallengeCupUserSeasonDataRecord[]", {"point", "win", "lose"}},
};

bool IsEmpty(std::string_view document, const Json::Value& row) {
  for (const EmptyRows& rows : kEmpty) {
    if (rows.document != document) continue;
    return std::ranges::all_of(rows.zeros, [&](std::string_view member) {
      return row.Contains(member) && row.At(member).IsNumber() && row.At(member).Get<double>() == 0;
    });
  }
  return false;
}

// A time is kept only as whether it was set (a present received, a victory had): the server packs it as seconds
// since 1970, and one never set as a time long before.
bool IsSetTime(const Json::Value& value) {
  return value.IsNumber() ? value.Get<double>() > 0 : !value.Get<std::string>().empty();
}

class Summariser {
 public:
  Summariser(std::string_view document, std::string_view json, uint32_t playerId)
      : document(document), playerId(playerId) {
    // The members of every object in the document, as its text names them.
    static const std::regex member(R"re("(\w+)":)re");
    for (auto match = std::cregex_iterator(json.data(), json.data() + json.size(), member);
         match != std::cregex_iterator(); ++match) {
      members.insert((*match)[1].str());
    }
  }

  Json::Value Of(const Json::Value& value) const {
    if (value.IsArray()) {
      std::vector<std::pair<std::string, Json::Value>> rows;
      for (const Json::Value& element : value.Elements()) {
        Json::Value summarised = Of(element);
        rows.emplace_back(summarised.Dump(), std::move(summarised));
      }
      std::ranges::sort(rows, {}, &std::pair<std::string, Json::Value>::first);
      Json::Value sorted = Json::Value::Array();
      for (auto& row : rows) sorted.Push(std::move(row.second));
      return sorted;
    }
    if (!value.IsObject()) return value;
    Json::Value object = Json::Value::Object();
    for (const std::string& name : members) {
      if (!value.Contains(name) || IsLeftOut(document, name)) continue;
      const Json::Value member = value.At(name);
      if (IsTime(name)) {
        object.Set(name, IsSetTime(member) ? "set" : "");
      } else if (IsOwnId(name, member)) {
        object.Set(name, "me");
      } else {
        object.Set(name, Of(member));
      }
    }
    return object;
  }

 private:
  // The player's own id, wherever a row names it: a second account, made by a first login sent again, is the same
  // player.
  bool IsOwnId(std::string_view name, const Json::Value& value) const {
    return (name == "userId" || name.ends_with("UserId")) && value.IsInteger() && value.Get<int64_t>() == playerId;
  }

  std::string_view document;
  uint32_t playerId;
  std::set<std::string> members;
};

}  // namespace

std::string Summary(const std::vector<Document>& documents, uint32_t playerId) {
  std::vector<std::string> lines;
  for (const Document& document : documents) {
    const Summariser summariser(document.name, document.json, playerId);
    const Json::Value value = Json::Value::Parse(document.json);
    const std::string head = document.owner + " " + document.name + " ";
    for (const Json::Value& row : value.IsArray() ? value.Elements() : std::vector{value}) {
      if (!IsUnfought(document.name, row) && !IsEmpty(document.name, row)) {
        lines.push_back(head + summariser.Of(row).Dump());
      }
    }
  }
  std::ranges::sort(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace Lumo::Drive
