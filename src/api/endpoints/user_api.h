// Server calls for the player's own record, items, login bonuses, titles and icons.
#pragma once

#include "api/callbacks.h"
#include "api/records/user_records.h"

namespace Lumo {

// Static calls without instance state. Those that return an ApiCall let the caller keep hold of
// the request; the void ones give no handle, so their outcome can be followed through the handlers
// alone.
class UserApi {
 public:
  static constexpr const char* UserDataUrl = Endpoints::UserData.path;
  static constexpr const char* ItemDataUrl = Endpoints::ItemData.path;
  static constexpr const char* UseItemUrl = Endpoints::UseItem.path;
  static constexpr const char* GetLoginBonusDataListUrl = Endpoints::GetLoginBonusDataList.path;
  static constexpr const char* AddLoginBonusUrl = Endpoints::AddLoginBonus.path;
  static constexpr const char* UserUpdateNameUrl = Endpoints::UserUpdateName.path;
  static constexpr const char* UserUpdateBirthUrl = Endpoints::UserUpdateBirth.path;
  static constexpr const char* UserSymbolDataListUrl = Endpoints::UserSymbolDataList.path;
  static constexpr const char* EquipSymbolUrl = Endpoints::EquipSymbol.path;
  static constexpr const char* UserIconDataListUrl = Endpoints::UserIconDataList.path;
  static constexpr const char* EquipIconUrl = Endpoints::EquipIcon.path;
  // Taken without .path, because this constant is passed on directly as the path;
  // MaintenanceService gives it to GetApiUrl.
  static constexpr const char* MaintenanceUrl = Endpoints::MaintenancePage;

  // On success this also writes the stored user and tutorial records, so a call made just for the
  // answer still changes shared data.
  static ApiCall GetUserData(const OnSuccess<UserDataRes>& onSuccess, const OnError& onError = {},
                             const OnNetworkError& onNetworkError = {});
  static ApiCall GetItemData(const OnSuccess<ItemDataRes>& onSuccess, const OnError& onError = {},
                             const OnNetworkError& onNetworkError = {});
  // Success sets off a further user data request; onSuccess does not tell when that one has
  // finished.
  static void UseItem(const OnSuccess<UseItemRes>& onSuccess, const OnError& onError, int itemMstId);
  // Replaces the stored login bonuses, while AddLoginBonus merges its records into them.
  static ApiCall GetLoginBonusDataList(const OnSuccess<LoginBonusDataRes>& onSuccess, const OnError& onError = {},
                                       const OnNetworkError& onNetworkError = {});
  static void AddLoginBonus(const OnSuccess<AddLoginBonusRes>& onSuccess, const OnError& onError = {});
  // Three optional strings in a row, with month before day; swapped arguments still compile.
  static void UserUpdateName(const OnSuccess<UserUpdateRes>& onSuccess, const OnError& onError,
                             const std::optional<std::string>& name, const std::optional<std::string>& month,
                             const std::optional<std::string>& day);
  // Takes the same three values as UserUpdateName, name included, and has the same answer type;
  // the endpoint is what tells them apart.
  static void UserUpdateBirthDay(const OnSuccess<UserUpdateRes>& onSuccess, const OnError& onError,
                                 const std::optional<std::string>& name, const std::optional<std::string>& month,
                                 const std::optional<std::string>& day);
  static void GetUserSymbolDataList(const OnSuccess<SymbolDataListRes>& onSuccess, const OnError& onError = {},
                                    const OnNetworkError& onNetworkError = {});
  static void EquipSymbol(const OnSuccess<EquipSymbolRes>& onSuccess, const OnError& onError, int symbolMstId);
  static void GetUserIconDataList(const OnSuccess<IconDataListRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  // On success the stored user record is replaced, as with EquipSymbol; the stored icon list is
  // not touched.
  static void EquipIcon(const OnSuccess<EquipIconRes>& onSuccess, const OnError& onError, int userIconMstId);
  // Asks the maintenance page, outside the encrypted API. The answer is null unless maintenance has no set end.
  static void MaintenanceService(OnSuccess<MaintenanceRes> onSuccess, Callback<void()> onError,
                                 Callback<void(const TelmoHttpException&)> onNetworkError);
};

}  // namespace Lumo
