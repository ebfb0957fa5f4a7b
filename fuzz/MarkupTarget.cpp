/*
 * Feeds each input text to the markup stripper, to labels that differ in how they overflow and to
 * a chat list. The first input writes the image, atlas, font and panel files and loads the panel
 * as a template, which later inputs share. Each input then gets a fresh instance of it. What the
 * calls return is ignored, since only a crash or an escaping exception counts. PlayAndClear ends
 * the round, so that objects do not pile up from one input to the next.
 */
#include "FuzzTarget.h"
#include "Stage.h"
#include "platform/assets/Assets.h"
#include "platform/render/textures/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UILabel.h"
#include "ui/toolkit/chat/UIEmoticonList.h"

namespace Vesk::Fuzzing {
namespace {

// Both sprites have to fit the 8 by 8 sheet that LoadPanel writes: Grin covers 4 to 8 on each
// axis.
constexpr std::string_view kAtlas = R"({"texture": "Sheet", "sprites": {
    "Smile": {"rect": [0, 0, 4, 4]}, "Grin": {"rect": [4, 4, 4, 4]}}})";

constexpr std::string_view kFont = R"json({
    "family": "WenQuanYi Micro Hei", "atlas": "Faces", "symbols": {":)": "Smile"}})json";

// A label of each overflow mode, and a chat list.
constexpr std::string_view kPanel = R"json({"components": {"UIPanel": {}}, "children": [
    {"name": "Labels", "children": [
        {"components": {"UILabel": {"font": "Chat", "effectStyle": "Outline"}}},
        {"components": {"UILabel": {"font": "Chat", "overflow": "ClampContent", "maxLines": 2}}},
        {"components": {"UILabel": {"font": "Chat", "overflow": "ResizeFreely"}}},
        {"components": {"UILabel": {"font": "Chat", "overflow": "ResizeHeight",
                                    "alignment": "Justified", "spriteEmotion": "Symbols"}},
         "children": [{"name": "Symbols", "components": {"UISpriteEmotion": {}}}]}]},
    {"name": "Chat", "components": {"UIEmoticonList": {
        "scrollBar": "Bar", "gridInfo": "View/Grid", "viewPanel": "View", "textLabel": "Line",
        "atlas": "Faces", "extraAtlas": "Faces", "special01": "Special", "spaceNum": 3,
        "paragraphHistory": 1, "mSymbols": {":(": "Missing", ":)": "Smile"}}},
     "children": [
        {"name": "Bar", "components": {"UIScrollBar": {}}},
        {"name": "Special", "components": {"UISprite": {}}},
        {"name": "Line", "components": {"UILabel": {"enabled": false, "font": "Chat", "width": 200,
                                                    "pivot": "TopLeft", "overflow": "ResizeHeight"}}},
        {"name": "View", "children": [{"name": "Grid"}],
         "components": {"UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 208, 108]}}}]}]})json";

// The files refer to each other by name, Panel to Chat, Chat to Faces and Faces to Sheet, so all
// of them are written before the load.
std::shared_ptr<Template> LoadPanel() {
    const Testing::TestApp& files = Stage::Get().Files();
    files.Write("BuiltIn/Sheet.png", Image(8, 8).EncodePng());
    files.Write("BuiltIn/Faces.atlas.json", kAtlas);
    files.Write("BuiltIn/Chat.font.json", kFont);
    files.Write("BuiltIn/Panel.json", kPanel);
    return Assets::Load<Template>("Panel");
}

void FuzzMarkup(std::string_view text) {
    static const std::shared_ptr<Template> source = LoadPanel();
    SceneObject& panel = Require(source.get()).Root().Instantiate();

    Markup::Strip(text);
    // The name has to match the one in kPanel.
    for (UILabel* label : panel.FindChild("Labels")->GetAllInTree<UILabel>()) {
        label->SetText(text);
        label->ProcessedText();
        label->UrlAt({-40, 40, 0});
    }
    // The second paragraph takes over the objects of the first.
    UIEmoticonList& chat = *panel.GetInTree<UIEmoticonList>();
    // The cut heeds neither tags nor characters, so the half may start inside one: of nine bytes
    // it keeps the last five. An empty text gives an empty half.
    chat.Add(text.substr(text.size() / 2));
    chat.Add(text);
    Stage::Get().PlayAndClear();
}

const FuzzTarget kMarkup("markup", FuzzMarkup);

} // namespace
} // namespace Vesk::Fuzzing
