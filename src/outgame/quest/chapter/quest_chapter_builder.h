// Decides which chapters the chapter list shows, and with which badges, locks and countdowns.
#pragma once

#include <vector>

#include "data/master/records/quest.h"
#include "outgame/quest/chapter/quest_chapter_list_prefab.h"

namespace Lumo {

struct QuestChapterBuilder {
  struct Lists {
    std::vector<QuestChapterData> open;
    std::vector<QuestChapterData> noOpen;  // special chapters that are locked now, and past events
  };

  int QuestType = 0;
  QuestCommonConst::Difficulty difficulty = QuestCommonConst::Difficulty::Normal;
  bool IsRemineMode = false;

  Lists Build() const;

 private:
  std::vector<QuestChapterData> MakeQuestListByLocalDB() const;
  std::vector<QuestChapterData> MakeOldQuestListByLocalDB() const;
  Lists MakeSpecialQuestListByLocalDB() const;
  std::optional<QuestChapterData> MakeSpecialChapter(const Shared<QuestMstRecord>& chapter) const;
  QuestChapterData Describe(const QuestMstRecord& chapter) const;
  std::vector<QuestCampaignData> GetCampaignList(const QuestMstRecord& chapter) const;
};

}  // namespace Lumo
