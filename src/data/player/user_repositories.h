// The player's status, tutorial, login-bonus and icon tables.
#pragma once

#include <string>

#include "data/player/records/user_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class UserDataModelRepository : public ModelRepositoryBase<UserDataModelRepository, UserDataRecord> {
 public:
  // Null until the first user-data response.
  Shared<UserDataRecord> GetUserData();
};

class TutorialDataRepository : public ModelRepositoryBase<TutorialDataRepository, TutorialDataRecord> {
 public:
  Shared<TutorialDataRecord> GetByItemMstId(int userId);
};

class UserTutorialDataRepository : public ModelRepositoryBase<UserTutorialDataRepository, UserTutorialDataRecord> {
 public:
  Shared<UserTutorialDataRecord> GetUserTutorialData();
  // Why the quest is still locked; empty when it is not.
  std::string GetOpenConditionsString(int questMstId);
};

class LoginBonusDataModelRepository : public ModelRepositoryBase<LoginBonusDataModelRepository, LoginBonusDataRecord> {
 public:
  Shared<LoginBonusDataRecord> GetByLoginBonusMstId(int loginBonusMstId);
};

class UserIconDataModelRepository : public ModelRepositoryBase<UserIconDataModelRepository, UserIconDataRecord> {
 public:
  Shared<UserIconDataRecord> GetMstById(int userIconMstId);
};

}  // namespace Lumo
