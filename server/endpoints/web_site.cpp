// The web site: the files that the title screen checks, and the pages under the content's web folder.
#include "api/records/misc_records.h"
#include "api/records/promotion_records.h"
#include "api/records/quest_battle_records.h"
#include "api/records/stock_records.h"
#include "api/records/user_records.h"
#include "base/files.h"
#include "server/frame/endpoint.h"
#include "server/frame/game_data.h"

namespace Lumo::Server {
namespace {

WebResponse GetVersions(Call&) { return {R"({"Android": {"1.0.0": true}})"}; }

WebResponse GetMaintenanceFile(Call& call) {
  return {call.IsUnderMaintenance() ? R"({"status": true})" : R"({"status": false})"};
}

WebResponse GetMaintenancePage(Call& call) {
  return {call.IsUnderMaintenance() ? R"({"isMainteEndless": "1"})" : "{}"};
}

std::string ContentType(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> types = {{".html", "text/html; charset=utf-8"},
                                                           {".css", "text/css"},
                                                           {".json", "application/json"},
                                                           {".png", "image/png"},
                                                           {".svg", "image/svg+xml"}};
  const auto found = types.find(file.extension());
  return found == types.end() ? "application/octet-stream" : found->second;
}

// The value of a query key, also where the page's address put it after a second "?" ("from=ingame?category=etc").
std::string QueryValue(const Call& call, const std::string& key) {
  for (const auto& [name, raw] : call.query) {
    if (name == key) return raw;
    std::string value = raw;  // as it came, when it holds a second "=": the client escapes the second "?"
    for (size_t at = value.find("%3"); at != std::string::npos; at = value.find("%3", at + 1)) {
      if (at + 2 < value.size() && (value[at + 2] == 'F' || value[at + 2] == 'f')) value.replace(at, 3, "?");
    }
    if (const size_t at = value.find("?" + key + "="); at != std::string::npos)
      return value.substr(at + key.size() + 2);
  }
  return "";
}

// A folder's page for the query: "category=etc" is etc.html, an article ("informationId=5") is detail.html.
std::string PageOfQuery(const Call& call) {
  const std::string category = QueryValue(call, "category");
  if (!category.empty() && category.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos)
    return category + ".html";
  if (!QueryValue(call, "informationId").empty() || !QueryValue(call, "infoImportantId").empty()) return "detail.html";
  return "index.html";
}

// "/news" is the file of that name, else news.html, else the folder's page for the query, else news/index.html.
WebResponse GetPage(Call& call) {
  try {
    std::string path = SafeJoin(call.Data().Folder() / "web", call.path);
    if (path.ends_with('/')) path.pop_back();
    for (const std::filesystem::path file :
         {path, path + ".html", path + "/" + PageOfQuery(call), path + "/index.html"}) {
      if (is_regular_file(file)) return {ReadFile(file).value_or(""), ContentType(file)};
    }
    return {"no such page", "text/plain", 404};
  } catch (const std::invalid_argument&) {
    return {"bad path", "text/plain", 400};
  }
}

// Any API path that no family answers: the most general endpoint, which only the server knows.
constexpr ApiEndpoint<VoskEmptyReq, VoskEmptyRes> kUnknownCall{"/api/*"};

// An API path without a handler gets an error that the client shows and survives.
template <class Req, class Res>
Res RefuseUnknownCall(Call& call, const Req&) {
  Refusal refusal("この機能はローカルサーバーでは利用できません。(" + call.path + ")");
  refusal.httpStatus = 404;
  throw refusal;
}

LUMO_ENDPOINT("/static/version.json", GetVersions);
LUMO_ENDPOINT("/static/maintenance.json", GetMaintenanceFile);
LUMO_ENDPOINT(Endpoints::MaintenancePage, GetMaintenancePage);
LUMO_ENDPOINT(kUnknownCall, &RefuseUnknownCall<VoskEmptyReq, VoskEmptyRes>);
// The endpoints that the client declares and this server does not serve, refused as any unknown path.
LUMO_ENDPOINT(Endpoints::GetJasracData, &RefuseUnknownCall<JasracDataReq, JasracDataRes>);
LUMO_ENDPOINT(Endpoints::GetPromotionMst, &RefuseUnknownCall<PromotionMstListReq, PromotionMstListRes>);
LUMO_ENDPOINT(Endpoints::GetQuestDebugBattleData,
              &RefuseUnknownCall<GetQuestDebugBattleDataReq, GetQuestDebugBattleDataRes>);
LUMO_ENDPOINT(Endpoints::CardStockExtend, &RefuseUnknownCall<CardStockExtendReq, CardStockExtendRes>);
LUMO_ENDPOINT(Endpoints::CardStockCheckExtend, &RefuseUnknownCall<CardStockCheckExtendReq, CardStockCheckExtendRes>);
LUMO_ENDPOINT("/*", GetPage);

}  // namespace
}  // namespace Lumo::Server
