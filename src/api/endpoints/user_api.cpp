/*
 * Posts the player's own requests and copies parts of the answers into the local repositories. A
 * call that stores something joins a hook to the caller's onSuccess through WithHook. The hook
 * picks the kind of write: ReplaceAll where the answer stands for the whole list, InsertOrReplace
 * or InsertOrReplaceByList where it brings single records. The name, birthday and symbol list
 * calls have no hook and leave the repositories alone. The repositories are reached through
 * Instance(), so other code that reads them sees the change.
 */
#include "api/endpoints/user_api.h"

#include "api/app_msg_pack_data_api.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "screen/header/header_footer_controller.h"

namespace Lumo {

ApiCall UserApi::GetUserData(const OnSuccess<UserDataRes>& onSuccess, const OnError& onError,
                             const OnNetworkError& onNetworkError) {
  // One answer feeds two repositories. The tutorial step arrives outside userData, so a tutorial
  // record is put together from the step and the user id. userData must be present, since its
  // userId is read first.
  const auto hook = [](const UserDataRes& res) {
    auto tutorial = MakeShared<TutorialDataRecord>();
    tutorial->userId = res.userData->userId;
    tutorial->tutorialStep = res.tutorialStep;
    TutorialDataRepository::Instance()->InsertOrReplace(tutorial);
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  };
  return AppMsgPackDataApi::Post(Endpoints::UserData, UserDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

ApiCall UserApi::GetItemData(const OnSuccess<ItemDataRes>& onSuccess, const OnError& onError,
                             const OnNetworkError& onNetworkError) {
  // The whole item list is swapped, so items missing from the answer do not linger.
  const auto hook = [](const ItemDataRes& res) { ItemDataModelRepository::Instance()->ReplaceAll(res.itemData); };
  return AppMsgPackDataApi::Post(Endpoints::ItemData, ItemDataReq{}, WithHook(hook, onSuccess), onError,
                                 onNetworkError);
}

void UserApi::UseItem(const OnSuccess<UseItemRes>& onSuccess, const OnError& onError, int itemMstId) {
  // Stores the returned item, then starts a GetUserData request so that the player's record is
  // refreshed too. That second request is given no error handler, and the caller's onSuccess is
  // not attached to it.
  const auto hook = [](const UseItemRes& res) {
    ItemDataModelRepository::Instance()->InsertOrReplace(res.itemData);
    GetUserData([](const Shared<UserDataRes>&) {
      // The reload waits for the second answer, so that the header is not redrawn before it has
      // arrived. Instance() may give null, and then there is no header to reload.
      if (const auto header = HeaderFooterController::Instance()) header->ReloadHeaderData();
    });
  };
  AppMsgPackDataApi::Post(Endpoints::UseItem, UseItemReq{.itemMstId = itemMstId}, WithHook(hook, onSuccess), onError);
}

ApiCall UserApi::GetLoginBonusDataList(const OnSuccess<LoginBonusDataRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  const auto hook = [](const LoginBonusDataRes& res) {
    LoginBonusDataModelRepository::Instance()->ReplaceAll(res.loginBonusDataList);
  };
  return AppMsgPackDataApi::Post(Endpoints::GetLoginBonusDataList, LoginBonusDataReq{}, WithHook(hook, onSuccess),
                                 onError, onNetworkError);
}

void UserApi::AddLoginBonus(const OnSuccess<AddLoginBonusRes>& onSuccess, const OnError& onError) {
  // Merges the bonus records instead of replacing the list as GetLoginBonusDataList does, and also
  // takes in the music records that come in the same answer.
  const auto hook = [](const AddLoginBonusRes& res) {
    LoginBonusDataModelRepository::Instance()->InsertOrReplaceByList(res.loginBonusDataList);
    MusicDataModelRepository::Instance()->InsertOrReplaceByList(res.musicDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::AddLoginBonus, AddLoginBonusReq{}, WithHook(hook, onSuccess), onError);
}

void UserApi::UserUpdateName(const OnSuccess<UserUpdateRes>& onSuccess, const OnError& onError,
                             const std::optional<std::string>& name, const std::optional<std::string>& month,
                             const std::optional<std::string>& day) {
  // An absent name, month or day stays an empty optional in the request. UserUpdateBirthDay fills
  // the same record and differs in the endpoint.
  const UserUpdateReq request{.name = name, .month = month, .day = day};
  AppMsgPackDataApi::Post(Endpoints::UserUpdateName, request, onSuccess, onError);
}

void UserApi::UserUpdateBirthDay(const OnSuccess<UserUpdateRes>& onSuccess, const OnError& onError,
                                 const std::optional<std::string>& name, const std::optional<std::string>& month,
                                 const std::optional<std::string>& day) {
  const UserUpdateReq request{.name = name, .month = month, .day = day};
  AppMsgPackDataApi::Post(Endpoints::UserUpdateBirth, request, onSuccess, onError);
}

void UserApi::GetUserSymbolDataList(const OnSuccess<SymbolDataListRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::UserSymbolDataList, SymbolDataListReq{}, onSuccess, onError, onNetworkError);
}

void UserApi::EquipSymbol(const OnSuccess<EquipSymbolRes>& onSuccess, const OnError& onError, int symbolMstId) {
  // The answer brings back the user record, so the stored copy is renewed without another
  // GetUserData.
  const auto hook = [](const EquipSymbolRes& res) {
    UserDataModelRepository::Instance()->InsertOrReplace(res.userData);
  };
  AppMsgPackDataApi::Post(Endpoints::EquipSymbol, EquipSymbolReq{.symbolMstId = symbolMstId}, WithHook(hook, onSuccess),
                          onError);
}

void UserApi::GetUserIconDataList(const OnSuccess<IconDataListRes>& onSuccess, const OnError& onError,
                                  const OnNetworkError& onNetworkError) {
  // Icons are kept in a repository, unlike the symbol list, which goes to the caller's handler
  // alone.
  const auto hook = [](const IconDataListRes& res) {
    UserIconDataModelRepository::Instance()->ReplaceAll(res.userIconDataList);
  };
  AppMsgPackDataApi::Post(Endpoints::UserIconDataList, IconDataListReq{}, WithHook(hook, onSuccess), onError,
                          onNetworkError);
}

void UserApi::EquipIcon(const OnSuccess<EquipIconRes>& onSuccess, const OnError& onError, int userIconMstId) {
  const auto hook = [](const EquipIconRes& res) { UserDataModelRepository::Instance()->InsertOrReplace(res.userData); };
  AppMsgPackDataApi::Post(Endpoints::EquipIcon, EquipIconReq{.userIconMstId = userIconMstId}, WithHook(hook, onSuccess),
                          onError);
}

}  // namespace Lumo
