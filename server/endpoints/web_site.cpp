// The web site: the files that the title screen checks, and the pages under the content's web folder.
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

// "/news" is the file of that name, else news.html, else news/index.html.
WebResponse GetPage(Call& call) {
  try {
    std::string path = SafeJoin(call.Data().Folder() / "web", call.path);
    if (path.ends_with('/')) path.pop_back();
    for (const std::filesystem::path file : {path, path + ".html", path + "/index.html"}) {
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
VoskEmptyRes RefuseUnknownCall(Call& call, const VoskEmptyReq&) {
  Refusal refusal("この機能はローカルサーバーでは利用できません。(" + call.path + ")");
  refusal.httpStatus = 404;
  throw refusal;
}

LUMO_ENDPOINT("/static/version.json", GetVersions);
LUMO_ENDPOINT("/static/maintenance.json", GetMaintenanceFile);
LUMO_ENDPOINT(Endpoints::MaintenancePage, GetMaintenancePage);
LUMO_ENDPOINT(kUnknownCall, RefuseUnknownCall);
LUMO_ENDPOINT("/*", GetPage);

}  // namespace
}  // namespace Lumo::Server
