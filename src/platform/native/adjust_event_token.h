// What the attribution service calls each milestone.
#pragma once

#include <map>
#include <string>

namespace Lumo {

// Single milestones are constants, and those that depend on a number are maps. Nothing checks the
// strings, so a mistyped or swapped token still compiles and is then sent as it stands. The quest
// map is sparse: it has 1101001 and 1101015 but not 1101002, so a lookup has to allow for a miss.
struct AdjustEventToken {
  // Where a milestone has a first-time and a plain form, each has its own token. Nothing here
  // remembers whether it happened before, so the caller decides which to send.
  static constexpr const char* OnFirstPurchase = "ztyroa";
  static constexpr const char* OnFirstConsumption = "zm6asg";
  static constexpr const char* OnPurchase = "9u489p";
  static constexpr const char* OnConsumption = "conqb2";
  static constexpr const char* OnFirstPremiumPass = "8lnp79";
  static constexpr const char* OnPremiumPass = "icq1ry";
  // Paid, free and general draws have three separate tokens; sending one does not imply another.
  static constexpr const char* OnPaidGacha = "jskmmc";
  static constexpr const char* OnFreeGacha = "kzt1ud";
  static constexpr const char* OnGacha = "8e6akl";
  // From here to OnFirstHome the milestones have no repeating counterpart.
  static constexpr const char* OnFirstStart = "fyic3b";
  static constexpr const char* OnTermsOfService = "xja1q6";
  static constexpr const char* OnFirstADV = "jltqfq";
  static constexpr const char* OnSecondADV = "j07diq";
  static constexpr const char* OnFirstTutorialBattle = "0euwq1";
  static constexpr const char* OnTutorialGacha = "o7v4bb";
  static constexpr const char* OnFirstHome = "i1ald0";
  static constexpr const char* OnFirstReinforcementQuest = "l6ztam";
  static constexpr const char* OnReinforcementQuest = "ftr3dz";
  static constexpr const char* OnFirstSearch = "5lsonc";
  static constexpr const char* OnSearch = "bi1x2d";
  static constexpr const char* OnFirestUrgentQuest = "rpn8v6";
  static constexpr const char* OnUrgenQuest = "dbp32o";
  static constexpr const char* OnFirstArena = "bhfv4b";
  static constexpr const char* OnArena = "5zanyh";

  // Keyed by the exact level, in tens from 10 to 90: 20 has a token, 25 has none. The map is
  // const, so operator[] does not compile and `at` throws on a miss; `find` suits it. A player who
  // jumps from 19 to 21 matches nothing if just the new level is looked up.
  static inline const std::map<int, std::string> OnPlayerLevelUpDic = {{10, "77mrra"}, {20, "bdg9hx"}, {30, "84a65n"},
                                                                       {40, "50tqef"}, {50, "jwjaeo"}, {60, "opf1ee"},
                                                                       {70, "dqysmx"}, {80, "e28ich"}, {90, "jm46hx"}};
  // By quest scene.
  static inline const std::map<int, std::string> OnFirstQuestClearDic = {
      {1100001, "lzlfsm"}, {1100002, "o7lctx"}, {1100003, "9tcxp6"}, {1100004, "0hguwy"}, {1100005, "1zwygm"},
      {1100006, "nnps7g"}, {1100007, "26bgvc"}, {1100008, "yc9x3l"}, {1100009, "9cbn8m"}, {1100010, "sj50am"},
      {1100011, "zuiva1"}, {1100012, "aksozu"}, {1100013, "oqy2hs"}, {1100014, "i91c59"}, {1100015, "c6t7eb"},
      {1100101, "omip9t"}, {1100102, "rwj9i9"}, {1100103, "gneo90"}, {1100104, "m30fsl"}, {1100105, "b0927n"},
      {1100106, "ekkd61"}, {1100107, "zy7sar"}, {1100108, "t41kbj"}, {1100109, "ytg6ii"}, {1100110, "bzijlw"},
      {1100111, "el6viw"}, {1100112, "1io37d"}, {1100113, "d8khuv"}, {1100114, "jwvvie"}, {1100115, "iozf2d"},
      {1100201, "ynr9yy"}, {1100202, "a69d7n"}, {1100203, "w4bv6t"}, {1100204, "b91zuy"}, {1100205, "dabo0q"},
      {1100206, "kcsc6b"}, {1100207, "qi0zro"}, {1100208, "rtpp6a"}, {1100209, "iwx7ce"}, {1100210, "2kdwcu"},
      {1100211, "i82d61"}, {1100212, "0zpsc3"}, {1100213, "3ttqwm"}, {1100214, "lwv3gq"}, {1100215, "do8nwl"},
      {1101001, "dpc39h"}, {1101015, "hx7oaa"}, {1101030, "l4j6av"}, {1101045, "th5t2s"}, {1102001, "flpe00"},
      {1102015, "7or05x"}, {1102030, "1ipoyv"}, {1102045, "jc5g4n"}, {1100021, "fbxmnf"}, {1100235, "3o5058"},
      {1101021, "wgaws8"}, {1101235, "a15xzs"}, {1102021, "y209lf"}, {1102235, "icgsw2"}, {1100041, "9k0x7g"},
      {1100255, "2eo3hc"}, {1101041, "6kmul2"}, {1101255, "acigbz"}, {1102041, "fftb55"}, {1102255, "8p6jt9"},
      {2100001, "jilmi1"}, {2100015, "f60265"}, {2100115, "3sa0u0"}, {2100215, "l51uui"}};
};

}  // namespace Lumo
