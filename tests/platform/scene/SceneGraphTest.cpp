/*
 * Runs a scene frame by frame and checks when components hear of changes, how long objects live,
 * and how poses, searches and levels behave. Witness components record the hooks they get and pass
 * each hook's name to one shared handler, through which a test listens or interferes.
 * SceneGraphTest starts the app, counts the live objects, and after the test clears the scene and
 * expects the same count. MischiefTest builds on it: Plant makes a small tree that is switched
 * off, the test installs its handler, and LiveALife takes the tree through its life, checking its
 * consistency between steps.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/ScriptMemory.h"
#include "platform/base/SlotPool.h"
#include "platform/math/Random.h"
#include "platform/scene/Declare.h"
#include "platform/scene/Template.h"
#include "support/AllocationCounter.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"

#include <set>

namespace Vesk {
namespace {

using testing::ElementsAre;
using Testing::Near;

// Reports every hook, and fails the test when one comes out of turn.
class Witness : public Component {
public:
    // Shared by all witnesses, so one handler hears the whole scene. A handler that captures a
    // test's locals must be dropped before hooks run without them, which TearDown does.
    static inline std::function<void(Witness&, std::string_view hook)> onHook;
    // Counts witnesses between their create and destroy hooks, not constructed ones: a witness
    // under an inactive parent or in a template does not count yet.
    static inline int alive = 0;

    // Gives Poke the name by which OnStart asks for it to be called repeatedly.
    static void Describe(Fields<Witness>& fields) { fields.Method("Poke", &Witness::Poke); }

    // Both flags are set or neither is: a witness that was never active is freed without a create
    // or destroy hook, but one that was created must have been told of its end.
    ~Witness() override { EXPECT_EQ(_created, _destroyed); }

    // Built from the hooks received and not asked of the engine, so that ExpectConsistent can
    // compare the two.
    bool BelievesItRuns() const { return _enabled; }

    void OnCreate() override {
        // The exchange sets the flag and returns its old value, so a second create hook fails
        // here. The other flags are checked in the same way.
        EXPECT_FALSE(std::exchange(_created, true));
        ++alive;
        Report("create");
    }
    void OnEnable() override {
        EXPECT_FALSE(std::exchange(_enabled, true));
        Report("enable");
    }
    void OnStart() override {
        EXPECT_FALSE(std::exchange(_started, true));
        // The routine waits for the next frame before its first report, while the repeated call
        // has a delay of 0 and comes in the starting frame. So a first frame reports "call", but
        // neither "routine" nor "end".
        StartRoutine(Loop());
        CallRepeatedly("Poke", 0, 0.01f);
        ReportRunning("start");
    }
    void OnPhysicsStep() override { ReportRunning("physics"); }
    void OnFrame() override {
        // The hook may come once per frame: the last frame's number is swapped for the current
        // one, and the two must differ. The start value of -1 lets the first frame pass.
        EXPECT_NE(std::exchange(_lastFrame, Clock::Frame()), Clock::Frame());
        ReportRunning("frame");
    }
    void OnAnimate() override { ReportRunning("animate"); }
    void OnAfterFrame() override { ReportRunning("after"); }
    void OnGui() override { ReportRunning("gui"); }
    void OnDisable() override {
        EXPECT_TRUE(std::exchange(_enabled, false));
        Report("disable");
    }
    void OnDestroy() override {
        // A witness that is enabled has to hear disable before destroy.
        EXPECT_FALSE(_enabled);
        EXPECT_FALSE(std::exchange(_destroyed, true));
        --alive;
        // Goes past Report, which would fail now that _destroyed is set.
        Tell("destroy");
    }
    // This hook and those below need a witness that is created but not one that runs, so they use
    // Report and not ReportRunning.
    void OnParentChanged() override { Report("parent"); }
    void OnLayerChanged() override { Report("layer"); }
    void OnFocus(bool) override { Report("focus"); }
    void OnPause(bool) override { Report("pause"); }
    bool OnQuitRequest() override {
        Report("quit");
        return false;
    }

private:
    void Poke() { Report("call"); }

    // Has no end of its own and must be stopped from outside. If it went on after the destroy
    // hook, Report would fail.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Report("routine");
            co_await EndOfFrame();
            Report("end");
        }
    }

    void ReportRunning(std::string_view hook) {
        EXPECT_TRUE(_enabled && _started) << hook;
        Report(hook);
    }

    void Report(std::string_view hook) {
        EXPECT_TRUE(_created && !_destroyed) << hook;
        Tell(hook);
    }

    void Tell(std::string_view hook) {
        // Calling an empty std::function throws, and hooks also run while no handler is set, for
        // instance during the Clear in TearDown.
        if (onHook) {
            onHook(*this, hook);
        }
    }

    std::int64_t _lastFrame = -1;
    bool _created = false;
    bool _enabled = false;
    bool _started = false;
    bool _destroyed = false;
};

VESK_COMPONENT(Witness, Component);

// Counts the changes of its object's pose that it hears of.
class PoseListener : public Component {
public:
    static void Describe(Fields<PoseListener>&) {}

    int heard = 0;

protected:
    void OnPoseChanged() override { ++heard; }
};

VESK_COMPONENT(PoseListener, Component);

// A listener interface, which has no class of its own.
class Nudgeable {
public:
    virtual ~Nudgeable() = default;
    virtual void Nudge() = 0;
};

// The interface is a second base, so a pointer to it generally differs from the pointer to the
// component, and a look-up by interface has to convert between them.
class NudgedListener : public PoseListener, public Nudgeable {
public:
    static void Describe(Fields<NudgedListener>&) {}

    void Nudge() override {}
};

VESK_COMPONENT(NudgedListener, PoseListener);

// Says when it is asked to prefetch and when its frame hook runs.
class Prefetcher : public Component {
public:
    static void Describe(Fields<Prefetcher>&) {}

    // Shared by the prefetchers, so that the order among them shows. It is kept from frame to
    // frame until a test clears it.
    static inline std::vector<std::string> heard;
    std::string name;

protected:
    void OnPrefetch() const override { heard.push_back("prefetch " + name); }
    void OnFrame() override { heard.push_back("frame " + name); }
};

VESK_COMPONENT(Prefetcher, Component);

// Makes something on the scripts' budget as the hooks named begin, before it changes anything, so
// that a refusal leaves it as it was.
class Greedy : public Component {
public:
    std::set<std::string_view> greedyIn;

    void OnEnable() override { MakeIn("enable"); }
    void OnDisable() override { MakeIn("disable"); }

private:
    // Make throws ScriptMemoryRefused when the budget has no room, and the hook ends there. When
    // it succeeds, Drop gives the same amount back.
    void MakeIn(std::string_view hook) const {
        if (greedyIn.contains(hook)) {
            ScriptMemory::Make(1);
            ScriptMemory::Drop(1);
        }
    }
};

VESK_COMPONENT(Greedy, Component);

class SceneGraphTest : public Testing::AppTest {
protected:
    void SetUp() override {
        Start();
        // Taken after Start, so that objects made while the app starts are not held against the
        // test.
        liveAtStart = Object::LiveCount();
    }

    void TearDown() override {
        // Must come before Clear, which runs the last hooks of whatever is left: the handler may
        // refer to locals of a test body that has already returned.
        Witness::onHook = nullptr;
        SceneGraph::Clear();
        EXPECT_EQ(Witness::alive, 0);
        EXPECT_EQ(Object::LiveCount(), liveAtStart);
    }

    // Where the new object is active in the tree, create and enable run before this returns. Under
    // an inactive parent or in a template they wait.
    static SceneObject& Make(std::string_view name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).Add<Witness>().Owner();
    }

    void Record() {
        Witness::onHook = [this](Witness&, std::string_view hook) { _heard.emplace_back(hook); };
    }
    // Empties the log while handing it over, so each expectation covers just the hooks since the
    // one before.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    std::size_t liveAtStart = 0;

private:
    std::vector<std::string> _heard;
};

TEST_F(SceneGraphTest, HooksComeInTheOrderOfAFrame) {
    Record();
    SceneObject& object = Make("A");
    EXPECT_THAT(Heard(), ElementsAre("create", "enable"));
    Step();
    EXPECT_THAT(Heard(), ElementsAre("start", "physics", "frame", "call", "animate", "after"));
    // Asked twice in a frame, the object still gets one disable and one destroy. It lives through
    // that frame first, so "end" is heard ahead of both.
    object.Destroy();
    object.Destroy();
    Step();
    EXPECT_THAT(Heard(), ElementsAre("physics", "frame", "routine", "call", "animate", "after",
                                     "end", "disable", "destroy"));
}

TEST_F(SceneGraphTest, CreationWaitsForActivationAndDisableComesThroughAnAncestor) {
    Record();
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    Make("Child", &parent);
    // Destroyed before it was ever active, so it must leave nothing in the log.
    Make("Never", &parent).DestroyNow();
    Step();
    EXPECT_THAT(Heard(), ElementsAre());
    // Create, enable and disable come at once, without a frame. Start would come with the next
    // frame, but by then the child is off again, so the Step adds nothing.
    parent.SetActive(true);
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("create", "enable", "disable"));
}

TEST_F(SceneGraphTest, AnErrorEndsOnlyItsHookAndNamesTheObject) {
    Make("Child", &SceneObject::Create("Parent"));
    Make("Other");
    int frames = 0;
    Witness::onHook = [&](Witness& witness, std::string_view hook) {
        // The count goes up before the error, so the failing call is included: two witnesses over
        // two frames make 4. A lower number would mean that the error had cost a witness a later
        // hook.
        if (hook == "frame" && ++frames == 1) {
            // Following an empty Ref throws, which is the error wanted here.
            Ref<SceneObject>()->SetName(witness.Owner().Name());
        }
    };
    Step(2);
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(Testing::TakeError("Parent/Child"));
}

TEST_F(SceneGraphTest, ReferencesLastUntilTheDelayHasPassedAndNeverComeBack) {
    const Ref<SceneObject> parent = &Make("Parent");
    const Ref<SceneObject> child = &Make("Child", parent.Get());
    parent->Destroy(0.1f);
    // The delay outlasts four frames and runs out in the fifth.
    Step(4);
    EXPECT_TRUE(child);
    Step();
    // Makes as many objects as were just destroyed, which may land at the old addresses. The old
    // references have to stay empty even so.
    Make("Reuser", &Make("Reuser"));
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Name(), Error);
}

// The destructions due at the end of a frame free each victim before the next one's hooks run, so
// what those hooks make may take a victim's memory: handles still tell the two apart.
TEST_F(SceneGraphTest, WhatACrowdMakesAsItGoesMayTakeItsMemoryAndStays) {
    constexpr std::size_t kCrowd = 4;
    std::vector<Ref<SceneObject>> crowd;
    // Bare addresses, kept for comparison and not followed once the crowd is gone.
    std::set<const SceneObject*> places;
    for (std::size_t i = 0; i < kCrowd; ++i) {
        places.insert(crowd.emplace_back(&Make("One")).Get());
    }
    std::vector<Ref<SceneObject>> newcomers;
    Witness::onHook = [&](Witness&, std::string_view hook) {
        if (hook == "destroy") {
            // A newcomer carries no witness, so its own end never comes back into this handler.
            newcomers.emplace_back(&SceneObject::Create("Newcomer"));
        }
    };
    for (const Ref<SceneObject>& one : crowd) {
        one->Destroy();
    }
    Step();
    EXPECT_TRUE(std::ranges::none_of(crowd, [](const auto& one) { return bool(one); }));
    ASSERT_EQ(newcomers.size(), kCrowd);
    std::size_t inAVictimsPlace = 0;
    for (const Ref<SceneObject>& newcomer : newcomers) {
        ASSERT_TRUE(newcomer);
        EXPECT_TRUE(newcomer->IsActiveInTree());
        inAVictimsPlace += places.contains(newcomer.Get()) ? 1 : 0;
    }
    // Without the pool it is up to the heap where newcomers go, so reuse cannot be demanded.
    if (SlotPool::kPooled) {
        EXPECT_GT(inAVictimsPlace, 0U);
    }
}

// A change whose hook the budget refuses is taken back whole, though the hooks of the take-back
// find no room either: nothing is left running on an object that is off.
TEST_F(SceneGraphTest, AChangeWhoseHookIsRefusedIsTakenBackWholeAtASpentBudget) {
    const std::pair<std::string_view, void (*)(SceneObject&, SceneObject&)> changes[] = {
        {"switched on", [](SceneObject& object, SceneObject&) { object.SetActive(true); }},
        {"moved under a parent that is on",
         [](SceneObject& object, SceneObject& on) { object.SetParent(&on); }},
    };
    // For the first change the parent is on and the object off; for the second it is the other way
    // round. In both cases the object is inactive in the tree beforehand, and the change would
    // make it active.
    for (const auto& [change, make] : changes) {
        SceneObject& off = SceneObject::Create("Off");
        SceneObject& on = SceneObject::Create("On");
        SceneObject& object = SceneObject::Create("Greedy", &off);
        auto& first = object.Add<Greedy>();
        auto& second = object.Add<Greedy>();
        off.SetActive(change == changes[0].first);
        object.SetActive(change != changes[0].first);
        // Set after the components were added, so that no hook of the set-up is refused. During
        // the change the first is enabled, the second refuses, and the first must then be disabled
        // although its own hook throws too.
        first.greedyIn = {"disable"};
        second.greedyIn = {"enable"};
        const std::size_t budget = ScriptMemory::Budget();
        // A budget equal to what is held leaves no room, so Make(1) is refused. The old budget
        // returns before the checks and the clean-up.
        ScriptMemory::SetBudget(ScriptMemory::Held());
        {
            const ScriptMemory::ScriptCall call;
            EXPECT_THROW(make(object, on), ScriptMemoryRefused) << change;
        }
        ScriptMemory::SetBudget(budget);
        EXPECT_EQ(object.Parent(), &off) << change;
        EXPECT_FALSE(object.IsActiveInTree()) << change;
        EXPECT_FALSE(first.IsRunning()) << change;
        EXPECT_FALSE(second.IsRunning()) << change;
        off.DestroyNow();
        on.DestroyNow();
    }
}

TEST_F(SceneGraphTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    SceneObject& parent = Make("Parent");
    parent.SetPosition({1, 2, 3});
    // A quarter turn lays the parent's axes along the world's, so its uneven scale can be undone
    // without shear. The child's x runs along the parent's z of scale 8, for example, so a local
    // scale of 1/8 gives 1 in the world.
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale({2, 4, 8});
    SceneObject& child = Make("Child");
    child.SetPosition({5, 6, 7});

    ASSERT_TRUE(child.SetParent(&parent));
    EXPECT_THAT(child.Position(), Near({5, 6, 7}));
    EXPECT_THAT(child.Forward(), Near(Math::kForward));
    EXPECT_THAT(child.WorldScale(), Near(Math::kOne));
    EXPECT_FALSE(parent.SetParent(&child) || parent.SetParent(&parent));

    // The parent rises by 10 and takes the child from 6 to 16. Its y scale of 4 stretches the
    // offset between the two, not the move itself.
    parent.SetPosition({1, 12, 3});
    EXPECT_THAT(child.Position(), Near({5, 16, 7}));
    EXPECT_THAT(child.PointToLocal(child.PointToWorld({1, 2, 3})), Near({1, 2, 3}));
}

// A phase asks each component that prefetches to do so just before the turn of the one ahead of
// it, and plain ones are passed by.
TEST_F(SceneGraphTest, APhaseAsksTheNextComponentToPrefetch) {
    for (const char* name : {"a", "b", "c"}) {
        SceneObject::Create(name).Add<Prefetcher>().name = name;
        Make("Plain");
    }
    Step();
    Prefetcher::heard.clear();
    Step();
    // Nothing stands ahead of a, so it is not asked to prefetch, and after c there is nobody left
    // to ask. The log was cleared after the starting frame, so this is one later frame alone.
    EXPECT_THAT(Prefetcher::heard,
                ElementsAre("prefetch b", "frame a", "prefetch c", "frame b", "frame c"));
}

// Whichever poses were read since, a move reaches every descendant: against positions summed
// along the chain, over random moves and reads in a tree with branches and depth.
TEST_F(SceneGraphTest, AMoveReachesEveryDescendantWhateverWasReadBetween) {
    constexpr int kSteps = 4000;
    // Each entry is the index of a parent and smaller than its own index, so tree[parent] exists
    // when it is needed; -1 marks the root. The longest chain is 7, 3, 2, 1, 0.
    constexpr int kParents[] = {-1, 0, 1, 2, 1, 0, 5, 3};
    std::vector<SceneObject*> tree;
    for (const int parent : kParents) {
        tree.push_back(&SceneObject::Create("Node", parent < 0 ? nullptr : tree[parent]));
    }
    // Summing local positions gives the world position only because no node here is turned or
    // scaled. The parameter is a copy, which walks up until it reaches the root's -1.
    const auto expected = [&](int node) {
        Vector3 sum(0);
        for (; node >= 0; node = kParents[node]) {
            sum += tree[node]->LocalPosition();
        }
        return sum;
    };
    // A fixed seed lets a failing step be repeated.
    Random::Seed(7);
    for (int step = 0; step < kSteps; ++step) {
        const int node = Random::Range(0, static_cast<int>(tree.size()));
        if (Random::Value() < 0.3f) {
            // One whole number serves all three axes. Sums of a few small whole numbers are exact
            // in a float, so rounding does not blur the comparison.
            tree[node]->SetLocalPosition(Vector3(Random::Range(-8, 8)));
        } else {
            ASSERT_THAT(tree[node]->Position(), Near(expected(node))) << "step " << step;
        }
    }
}

// Listeners among other components, one far down the list, hear every move once, also after a
// component before them has gone.
TEST_F(SceneGraphTest, EveryPoseListenerHearsOfAMoveWhereverItStands) {
    constexpr int kOthers = 10;
    SceneObject& object = SceneObject::Create("Listened");
    std::vector<Component*> others;
    for (int i = 0; i < kOthers; ++i) {
        others.push_back(&object.Add<Witness>());
    }
    // Stands behind ten components, and late behind twenty-one. Destroying the first ten shifts
    // both towards the front.
    const Ref<PoseListener> early = &object.Add<PoseListener>();
    for (int i = 0; i < kOthers; ++i) {
        object.Add<Witness>();
    }
    const Ref<PoseListener> late = &object.Add<PoseListener>();
    const auto move = [&](float x) {
        // Reads the world pose first, so that each move starts from a pose that has been read.
        object.Position();
        object.SetLocalPosition({x, 0, 0});
        return std::pair(early->heard, late->heard);
    };
    EXPECT_EQ(move(1), std::pair(1, 1));
    for (Component* other : others) {
        other->Destroy();
    }
    Step();
    EXPECT_EQ(move(2), std::pair(2, 2));
    early->Destroy();
    Step();
    // Losing a neighbour is not a move, so the count stands still.
    EXPECT_EQ(late->heard, 2);
    // The lambda reads early->heard, and early is gone by now, so the last move is written out.
    object.Position();
    object.SetLocalPosition({3, 0, 0});
    EXPECT_EQ(late->heard, 3);
}

TEST_F(SceneGraphTest, ALookUpFindsTheFirstOfAClassOrInterfaceAmongManyOthers) {
    constexpr int kOthers = 100;
    SceneObject& object = SceneObject::Create("Crowded");
    for (int i = 0; i < kOthers; ++i) {
        object.Add<Witness>();
    }
    // Asked while nothing fits yet, so that a miss remembered from here would show once a match is
    // added.
    EXPECT_EQ(object.Get<PoseListener>(), nullptr);
    EXPECT_EQ(object.Get<Nudgeable>(), nullptr);
    auto& nudged = object.Add<NudgedListener>();
    auto& plain = object.Add<PoseListener>();
    // The subclass counts as a PoseListener and was added first, so it wins over the exact class.
    EXPECT_EQ(object.Get<PoseListener>(), &nudged);
    EXPECT_EQ(object.Get<Nudgeable>(), &nudged);
    EXPECT_EQ(object.Get(ComponentClass::Of(typeid(PoseListener))), &nudged);
    EXPECT_THAT(object.GetAll<PoseListener>(), ElementsAre(&nudged, &plain));
    nudged.Destroy();
    Step();
    EXPECT_EQ(object.Get<PoseListener>(), &plain);
    // The one component with the interface is gone, whereas the look-up by class moves on to
    // plain.
    EXPECT_EQ(object.Get<Nudgeable>(), nullptr);
    EXPECT_EQ(object.Get<Prefetcher>(), nullptr);
    EXPECT_EQ(object.GetAll<Witness>().size(), kOthers);
    object.Destroy();
}

TEST_F(SceneGraphTest, APoseSurvivesAScaleOfZeroAndValuesThatAreNotFinite) {
    SceneObject& flat = Make("Flat");
    flat.SetLocalScale(Math::kZero);
    SceneObject& child = Make("Child");
    // Working out a local pose under a scale of 0 would mean dividing by zero.
    child.SetParent(&flat);
    child.SetLocalPosition({NAN, 0, 0});
    child.SetLocalRotation({0, 0, 0, 0});
    flat.SetLocalScale(Math::kOne);
    // The point comes back unmoved, so the child's pose amounts to none at all: neither the NaN
    // nor the rotation of length zero has stuck.
    EXPECT_THAT(child.PointToWorld(Math::kOne), Near(Math::kOne));
}

TEST_F(SceneGraphTest, GlobalSearchesSeeActiveObjectsOnly) {
    SceneObject& a = Make("a");
    SceneObject& b = Make("b", &a);
    SceneObject& c = Make("c", &b);
    c.SetTag("Lamp");
    EXPECT_EQ(SceneGraph::Find("b/c"), &c);
    // A leading slash ties the path to a root, and b lies under a. Without the slash the path may
    // begin deeper in the tree.
    EXPECT_EQ(SceneGraph::Find("/b/c"), nullptr);
    EXPECT_EQ(SceneGraph::FindWithTag("Lamp"), &c);

    b.SetActive(false);
    EXPECT_EQ(SceneGraph::Find("c"), nullptr);
    EXPECT_EQ(SceneGraph::FindWithTag("Lamp"), nullptr);
    // FindChild still reaches inactive objects. GetAllInTree leaves them out unless asked, so it
    // finds the witness on a alone and then all three.
    EXPECT_EQ(a.FindChild("b/c"), &c);
    EXPECT_EQ(a.GetAllInTree<Witness>().size(), 1U);
    EXPECT_EQ(a.GetAllInTree<Witness>(Search::IncludeInactive).size(), 3U);
}

TEST_F(SceneGraphTest, ALevelReplacesTheRootsThatAreNotKept) {
    const Ref<SceneObject> kept = &Make("Kept");
    const Ref<SceneObject> lost = &Make("Lost");
    kept->KeepAcrossLevels();
    Template level("Level");
    Make("New", &level.Root());
    // Kept and Lost make two; the witness in the template has had no create hook.
    EXPECT_EQ(Witness::alive, 2);
    SceneGraph::ReplaceLevel(level);
    EXPECT_TRUE(kept && !lost);
    // New is found as a root, so the template's own root does not come along. Its witness runs as
    // soon as the level is in, before any Step.
    EXPECT_TRUE(SceneGraph::Find("/New")->Get<Witness>()->IsRunning());
}

// Far deeper than the stack could take, were any walk to recurse.
TEST_F(SceneGraphTest, AChainFarDeeperThanAnyLevelIsCopiedPosedAndBroughtToLife) {
    constexpr int kDepth = 100'000;
    const auto bottom = [](SceneObject& top) {
        SceneObject* each = &top;
        while (each->ChildCount() > 0) {
            each = &each->Child(0);
        }
        return each;
    };
    Template level("Level");
    SceneObject* leaf = &level.Root();
    for (int i = 0; i < kDepth; ++i) {
        leaf = &SceneObject::Create("Link", leaf);
        leaf->SetLocalPosition(Math::kUp);
    }
    EXPECT_EQ(leaf->OwningTemplate(), &level);
    // No link has a witness, so the search must go through the whole chain before it can answer
    // null.
    EXPECT_EQ(level.Root().GetInTree<Witness>(), nullptr);

    SceneObject& copy = level.Root().Child(0).Instantiate();
    SceneObject& copiedLeaf = *bottom(copy);
    EXPECT_EQ(copiedLeaf.OwningTemplate(), nullptr);
    EXPECT_TRUE(copiedLeaf.IsActiveInTree());
    // The copy begins at the first link and holds all 100'000, each one unit above its parent.
    // Whole numbers of this size are exact in a float.
    EXPECT_THAT(copiedLeaf.Position(), Near({0, kDepth, 0}));
    // Around 100'000 neighbouring floats lie 1/128 apart, so the way there and back may lose a
    // fraction; hence the wider tolerance.
    EXPECT_THAT(copiedLeaf.PointToLocal(copiedLeaf.PointToWorld({1, 2, 3})), Near({1, 2, 3}, 0.1f));
    // An axis of scale 0 at the top is undone step by step all the way down.
    copy.SetLocalScale({1, 0, 1});
    // The top stands at y 1, which makes the origin -1 to it, and its scale of 0 turns that into
    // 0. The other 99'999 links then take off 1 each, which gives 1 - kDepth.
    EXPECT_THAT(copiedLeaf.PointToLocal(Math::kZero), Near({0, 1 - kDepth, 0}));

    SceneGraph::ReplaceLevel(level);
    // The level's objects move into the scene and are not copied: leaf is the same object, now
    // without a template.
    EXPECT_EQ(leaf->OwningTemplate(), nullptr);
    EXPECT_TRUE(leaf->IsActiveInTree());
    copy.DestroyNow();
    EXPECT_TRUE(leaf->IsAlive());
}

TEST_F(SceneGraphTest, ASteadyFrameAllocatesNothing) {
    const Testing::AllocationCounter fromTheStart;
    Make("Child", &Make("Parent"));
    Step(3);
    // Shows that the counter does count; otherwise the 0 below would prove nothing.
    ASSERT_GT(fromTheStart.Count(), 0U);
    const Testing::AllocationCounter steady;
    // The witnesses' routines and repeated calls go on in these frames, so they too must do
    // without allocating.
    Step(10);
    EXPECT_EQ(steady.Count(), 0U);
}

// Each object starts on a cache line of its own, and a crowd's memory, large pages and all, goes
// back once it is gone. A crowd this large needs more than the first few chunks.
TEST_F(SceneGraphTest, ACrowdSitsOnCacheLinesAndGivesItsMemoryBack) {
    constexpr int kCrowd = 12'000;
    // Gives memory left idle by earlier tests time to go back, so that the counts taken next do
    // not shrink later by themselves.
    Step(SlotPool::kFramesIdle + 1);
    const std::size_t chunks = SlotPool::ChunkCount();
    const std::size_t regions = SlotPool::RegionCount();
    SceneObject& root = Make("Root");
    for (int i = 0; i < kCrowd; ++i) {
        const SceneObject& one = Make("One", &root);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&one) % SlotPool::kCacheLine, 0U);
    }
    Step();
    if (SlotPool::kPooled) {
        EXPECT_GT(SlotPool::ChunkCount(), chunks);
        EXPECT_GT(SlotPool::RegionCount(), regions);
    }
    root.Destroy();
    // The crowd goes at the end of the first of these frames; the others leave its memory idle for
    // long enough to be given back.
    Step(SlotPool::kFramesIdle + 2);
    EXPECT_EQ(SlotPool::ChunkCount(), chunks);
    EXPECT_EQ(SlotPool::RegionCount(), regions);
}

// What a hook may do to a victim, with a bystander to hand.
using Mischief = void (*)(Witness& victim, SceneObject& other);

// Lambdas without captures turn into plain function pointers, so the table can be constexpr. The
// tests below take its size from the array, so a new entry is tried without further changes.
constexpr Mischief kMischiefs[] = {
    [](Witness& victim, SceneObject&) { victim.DestroyNow(); },
    [](Witness& victim, SceneObject&) { victim.Destroy(); },
    [](Witness& victim, SceneObject&) { victim.SetEnabled(!victim.IsEnabled()); },
    [](Witness& victim, SceneObject&) { victim.StopAllRoutines(); },
    [](Witness& victim, SceneObject&) { victim.Owner().DestroyNow(); },
    [](Witness& victim, SceneObject&) { victim.Owner().Destroy(); },
    [](Witness& victim, SceneObject&) { victim.Owner().SetActive(!victim.Owner().IsActive()); },
    [](Witness& victim, SceneObject&) { victim.Owner().SetParent(nullptr); },
    [](Witness& victim, SceneObject&) { victim.Owner().SetSiblingIndex(0); },
    [](Witness& victim, SceneObject& other) { victim.Owner().SetParent(&other); },
    [](Witness& victim, SceneObject& other) { other.SetParent(&victim.Owner()); },
    [](Witness& victim, SceneObject& other) { victim.Owner().Instantiate(&other); },
    [](Witness& victim, SceneObject& other) { other.Instantiate(&victim.Owner()); },
    [](Witness& victim, SceneObject&) {
        // The victim's owner may already be on its way out when a disable or destroy hook gets
        // here, and nothing is added to it then.
        if (victim.Owner().IsAlive()) {
            victim.Owner().Add<Witness>();
        }
    },
};

class MischiefTest : public SceneGraphTest {
protected:
    // Root(First, Middle(Leaf), Last) with two witnesses on Middle, and Other; all inactive.
    void Plant() {
        SceneObject& root = SceneObject::Create("Root");
        // Switched off before anything is added, so no witness in this tree hears a hook until
        // LiveALife switches it on.
        root.SetActive(false);
        root.Add<Witness>();
        Make("First", &root);
        SceneObject& middle = Make("Middle", &root);
        middle.Add<Witness>();
        Make("Leaf", &middle);
        Make("Last", &root);
        cast.clear();
        // The walk gives Root 0, First 1, the two on Middle 2 and 3, Leaf 4 and Last 5. The
        // constants of the next test rest on this order.
        for (Witness* witness : root.GetAllInTree<Witness>(Search::IncludeInactive)) {
            cast.emplace_back(witness);
        }
        // Lies outside Root's tree, so its witness is not among the cast.
        other = &Make("Other");
        _root = &root;
    }

    // Makes every hook run.
    void LiveALife() {
        WithRoot([](SceneObject& root) { root.SetActive(true); });
        // Two frames are needed, since a routine first reports in the second.
        Step(2);
        // Step brings no gui, focus, pause or quit hook, so these are set off by hand.
        SceneGraph::RunPhase(Hook::Gui);
        SceneGraph::AnnounceFocus(false);
        SceneGraph::AnnouncePause(true);
        SceneGraph::AskToQuit();
        // Top is active, so the root hears of a new parent while it keeps running.
        WithRoot([](SceneObject& root) { root.SetParent(&SceneObject::Create("Top")); });
        WithRoot([](SceneObject& root) {
            root.ForEachInTree([](SceneObject& each) { each.SetLayer(3); });
        });
        WithRoot([](SceneObject& root) { root.SetActive(false); });
        WithRoot([](SceneObject& root) { root.SetActive(true); });
        Step();
        WithRoot([](SceneObject& root) { root.Destroy(); });
        Step(2);
        ExpectConsistent(SceneGraph::Roots(), nullptr);
        Witness::onHook = nullptr;
        SceneGraph::Clear();
        // Copies and components that the mischief added must be gone as well, or the count would
        // be off.
        EXPECT_EQ(Object::LiveCount(), liveAtStart);
    }

    std::vector<Ref<Witness>> cast;
    Ref<SceneObject> other;

private:
    void WithRoot(void (*act)(SceneObject&)) {
        // An earlier hook may have destroyed the root, and its part is then skipped. The rest of
        // the scene is checked all the same.
        if (_root) {
            act(*_root);
        }
        ExpectConsistent(SceneGraph::Roots(), nullptr);
    }

    static void ExpectConsistent(const ChildList& objects, const SceneObject* parent) {
        for (SceneObject& object : objects) {
            EXPECT_TRUE(object.IsAlive());
            EXPECT_EQ(object.Parent(), parent);
            // The index an object reports must lead back to it in its parent's list.
            EXPECT_EQ(&objects[object.SiblingIndex()], &object);
            EXPECT_EQ(object.IsActiveInTree(),
                      object.IsActive() && (parent == nullptr || parent->IsActiveInTree()));
            for (const Witness* witness : object.GetAll<Witness>()) {
                // An enabled witness on an active object must have heard enable last; any other
                // must have heard disable, or nothing yet.
                EXPECT_EQ(witness->BelievesItRuns(),
                          witness->IsEnabled() && object.IsActiveInTree());
            }
            ExpectConsistent(object.Children(), &object);
        }
    }

    Ref<SceneObject> _root;
};

TEST_F(MischiefTest, AnyHookMayDoAnythingToAnyNeighbour) {
    constexpr std::size_t kCulprit = 2; // the first on Middle
    constexpr std::size_t kCastSize = 6;
    for (const std::string_view hook :
         {"create", "enable", "start", "physics", "frame", "routine", "call", "animate", "after",
          "gui", "end", "focus", "pause", "quit", "parent", "layer", "disable", "destroy"}) {
        // One number picks both the mischief and its victim: turn 20 gives 20 / 6 = 3,
        // StopAllRoutines, and 20 % 6 = 2, the culprit itself.
        for (std::size_t turn = 0; turn < std::size(kMischiefs) * kCastSize; ++turn) {
            SCOPED_TRACE(fmt::format("{}, turn {}", hook, turn));
            Plant();
            bool done = false;
            Witness::onHook = [&](Witness& witness, std::string_view heard) {
                // The flag is set before the mischief starts, so the same hook coming again from
                // within it does nothing more.
                if (heard == hook && cast[kCulprit] == &witness && !std::exchange(done, true)) {
                    kMischiefs[turn / kCastSize](*cast[turn % kCastSize], *other);
                }
            };
            LiveALife();
            // If the hook never came, the turn would have tested nothing, so done is required too.
            ASSERT_TRUE(done && !HasFailure());
        }
    }
}

TEST_F(MischiefTest, MischiefMayNestInsideMischief) {
    for (std::uint32_t seed = 0; seed < 1500 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        Plant();
        int budget = 8;
        // No flag keeps this handler from being entered again, so hooks set off by one mischief
        // may start the next.
        Witness::onHook = [&](Witness& witness, std::string_view hook) {
            const bool isChange = hook == "disable" || hook == "destroy" || hook == "parent";
            // The draw comes first, so the budget falls only for hooks about to act. At most eight
            // act in one life, which also bounds the nesting.
            if (Random::Value() > (isChange ? 0.4f : 0.03f) || --budget < 0) {
                return;
            }
            // The chosen victim or the bystander may be gone already; the reporting witness and
            // its owner then take their places.
            Witness* victim = cast[Random::Range(0, static_cast<int>(cast.size()))].Get();
            kMischiefs[Random::Range(0, static_cast<int>(std::size(kMischiefs)))](
                victim != nullptr ? *victim : witness, other ? *other : witness.Owner());
        };
        LiveALife();
    }
}

} // namespace
} // namespace Vesk
