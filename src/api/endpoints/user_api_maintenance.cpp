/*
 * Fetches the maintenance page over a GetConnection and turns its text into one of three outcomes:
 * onError for an unreadable page, onSuccess with null, or onSuccess with a MaintenanceRes. Network
 * failures are left to onNetworkError.
 */
#include "api/endpoints/user_api.h"
#include "api/http/connection.h"
#include "base/json.h"
#include "core/constants/common_const.h"

namespace Lumo {
namespace {

struct MaintenancePage {
  std::string isMainteEndless;
};
LUMO_RECORD(MaintenancePage, void, isMainteEndless);
LUMO_RECORD_TYPE(MaintenancePage);

// Null for a text that is no such page.
Shared<MaintenancePage> ReadPage(const std::string& text) {
  try {
    // A blank body counts as a page with default fields, not as an error, so it ends in
    // onSuccess(nullptr).
    return str::Trim(text).empty() ? MakeShared<MaintenancePage>() : Json::Read<Shared<MaintenancePage>>(text);
  } catch (const FormatError&) {
    return nullptr;
  }
}

}  // namespace

void UserApi::MaintenanceService(OnSuccess<MaintenanceRes> onSuccess, Callback<void()> onError,
                                 Callback<void(const TelmoHttpException&)> onNetworkError) {
  const auto onFinish = [onSuccess, onError](const WebRequest& www) {
    const auto page = ReadPage(www.Body());
    if (!page) return onError();
    // The field is text and is compared as text, so "0" or "true" gives the null answer just as a
    // blank one does.
    if (page->isMainteEndless != "1") return onSuccess(nullptr);
    onSuccess(MakeShared<MaintenanceRes>(MaintenanceRes{.maintenanceType = CommonConst::MAINTE_TEXT}));
  };
  // The handlers are attached before Start, so they are in place whenever the request ends.
  GetConnection::Create(CommonConst::GetApiUrl(Endpoints::MaintenancePage))
      ->SetEventHandlers(Unowned(onFinish), onNetworkError)
      ->Start();
}

}  // namespace Lumo
