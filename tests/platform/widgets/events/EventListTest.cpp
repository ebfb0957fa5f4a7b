/*
 * Checks how an EventList runs its handlers when they are added, removed, raised or destroyed in
 * awkward moments, and how its wiring is read from a file and copied. Handlers append to the text
 * of a Diary, so one string shows which of them ran, in what order and how often.
 */
#include "platform/widgets/events/EventList.h"

#include "platform/base/Error.h"
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {

class Diary : public Component {
public:
    // The names given here are what level files use to fill the event and to find the method it
    // calls.
    static void Describe(Fields<Diary>& fields) {
        fields.Add("event", &Diary::event);
        fields.Method("Write", &Diary::Write);
    }

    void Write(const std::string& entry) { text += entry; }
    void WriteA() { Write("a"); }
    void WriteB() { Write("b"); }

    EventList event;
    std::string text;
};

VESK_COMPONENT(Diary, Component);

class EventListTest : public AppTest {
protected:
    Diary& diary = SceneObject::Create("Diary").Add<Diary>();
    EventList list;
};

TEST_F(EventListTest, RunsInOrderWithoutDuplicatesAndDropsOneShots) {
    list.Add(diary, &Diary::WriteB, EventList::Repeat::Once);
    list.Add(diary, &Diary::WriteA);
    list.Add(diary, &Diary::WriteA);
    list.Raise();
    list.Raise();
    // The first raise writes "ba" and the second "a": the one-shot is gone, and adding WriteA
    // twice counts once.
    EXPECT_EQ(diary.text, "baa");
}

TEST_F(EventListTest, MayBeEditedAndRaisedWhileItRuns) {
    // Runs first and edits the list that is being raised. The removed WriteA is skipped, the added
    // handler waits for the next raise, and the nested raise adds nothing, which leaves a single
    // "b".
    const auto meddle = [&] {
        list.Remove(diary, &Diary::WriteA);
        list.Add(diary, [&] { diary.Write("n"); });
        list.Raise();
    };
    list.Add(diary, meddle, EventList::Repeat::Once);
    list.Add(diary, &Diary::WriteA);
    list.Add(diary, &Diary::WriteB);
    list.Raise();
    EXPECT_EQ(diary.text, "b");
    list.Raise();
    EXPECT_EQ(diary.text, "bbn");
}

TEST_F(EventListTest, SurvivesFailingAndDestroyedTargets) {
    Diary& doomed = SceneObject::Create("Doomed").Add<Diary>();
    list.Add(diary, [&] {
        doomed.Owner().DestroyNow();
        throw Error("handler broke");
    });
    // The handler captures the living diary, so it would write "dead" if the list did not notice
    // that its target is destroyed.
    list.Add(doomed, [&] { diary.Write("dead"); });
    list.Add(diary, &Diary::WriteA);
    list.Raise();
    EXPECT_EQ(diary.text, "a");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("handler broke")));
}

TEST_F(EventListTest, ACopyInheritsTheWiringOfItsFileRelinked) {
    files.Write("Levels/Wired.json", R"({"objects": [{"name": "Wired", "components": {"Diary": {
        "event": [{"target": ".", "method": "Write"},
                  {"target": ".", "method": "Write", "argument": "!", "oneShot": true}]}}}]})");
    options.level = "Wired";
    Start();
    Diary& original = *SceneGraph::Find("Wired")->Get<Diary>();
    // Added by code, not by the file, so the copy must not inherit it; otherwise an "a" would show
    // up in its text.
    original.event.Add(original, &Diary::WriteA);

    Diary& copy = *original.Owner().Instantiate().Get<Diary>();
    copy.event.Raise(std::string("x"));
    copy.event.Raise(std::string("y"));
    // The first entry passes on the raised argument, the second its own "!" and just once. That
    // makes "x!" and then "y". The target "." means the copy's own object, so the original stays
    // empty.
    EXPECT_EQ(copy.text, "x!y");
    EXPECT_EQ(original.text, "");
}

} // namespace Vesk::Testing
