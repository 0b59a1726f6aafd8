// The entries of last_choices.h that remember a chapter, stage, movie or radio episode for each list.
#include "data/save/last_choices.h"

#include "base/seq.h"

namespace Lumo {

namespace {

// Every list remembers one choice; `inList` tells whether a choice belongs to the list in question.
template <class Choice>
void Choose(std::vector<Choice>& choices, const Choice& choice, auto inList) {
  // The old choice has to go before the new one is added, because inList matches both. With {1,
  // 20, false} in chapterList, setting type 1 to quest 35 with isRemain false leaves {1, 35,
  // false}, while {1, 20, true} stays.
  std::erase_if(choices, inList);
  choices.push_back(choice);
}

auto InChapterList(int type, bool isRemain) {
  // Captures by value, so the predicate stays valid after this function has returned.
  return [=](const QuestChapterChoice& choice) { return choice.Type == type && choice.IsRemain == isRemain; };
}

auto InStageList(int questMstId, bool isRemain) {
  return [=](const QuestSceneChoice& choice) { return choice.QuestMstId == questMstId && choice.IsRemain == isRemain; };
}

auto InMovieList(int questMstId) {
  return [=](const MovieSceneChoice& choice) { return choice.QuestMstId == questMstId; };
}

auto InEpisodeList(int radioMstId) {
  return [=](const RadioSceneChoice& choice) { return choice.RadioMstId == radioMstId; };
}

}  // namespace

void QuestChapterSelectOption::SetChapterData(int type, int questMstId, bool isRemain) {
  // The predicate must get the same type and isRemain as the new choice; otherwise another list
  // would lose its choice and this one could hold two.
  Choose(chapterList, {type, questMstId, isRemain}, InChapterList(type, isRemain));
}

int QuestChapterSelectOption::GetChapterMstId(int type, bool isRemain) const {
  // The member is read straight from what seq::Find returns, with no check for a list that has no
  // choice yet.
  return seq::Find(chapterList, InChapterList(type, isRemain)).QuestMstId;
}

void QuestSceneSelectOption::SetSceneData(int questMstId, int questSceneMstId, bool isRemain) {
  // The quest id goes into both the choice and the predicate, since here it names the list.
  Choose(sceneList, {questMstId, questSceneMstId, isRemain}, InStageList(questMstId, isRemain));
}

int QuestSceneSelectOption::GetSceneMstId(int questMstId, bool isRemain) const {
  return seq::Find(sceneList, InStageList(questMstId, isRemain)).QuestSceneMstId;
}

void MovieSceneSelectOption::SetSceneData(int questMstId, int eventAppealMstId) {
  // One choice for each quest: a second event appeal for the same quest replaces the first.
  Choose(sceneList, {questMstId, eventAppealMstId}, InMovieList(questMstId));
}

int MovieSceneSelectOption::GetSceneMstId(int questMstId) const {
  // The quest id is only searched for; the answer is the other member.
  return seq::Find(sceneList, InMovieList(questMstId)).EventAppealMstId;
}

void RadioSceneSelectOption::SetSceneData(int radioMstId, int radioDetailMstId) {
  // Works as for movies, with the radio id naming the list.
  Choose(sceneList, {radioMstId, radioDetailMstId}, InEpisodeList(radioMstId));
}

int RadioSceneSelectOption::GetSceneMstId(int radioMstId) const {
  return seq::Find(sceneList, InEpisodeList(radioMstId)).RadioDetailMstId;
}

// Covers the choice types as well as the entries, since the lists are made of them.
LUMO_RECORD_TYPE(QuestChapterChoice);
LUMO_RECORD_TYPE(QuestChapterSelectOption);
LUMO_RECORD_TYPE(QuestSceneChoice);
LUMO_RECORD_TYPE(QuestSceneSelectOption);
LUMO_RECORD_TYPE(MovieChapterSelectOption);
LUMO_RECORD_TYPE(MovieSceneChoice);
LUMO_RECORD_TYPE(MovieSceneSelectOption);
LUMO_RECORD_TYPE(RadioChapterSelectOption);
LUMO_RECORD_TYPE(RadioSceneChoice);
LUMO_RECORD_TYPE(RadioSceneSelectOption);

}  // namespace Lumo
