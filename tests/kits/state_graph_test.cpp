/*
 * Drives a graph whose actions write letters into one shared log, so the log shows the order in
 * which states and actions ran. Some actions send events while they are being entered, which tests
 * that events are queued and taken in turn.
 */
#include "kits/state_graph/state_graph.h"

#include <gtest/gtest.h>

namespace Lumo {
namespace {

// Writes its mark, and then sends its events or else finishes.
struct Mark : StateAction {
  Mark(std::string* written, char letter, std::vector<std::string> sent) : log(written), mark(letter), events(sent) {}
  void OnEnter() override {
    *log += mark;
    for (const std::string& event : events) SendEvent(event);
    // An action that sends events never finishes, so its state can be left only through an event.
    if (events.empty()) Finish();
  }

  std::string* log;
  char mark;
  std::vector<std::string> events;
};

TEST(StateGraph, FinishesEachStepBeforeTheEventsThatArriveInIt) {
  using Events = std::vector<std::string>;
  std::string log;
  StateGraph graph;
  graph.AddState("Idle");
  graph.AddState("First").Do<Mark>(&log, 'a', Events{}).Do<Mark>(&log, 'b', Events{}).On(StateGraph::kFinished, "Last");
  // Done leaves Last before the action after c begins, so '!' is never written. Again, sent from
  // the same action, is then taken from Idle and leads to Encore.
  graph.AddState("Last").Do<Mark>(&log, 'c', Events{"Done", "Again"}).Do<Mark>(&log, '!', Events{}).On("Done", "Idle");
  graph.AddState("Encore").Do<Mark>(&log, 'd', Events{"Unknown"});
  graph.OnAnyState("Start", "First");
  graph.OnAnyState("Again", "Encore");

  graph.SendEvent("Start");
  EXPECT_EQ(log, "abcd");
  EXPECT_EQ(graph.ActiveStateName(), "Encore");
  // Counts the actions that the states hold, entered or not, so '!' is among the five.
  EXPECT_EQ(graph.ActionsOf<Mark>().size(), 5u);
}

}  // namespace
}  // namespace Lumo
