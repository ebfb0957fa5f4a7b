/*
 * Measures whether long lists stay as cheap as short ones: for scrolling, for adding a chat line
 * and for filling a text list. Each measurement spawns its list from a JSON template inside its
 * own BenchmarkApp, and only a size differs between figure and floor. The benchmark library times
 * scrolling and filling as loops, while chatting keeps its own time and returns a number. The
 * loops also check the state they leave, and throw when it is wrong.
 */
#include "platform/assets/Assets.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/scrolling/UIScrollView.h"
#include "platform/widgets/textcontrols/UITextList.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "ui/toolkit/chat/UIEmoticonList.h"
#include "ui/widgets/basic/containers/VUIScrollViewOptimize.h"

#include <chrono>

// The floor of a long list is the same work on a short one.
namespace Vesk::Benchmarks {
namespace {

// The 400-high clip region spans four cells of 100. kLine in Scrolling has to match cellHeight, or
// a step is no longer one row.
constexpr std::string_view kList = R"({
    "components": {
        "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 400, 400]},
        "UIScrollView": {"movement": "Vertical"}, "VUIScrollViewOptimize": {"item": "Row"}},
    "children": [
        {"name": "Row", "active": false, "components": {"UIWidget": {}}},
        {"name": "Grid", "components": {"UIGrid": {"cellHeight": 100, "maxPerLine": 1}}}]})";

// The fields of UIEmoticonList hold paths to the children below, so a renamed child needs its path
// changed too.
constexpr std::string_view kChat = R"({
    "components": {"UIEmoticonList": {
        "scrollBar": "Bar", "gridInfo": "View/Grid", "viewPanel": "View", "textLabel": "Line"}},
    "children": [
        {"name": "Bar", "components": {"UIScrollBar": {}}},
        {"name": "Line", "components": {"UILabel": {"enabled": false, "width": 200,
            "font": "UI/Base/Font/DefaultFont", "pivot": "TopLeft", "overflow": "ResizeHeight"}}},
        {"name": "View", "components": {"UIPanel": {"clipping": "SoftClip"}},
         "children": [{"name": "Grid"}]}]})";

// The dot names the object itself as the label. The history limit of 1,000,000 lies far above the
// 16,000 lines added, so that no line is dropped.
constexpr std::string_view kTextList = R"({
    "components": {"UITextList": {"textLabel": ".", "paragraphHistory": 1000000},
        "UILabel": {"font": "UI/Base/Font/DefaultFont", "width": 300, "height": 300,
            "overflow": "ClampContent"}}})";

SceneObject& Spawn(std::string_view json) {
    const auto source = Template::Read(DataNode::Parse(json, "list"), "", Assets::Resolver());
    return source->Root().Instantiate();
}

// Goes forty lines down and up again, from the middle of the list.
auto Scrolling(int entries) {
    return [=](benchmark::State& state) {
        constexpr int kStepsEachWay = 40;
        constexpr float kLine = 100;
        const BenchmarkApp app;
        SceneObject& object = Spawn(kList);
        auto& list = Require(object.Get<VUIScrollViewOptimize>());
        auto& view = Require(object.Get<UIScrollView>());
        list.DataInit(entries, 3);
        list.Flush();
        // Starts in the middle to leave room both ways: of 100 entries it starts near 50 and gets
        // to about 90, still short of the end.
        view.MoveRelative({0, kLine * 0.5f * static_cast<float>(entries), 0});

        const auto objects = Object::LiveCount();
        unsigned step = 0;
        for (auto _ : state) {
            // Steps 0 to 39 move down and steps 40 to 79 back up, so the view returns to its start
            // every 80 steps, however long the loop runs.
            view.MoveRelative({0, step++ / kStepsEachWay % 2 == 0 ? kLine : -kLine, 0});
        }
        // Rows that leave the view have to serve again for those that enter it, so the total stays
        // as it was.
        if (Object::LiveCount() != objects) {
            throw Error("scrolling made or destroyed objects");
        }
    };
}

// The fastest of the next lines: a timing loop would age the history that it measures.
auto Chatting(int earlierLines) {
    return [=] {
        constexpr std::string_view kLine = "[ffcc00]Tilda:[-] Apples, potions, hardly used boots!";
        constexpr int kTimedLines = 100;
        const BenchmarkApp app;
        auto& chat = Require(Spawn(kChat).Get<UIEmoticonList>());
        for (int i = 0; i < earlierLines; ++i) {
            chat.Add(kLine);
        }
        std::chrono::duration<double, std::micro> least = std::chrono::hours(1);
        for (int i = 0; i < kTimedLines; ++i) {
            const auto start = std::chrono::steady_clock::now();
            chat.Add(kLine);
            // The difference comes in the clock's own unit, so std::min needs its type spelt out
            // to turn it into microseconds.
            least = std::min<decltype(least)>(least, std::chrono::steady_clock::now() - start);
        }
        return least.count();
    };
}

// Appends that many lines to a text list that keeps them all.
template <int Lines>
void FillTextList(benchmark::State& state) {
    constexpr std::string_view kLine = "Tilda: apples, potions, hardly used boots!";
    const BenchmarkApp app;
    for ([[maybe_unused]] auto round : state) {
        SceneObject& object = Spawn(kTextList);
        auto& list = Require(object.Get<UITextList>());
        for (int line = 0; line < Lines; ++line) {
            list.Add(kLine);
        }
        if (list.GetLines() != Lines) {
            throw Error("the list holds {} lines, not {}", list.GetLines(), Lines);
        }
        object.DestroyNow();
    }
}

VESK_COMPARISON("a list's scroll step among 1,000,000 entries", Scrolling(1'000'000),
                Scrolling(100), 1.2);
// The timed lines join the history too, so it grows from 10,000 to 10,100 lines in the figure and
// from 50 to 150 in the floor.
VESK_COMPARISON("a chat line after 10,000, in microseconds", Chatting(10'000), Chatting(50), 1.2);
// A line's cost does not grow with the list, which would make the ratio 16.
VESK_COMPARISON("16,000 lines of a text list, against 4,000", FillTextList<16'000>,
                FillTextList<4'000>, 6);

} // namespace
} // namespace Vesk::Benchmarks
