// How the chapter list opens a special chapter or a past event with an item.
#include "api/endpoints/quest_api.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/item_repositories.h"
#include "data/player/item_repositories.h"
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "outgame/quest/quest_screen.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// Two kinds have a fixed ticket, while a ticket-limited chapter names the item in its own record.
// 0 means that the kind has no opening item.
int OpeningItemOf(const QuestMstRecord& chapter) {
  switch (static_cast<QuestCommonConst::SpQuestType>(chapter.questType)) {
    case QuestCommonConst::SpQuestType::STRENGTH:
      return CommonConst::ITEM_SP_OPEN_TICKET_MERG;
    case QuestCommonConst::SpQuestType::EVO:
      return CommonConst::ITEM_SP_OPEN_TICKET_EVOL;
    case QuestCommonConst::SpQuestType::LIMIT_TICKET:
      return chapter.openItemMstId;
    default:
      return 0;
  }
}

// Returns null after logging when the master data lacks the item, so callers must check before
// they use its name or id.
Shared<ItemMstRecord> FindItem(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  if (!item) Debug::LogError(Format("[Mstエラー]ItemMstが存在しません。 ItemMstId:{0}", itemMstId));
  return item;
}

std::string SpecialQuestion(const QuestChapterData& chapter, const std::string& itemName) {
  const TimeSpan wait = chapter.dateTimeOpen - DateTime::Now();
  // The longer question warns that the chapter will soon open for free. With 12 minutes to go it
  // names the time left; with 45 it is the plain question. A default dateTimeOpen means that no
  // time is set and must be ruled out first, as the subtraction above would give a meaningless
  // wait.
  if (QuestCommonConst::IsTicketLimitQuestType(chapter.questType) && chapter.dateTimeOpen != DateTime() &&
      wait < TimeSpan::FromMinutes(30)) {
    return Localize(
        "{0}x1を消費して、\n{1}を30分間開放します。あと{2}で、{3}を消費せずに開放されますが、よろしいですか？",
        itemName, chapter.strName, FormatUtility::GetRemainTimeFormat(wait), itemName);
  }
  return Localize("{0}x1を消費して、\n{1}を開放します。\nよろしいですか？", itemName, chapter.strName);
}

std::string OldEventQuestion(const QuestChapterData& chapter, const std::string& itemName) {
  // The note fills {2} below. It is a bare line break when the prologue has been cleared, and
  // otherwise goes on with the red warning.
  std::string note = "\n";
  if (!QuestMasterEntity(QuestQuery::Chapter(chapter.iQuestMstId)).IsClearPrologueQuest()) {
    note +=
        "<COLOR=RED>"
        "プロローグをクリアしていません。プロローグシナリオに関しては、\nイベントクエスト画面からプレイし、クリアすれば"
        "開放されます。</COLOR>";
  }
  // The middle sentence is translated on its own and joined into the pattern before the outer call
  // fills in the chapter, the item and the note. Changing any part changes the text that the outer
  // call looks up.
  return Localize(
      "「{0}」\n\n{1}x1を消費して、" + Localize("このイベントストーリーを開放します。\nよろしいですか？") +
          "{2}\n<COLOR=YELLOW>"
          "※開放されたストーリーは、\nメニュー⇒回想⇒クエスト回想⇒イベントクエストの方に追加されます。</COLOR>",
      chapter.strName, itemName, note);
}

}  // namespace

void QuestChapterListController::OfferOpening(const QuestChapterData& chapter, const ItemMstRecord& item,
                                              const std::string& title, const std::string& question, Callback<> onOk) {
  // No record and a count of 0 are treated alike: a toast names the missing item, and neither the
  // popup nor onOk is reached.
  const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(item.itemMstId);
  if (!stack || stack->num <= 0)
    return QuestScreen::Toast(Localize("{0}を所持していないので{1}を開放できません。", item.name, chapter.strName));
  // The popup shows the count before and after, such as 3 and 2. Nothing is spent here; that is
  // left to the request that onOk sends.
  objPopupSpOpen->SetUI({question, item.itemMstId, stack->num, stack->num - 1}, std::move(onOk));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPopupSpOpen->Object(), title);
}

void QuestChapterListController::OnClickOpenSP(const QuestChapterData& chapter) {
  const int questMstId = chapter.iQuestMstId;
  // The record is used without a check, so the id must belong to a chapter in the master data, as
  // those from the list do.
  const auto item = FindItem(OpeningItemOf(*QuestQuery::Chapter(questMstId)));
  if (!item) return;
  // The answer comes after this method has returned, so the callback keeps the item and a copy of
  // the id and doesn't hold on to the chapter reference.
  OfferOpening(chapter, *item, Localize(std::string(CommonConst::QUEST_ARENA_NAME) + "を開放"),
               SpecialQuestion(chapter, item->name),
               Guard([this, item, questMstId] { OnClickPopupSpOpen(item->itemMstId, questMstId); }));
}

void QuestChapterListController::OnClickPopupSpOpen(int itemMstId, int questMstId) {
  // Set before the request goes out; OnSpecialChapterOpened releases the screen when the answer
  // arrives.
  QuestScreen::SetBusy(true);
  QuestApi::CreateQuestOpenData(Guard([this, questMstId](const Shared<CreateQuestOpenDataRes>& res) {
                                  OnSpecialChapterOpened(questMstId, *res);
                                }),
                                ErrorPopup(), itemMstId, questMstId);
}

void QuestChapterListController::OnSpecialChapterOpened(int questMstId, const CreateQuestOpenDataRes& res) {
  QuestScreen::Release();
  if (res.isSuccess) {
    QuestScreen::Toast(Localize("開放しました。"));
  } else {
    QuestScreen::ShowRefusal(res.error);
    // A chapter already open comes with what opened it.
    if (!res.questOpenData && !res.questUserLimitData) return;
  }
  // The chapter now belongs to the open list, so that tab has to be chosen. The id must be saved
  // before Setup runs, because special quests are centred by the saved choice alone.
  IsCloseTab = false;
  RememberChapter(questMstId);
  StartRoutine(Setup());
}

void QuestChapterListController::OnClickOpenOldEvent(const QuestChapterData& chapter) {
  // Every past event uses the same ticket, unlike special chapters, where the item depends on the
  // kind.
  const auto item = FindItem(CommonConst::ITEM_OLD_QUEST_STORY_OPEN_TICKET);
  if (!item) return;
  OfferOpening(chapter, *item, Localize("過去イベントストーリー開放"), OldEventQuestion(chapter, item->name),
               Guard([this, questMstId = chapter.iQuestMstId] { OnClickPopupOldEventStoryOpen(questMstId); }));
}

void QuestChapterListController::OnClickPopupOldEventStoryOpen(int questMstId) {
  // On success the player goes straight to the event's stages, so this list isn't rebuilt. A
  // refusal shows its reason and stays here.
  const auto onAnswer = Guard([this, questMstId](const Shared<OpenEventQuestProgressDataRes>& res) {
    QuestScreen::Release();
    if (!res->isSuccess) return QuestScreen::ShowRefusal(res->error);
    QuestScreen::Toast(Localize("開放しました。"));
    const auto stages = MakeShared<QuestSceneTransitionData>();
    stages->QuestType = QuestType;
    stages->QuestMstId = questMstId;
    // Set to true whatever the mode of this list, since the opened story belongs to recollection.
    stages->IsRemine = true;
    QuestScreen::Leave(*this, SceneName::QuestSceneList, stages);
  });
  QuestScreen::SetBusy(true);
  // The error callback releases the screen too, so the busy state ends whether or not an answer
  // arrives.
  QuestApi::OpenEventQuestProgressData(onAnswer, &QuestScreen::Release, CommonConst::ITEM_OLD_QUEST_STORY_OPEN_TICKET,
                                       questMstId);
}

}  // namespace Lumo
