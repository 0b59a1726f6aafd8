/*
 * Turns rank texts and limited-arena symbols into names, picture paths and an order. ShowRank
 * picks a table entry and a digit, and ShowEntry puts the two pictures on screen. PvpRankParts
 * goes another way and loads one whole icon whose file is named after the rank.
 */
#include "outgame/arena/pvp_rank_logic.h"

#include <array>

#include "base/format.h"
#include "core/constants/common_const.h"
#include "data/master/pvp_repositories.h"
#include "data/player/records/challenge_cup_records.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

// The order must match EnumRankType, because GetRankImage casts the position in this array to that
// enum. The position is also the number in the picture paths, so "B" stands for the pictures
// numbered 2.
constexpr std::array<const char*, PvPRankEntity::kRankLetters> kLetters = {"S", "A", "B", "C", "D", "E",
                                                                           "F", "G", "H", "I", "J", "M"};
constexpr char kIconFolder[] = "Asset/Image/Arena/RankIcon/";

// Entries 0 to 11 belong to the letters. Entries 12 and 13 have no letter and are reached through
// limitedArenaSSRankNo and limitedArenaGMRankNo. Entry 0 gets a background path that ends in
// "Bg/0.png".
std::array<PvPRankEntity::ClassRank, PvPRankEntity::kEntries> MakeTable() {
  std::array<PvPRankEntity::ClassRank, PvPRankEntity::kEntries> table;
  for (int index = 0; index < PvPRankEntity::kEntries; ++index)
    table[index] = {.spriteBg = Format("{0}Bg/{1}.png", kIconFolder, index), .index = index};
  return table;
}

}  // namespace

std::string PvpRankLogic::GetRankName(const std::string& rank, int limitedArenaSymbolType) {
  using Symbol = PvpUtility::LimitedArenaSymbolType;
  if (limitedArenaSymbolType == static_cast<int>(Symbol::GrandMaster)) return PvpUtility::LimitedArenaGMImageName;
  if (limitedArenaSymbolType == static_cast<int>(Symbol::SS)) return PvpUtility::LimitedArenaSSImageName;
  return rank;
}

std::string PvpRankLogic::GetRankName(const ChallengeCupUserSeasonDataRecord& season) { return season.rank; }

int PvpRankLogic::GetRankDifference(const std::string& rankA, const std::string& rankB) {
  const auto viewOrder = [](const std::string& rank) {
    const auto row = PvpRankMstModelRepository::Instance()->GetByRank(rank);
    return row ? row->viewOrder : 0;
  };
  // A smaller view order is a higher rank: orders 3 and 5 give -2, so A stands above B.
  return viewOrder(rankA) - viewOrder(rankB);
}

std::string PvPRankEntity::ClassRank::spriteNo(int digit) const {
  return Format("{0}No/{1}_{2}.png", kIconFolder, index, digit);
}

PvPRankEntity::EnumRankType PvPRankEntity::GetRankImage(const std::string& rank) {
  for (int index = 0; index < kRankLetters; ++index) {
    if (rank.find(kLetters[index]) != std::string::npos) return static_cast<EnumRankType>(index);
  }
  return EnumRankType::S;
}

// Just the second character is read: "A2" gives 2, while "SS" and a single letter give 0. Callers
// take 0 as "no number".
int PvPRankEntity::RankNo(const std::string& rank) {
  if (rank == "M1" || rank.size() < 2 || rank[1] < '0' || rank[1] > '9') return 0;
  return rank[1] - '0';
}

// The table is built on the first call and kept from then on, so the returned reference stays
// valid. at() throws for an index outside 0 to 13.
const PvPRankEntity::ClassRank& PvPRankEntity::Entry(int index) {
  static const auto spriteRankIcons = MakeTable();
  return spriteRankIcons.at(index);
}

// Either reference may be unset, and its part is then skipped. A digit below 0 hides the number; 0
// is a real picture, the one that the SS symbol uses.
void PvPRankEntity::ShowEntry(const Ref<UiImage>& background, const Ref<UiImage>& number, int entry, int digit) {
  if (background) ShowPicture(background, Entry(entry).spriteBg);
  if (!number) return;
  number->Object()->SetActive(digit >= 0);
  ShowPicture(number, digit >= 0 ? Entry(entry).spriteNo(digit) : "");
}

void PvPRankEntity::ShowRank(const Ref<UiImage>& background, const Ref<UiImage>& number, const std::string& rank,
                             int limitedArenaSymbolType) {
  using Symbol = PvpUtility::LimitedArenaSymbolType;
  // The symbols are tested before the rank text is read, so a title holder's rank letter has no
  // influence on the icon. SS shows entry 12 with digit 0, whose picture path ends in
  // "No/12_0.png".
  if (limitedArenaSymbolType == static_cast<int>(Symbol::SS))
    return ShowEntry(background, number, PvpUtility::limitedArenaSSRankNo, PvpUtility::limitedArenaSSRankImageNo);
  if (limitedArenaSymbolType == static_cast<int>(Symbol::GrandMaster))
    return ShowEntry(background, number, PvpUtility::limitedArenaGMRankNo, -1);
  const int digit = RankNo(rank);
  // RankNo's 0 has to become -1 here, since ShowEntry would otherwise look for a picture with the
  // digit 0. "B3" gives entry 2 and digit 3, thus "Bg/2.png" and "No/2_3.png".
  ShowEntry(background, number, static_cast<int>(GetRankImage(rank)), digit == 0 ? -1 : digit);
}

void PvpRankParts::SetUI(const ViewData& data) {
  // The same text serves as file name and as label, so it has to be a name from GetRankName for
  // which an icon exists.
  SetIcon(data.RankName);
  SetName(data.RankName);
}

void PvpRankParts::SetIcon(const std::string& rankName) {
  if (!rankIcon) return;
  // The image stays off until LoadIcon's callback turns it on, so the icon of an earlier rank is
  // not seen while the new one loads.
  rankIcon->SetEnabled(false);
  LoadIcon(kIconFolder + rankName + ".png");
}

// The last request wins, and an icon whose part is gone is not touched.
void PvpRankParts::LoadIcon(const std::string& path) {
  ShowPicture(rankIcon, path, Guard([this] { rankIcon->SetEnabled(true); }));
}

void PvpRankParts::SetName(const std::string& rankName) {
  if (rankLabel) rankLabel->SetText(rankName);
}

}  // namespace Lumo
