// Queries over the login-bonus, home appeal and help tables.
#pragma once

#include "data/master/records/home.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Its rows carry the time window; the reward and character rows are queried without one.
class LoginBonusMstModelRepository : public ModelRepositoryBase<LoginBonusMstModelRepository, LoginBonusMstRecord> {
 public:
  // Finds a bonus by id even when it is not running.
  Shared<LoginBonusMstRecord> GetByMstId(int loginBonusMstId);
  // More than one bonus can run at once, so the result is a list, empty when none is active.
  SharedList<LoginBonusMstRecord> GetListByActive();
  // To get the running bonuses of one type, filter the result of GetListByActive instead.
  SharedList<LoginBonusMstRecord> GetListByType(int type);
};

class LoginBonusRewardMstModelRepository
    : public ModelRepositoryBase<LoginBonusRewardMstModelRepository, LoginBonusRewardMstRecord> {
 public:
  // Does not check that the bonus itself is active; the caller has to choose the bonus first.
  SharedList<LoginBonusRewardMstRecord> GetListByLoginBonusMstId(int loginBonusMstId);
};

class LoginBonusCharacterMstModelRepository
    : public ModelRepositoryBase<LoginBonusCharacterMstModelRepository, LoginBonusCharacterMstRecord> {
 public:
  // An unknown group gives an empty list.
  SharedList<LoginBonusCharacterMstRecord> GetListByGroupId(int groupId);
};

// Adds no query, so choosing among its rows is left to the code that reads them.
class HomeAppealMstModelRepository : public ModelRepositoryBase<HomeAppealMstModelRepository, HomeAppealMstRecord> {};

class EventAppealMstModelRepository : public ModelRepositoryBase<EventAppealMstModelRepository, EventAppealMstRecord> {
};

// Like the two appeal tables, this has no lookup of its own.
class BannerMstModelRepository : public ModelRepositoryBase<BannerMstModelRepository, BannerMstRecord> {};

class HelpMstModelRepository : public ModelRepositoryBase<HelpMstModelRepository, HelpMstRecord> {
 public:
  // Null when the category has no help row.
  Shared<HelpMstRecord> GetBycategoryLarge(int categoryLarge);
};

class FAQMstModelRepository : public ModelRepositoryBase<FAQMstModelRepository, FAQMstRecord> {
 public:
  // Works like the help lookup but on a separate table, so a category found in one may be absent
  // from the other.
  Shared<FAQMstRecord> GetBycategoryLarge(int categoryLarge);
};

}  // namespace Lumo
