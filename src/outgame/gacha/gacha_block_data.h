// What the block and the banner of one gacha show.
#pragma once

#include <string>
#include <vector>

#include "data/player/records/item_records.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

struct GachaEntity;
struct GachaMstRecord;

struct GachaBlockData {
  enum class EnumViewMode { Rare, RareTicketOnly, RareSelectStepUp, Friend, RareStepUp };
  struct MainImagePath {
    std::string background, character;
  };

  // Null when the gacha's desired card is not in the master data.
  static Shared<GachaBlockData> Of(const GachaEntity& entity);
  static EnumViewMode decideGachaBlockViewMode(const GachaEntity& entity);

  // Tickets are spent before anything else.
  int OneDrawId() const { return iGachaIdOneTicket > 0 ? iGachaIdOneTicket : iGachaIdOne; }
  int TenDrawId() const { return iGachaIdTenTicket > 0 ? iGachaIdTenTicket : iGachaIdTen; }
  // The draw whose cards the card-info button lists: the plain single draw first, then the ticket single draw and the
  // multi draws.
  int CardInfoDrawId() const;

  EnumViewMode enumViewMode = EnumViewMode::Rare;
  std::string strGachaType;
  // "One" is the single draw and "Ten" the multi draw, whatever its number of cards.
  CostType costTypeOne = CostType::free, costTypeTen = CostType::free;
  bool isNoChargeOne = false;
  bool isPickUp = false;
  int iPayOne = 0, iPayTen = 0;
  int iFriendOne = 0, iFriendTen = 0;
  int iTicketNum = 0, iTicketNumOwned = 0;
  int iTicketNeedTen = 0, iTicketNumTenOwned = 0;
  int iFriendPoint = 0;
  int iBannerBadge = 0;
  DateTime dateBannerBadgeNew;
  std::string strCommentTen;
  std::vector<std::string> strCommentTenList;
  std::string strDisplay, strRule;
  DateTime datePeriod;
  bool isDisplayPeriod = false;
  std::string strBannerPath;
  std::vector<MainImagePath> strMainImagePathList;
  int iGachaIdOne = 0, iGachaIdTen = 0;
  int iGachaIdOneTicket = 0, iGachaIdTenTicket = 0;
  int iGachaDrawNum = 0;
  std::string strTicker;
  bool hasInformationLink = false;
  int maxStepUpCount = -1;
  bool isOutOfService = false;
  Shared<ClassCardCommonData> desiredCardData;
  int iAppealEffect = 0;
  std::string strAppealText;

 private:
  void AddSingleDraw(const GachaMstRecord& draw);
  void AddMultiDraw(const GachaMstRecord& draw);
};

}  // namespace Lumo
