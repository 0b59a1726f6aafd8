/*
 * Turns the server's candidates into rows and puts them in order. QuestFriendData::Of builds a row
 * with its cards and leader; Rank then sets iFriendStatusSort over the whole list; SortData
 * compares rows by that value and by the columns of the chosen sort. Rank has to run before
 * SortData, since both the grouping and the status column read its result.
 */
#include "outgame/quest/friend/quest_friend_data.h"

#include "api/server_time_utility.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/skill_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/music_repositories.h"
#include "data/player/records/card_records.h"
#include "outgame/quest/quest_friend_status.h"

namespace Lumo {

namespace {

using Card = Shared<CardDetailParamEntity>;
using Mode = CardIconBaseView::SortVisibleMode;

// Fills the row's leader fields from its gear card. It also writes cardDetail into the candidate's
// own record, which the row shares, so whoever receives that record later gets the leader too.
// With several gear cards the last one wins.
void TakeLeader(QuestFriendData& row, const Shared<CardDataRecord>& card, const Shared<CardMstRecord>& master) {
  CardParameter parameter(master);
  parameter.GetConvertData(card->level);
  SkillUtility skills;
  skills.Initialize(parameter.GetMstRecord());
  const Card leader = row.Entity->cardDetail = MakeShared<CardDetailParamEntity>(card);
  row.strSkillName = skills.GetLeaderSkillName();
  row.strSkill = skills.GetLeaderSkillNote();
  row.iCardRarity = parameter.rarity;
  row.iCardAttribute = leader->attribute;
  row.iCardLevel = card->level;
  row.iCardEvolutionLevel = card->evolutionLevel;
  row.iCardlimitBreakLevel = leader->limitBreakLevel;
}

// The larger value of a column comes first.
using Column = double (*)(const QuestFriendData&);

template <auto field>
double Of(const QuestFriendData& row) {
  // std::invoke reads a data member or calls a member function, so iCardLevel and TotalHp can both
  // serve as columns.
  return std::invoke(field, row);
}

template <auto field>
double SumOfCards(const QuestFriendData& row) {
  // Adds one field over the row's cards: values of 5, 0 and 10 give 15. A row without cards gives
  // 0.
  return seq::Sum(row.listCardParam, [](const Card& card) { return (*card).*field; });
}

double LastPlay(const QuestFriendData& row) { return static_cast<double>(row.dateLastPlay.ToUnixSeconds()); }
double CardNo(const QuestFriendData& row) { return row.GetGear()->evolutionCardMstId; }
// Negated because larger values come first: attribute 1 gives -1 and so stands before attribute 3
// with -3.
double LowAttribute(const QuestFriendData& row) { return -static_cast<int>(row.iCardAttribute); }

constexpr Column kStatus = Of<&QuestFriendData::iFriendStatusSort>;
constexpr Column kRarity = Of<&QuestFriendData::iCardRarity>;
constexpr Column kLevel = Of<&QuestFriendData::iCardLevel>;

struct Sort {
  const char* name;
  Mode mode;
  std::vector<Column> columns;
};

Sort By(const char* name, Mode mode, Column first) {
  // Ties in the chosen column are settled by status, attribute, rarity and level, in that order. A
  // column may appear twice, as level does in the level sort; the second time it compares equal
  // values and changes nothing.
  return {name, mode, {first, kStatus, LowAttribute, kRarity, kLevel}};
}

const Sort& SortOf(int sortId) {
  using Row = QuestFriendData;
  using Entity = CardDetailParamEntity;
  // The position in this array is the sort id, so moving an entry changes what an id means. The
  // bonus sort has its own columns: it starts with three sums over the cards and leaves out the
  // attribute.
  static const std::array<Sort, QuestFriendSort::kCount> sorts = {
      By(FriendSortType::FRIEND_SORT_TYPE_PLAYTIME, Mode::LEVEL, LastPlay),
      By("キャラ", Mode::CHARACTER, CardNo),
      By("Lv.", Mode::LEVEL, kLevel),
      By("レアリティ", Mode::RARITY, kRarity),
      By("覚醒", Mode::EVOLUTION, Of<&Row::iCardEvolutionLevel>),
      By("体力", Mode::HP, Of<&Row::TotalHp>),
      By("攻撃力", Mode::ATK, Of<&Row::TotalAtk>),
      By("防御力", Mode::DEF, Of<&Row::TotalDef>),
      By("素早さ", Mode::SPD, Of<&Row::TotalSpd>),
      By("リミットブレイク", Mode::LIMIT_BREAK, Of<&Row::iCardlimitBreakLevel>),
      By("属性", Mode::LEVEL, LowAttribute),
      Sort{FriendSortType::FRIEND_SORT_TYPE_BONUS,
           Mode::CARD_BONUS,
           {SumOfCards<&Entity::dropEffectValue>, SumOfCards<&Entity::dropEffectRate>,
            SumOfCards<&Entity::damageEffectRate>, kStatus, kRarity, kLevel}}};
  // An id outside the array throws instead of reading past its end.
  return sorts.at(sortId);
}

}  // namespace

Shared<QuestFriendData> QuestFriendData::Of(const Shared<QuestFriendListDataRecord>& candidate) {
  const auto row = MakeShared<QuestFriendData>();
  row->Entity = candidate;
  row->iPlayerId = candidate->userId;
  row->strName = candidate->name;
  row->classSymbolData = UserSymbolUtility::GetSymbolDataBySymbolMstId(candidate->symbolMstId, true);
  // Music that is not in the master data leaves the name unset; the row is still built.
  if (const auto music = MusicMstModelRepository::Instance()->GetByMstId(candidate->musicMstId))
    row->strMusicName = music->musicName;
  row->iDeckIndex = candidate->deckIndex;
  row->iFriendP = candidate->friendPoint;
  row->iFriendStatus = candidate->friendStatus;
  row->isFavorite = candidate->isFavorite;
  row->dateLastPlay = candidate->lastPlayTime;
  for (const auto& card : candidate->cardList) {
    // Cards with an id of 0 or less are skipped, except for the fixed support, whose cards count
    // whatever their id.
    if (card->cardDataId <= 0 && candidate->friendStatus != FRIEND_FIXED_SUPPORT) continue;
    const Card entity = row->listCardParam.emplace_back(MakeShared<CardDetailParamEntity>(card));
    // The abilities arrive in one list for the whole candidate; each card takes those that carry
    // its own cardDataId.
    entity->specialAbilityDataList = seq::Where(candidate->specialAbilityDataList, [&](const auto& ability) {
      return ability->cardDataId == card->cardDataId;
    });
    const auto master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
    if (master->type == "gear") TakeLeader(*row, card, master);
  }
  return row;
}

int QuestFriendData::TotalHp() const {
  // The totals are added up afresh on each call, so they follow later changes to the cards.
  return seq::Sum(listCardParam, [](const Card& card) { return card->ShownStats().HpWithBonuses(); });
}

int QuestFriendData::TotalAtk() const {
  return seq::Sum(listCardParam, [](const Card& card) { return card->ShownStats().AttackWithBonuses(); });
}

int QuestFriendData::TotalDef() const {
  return seq::Sum(listCardParam, [](const Card& card) { return card->ShownStats().DefenceWithBonuses(); });
}

int QuestFriendData::TotalSpd() const {
  return seq::Sum(listCardParam, [](const Card& card) { return card->TotalSpeed(); });
}

std::string QuestFriendSort::NameOf(int sortId) { return Localize(SortOf(sortId).name); }

void QuestFriendSort::Rank(const SharedList<QuestFriendData>& rows) {
  const auto isFollowed = [](const auto& row) {
    return row->iFriendStatus == FRIEND_FOLLOW || row->iFriendStatus == FRIEND_MUTUAL_FOLLOW;
  };
  const DateTime restedSince = ServerTimeUtility::Now().AddHours(-5);
  // Followed players reduce the places for strangers, but one always remains: 3 followed leave 2
  // places, and 7 followed give max(-2, 1) = 1.
  int strangerSlots = std::max(5 - seq::Count(rows, isFollowed), 1);
  for (const auto& row : rows) {
    // Starts again from the server's status, so ranking the same rows twice does not lower them
    // twice.
    row->iFriendStatusSort = row->iFriendStatus;
    // A followed player whose lastQuestBringTime falls within the last five hours drops by 3,
    // behind those not used lately in the same status.
    if (isFollowed(row) && row->Entity->lastQuestBringTime >= restedSince) row->iFriendStatusSort -= 3;
    // Only helpers use up places, since the count goes down after the status test. With 2 places
    // and 4 helpers, the first two in list order keep their status and the other two get 0.
    if (row->iFriendStatus == FRIEND_HELPER && strangerSlots-- <= 0) row->iFriendStatusSort = 0;
  }
}

SharedList<QuestFriendData> QuestFriendSort::SortData(int sortId, const SharedList<QuestFriendData>& rows) {
  const Sort& sort = SortOf(sortId);
  // The mode is written to the shared rows, so it also shows in other lists that hold them.
  for (const auto& row : rows) row->sortMode = sort.mode;
  return seq::SortedByDescending(rows, [&](const auto& row) {
    // The fixed support is group 2, a favourite 1, the rest 0. The group is compared before the
    // columns, so a favourite at level 10 stands above another player at level 80 even in the
    // level sort.
    const int group = row->iFriendStatusSort == FRIEND_FIXED_SUPPORT ? 2 : row->isFavorite;
    return std::pair(group, seq::Select(sort.columns, [&](Column column) { return column(*row); }));
  });
}

}  // namespace Lumo
