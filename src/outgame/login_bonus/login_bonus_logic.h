// Whether today's login bonus is still to be asked for, and how its rewards are shown.
#pragma once

#include "data/master/records/card.h"
#include "data/master/records/home.h"

namespace Lumo {

enum class EnumLoginBonusType { Normal = 1, Beginner = 3, Special = 5, StartUp = 13, ComeBack = 14 };

// What one popup shows.
struct LoginBonusInfo {
  bool IsHelpBoxReward() const { return iHelpBoxAmount > 0; }
  void ResetHelpBox();
  // Stones go straight to the balance, and not to the present box.
  bool IsTodayDirectPresent() const;

  std::string strTitleIconImg;
  std::string strBackgroundImg;
  std::string strCharacterImg;
  std::string strCharacterAnimation;
  std::string strCharacterText;
  int iLoginCount = 0;                                  // Today, from 1.
  SharedList<LoginBonusRewardMstRecord> listRewardMst;  // By day.
  std::string strHelpBoxLabel;
  int iHelpBoxAmount = 0;
  EnumLoginBonusType iBonusType = EnumLoginBonusType::Normal;
};

struct LoginBonusLogic {
  struct ItemInfo {
    std::string strIconPath;
    int itemNum = 0;
    int dayCount = 0;
    int rare = -1;  // Not a card.
    Attribute attribute = Attribute::AllRounder;
  };

  // False once a normal bonus has been granted on the server's date.
  static bool isDisplayLoginBonus();
  // A grant asked for is remembered, outliving the process, until each bonus it brought has been shown and closed. A
  // start cut in between (the maintenance screen, the client's end, an answer lost on its way) asks again on the same
  // date, when the server answers with that date's day again, and shows what is still unseen.
  static bool IsGrantUnshown();
  // Counts the bonuses that the client already holds as granted today as shown: another start of the day showed them.
  static void MarkGrantAsked();
  static bool IsShown(int loginBonusMstId);
  static void MarkShown(int loginBonusMstId);
  static void MarkGrantShown();
  static ItemInfo ConvertItemInfo(const LoginBonusRewardMstRecord& reward);
  // When today's bonus is still to be shown, fetches the pictures of every bonus open now, ahead of its popup, which
  // then finds them on the device, and reads the characters that it may show.
  static void ReadAhead();
  // The asset that the popup's character view shows for a character of the master.
  static std::string CharacterAsset(const std::string& character);
};

}  // namespace Lumo
