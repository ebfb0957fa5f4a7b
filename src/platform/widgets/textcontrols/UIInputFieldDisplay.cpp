/*
 * Redraw decides what the label shows: the default text, or the typed text with the composition
 * put in at the caret, masked for a password and cut to the part in view. It must set the label's
 * text before PlaceMarkers runs, because the markers are measured on the label's layout. Editor
 * positions count characters from the start of the whole text, while the layout takes byte offsets
 * into the shown part; LabelOffsetOf and CharacterAt convert between the two by way of
 * `_firstShown`.
 */
#include "platform/widgets/textcontrols/UIInputField.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/UITextMarker.h"

#include <ranges>

// What the field's label shows, and where its caret and selection box stand.
namespace Vesk {

namespace {

constexpr float kCaretWidth = 2;
constexpr int kMarkerTextureSize = 2;
// No label has room for more, which bounds the work on a huge text.
constexpr std::size_t kMostShown = 2048;

UITextMarker& AddMarker(UILabel& label, std::shared_ptr<Texture> texture, const Color& color) {
    SceneObject& object = UITools::AddChild(&label.Owner(), "Marker");
    object.Add<UINoBounds>();
    auto& marker = object.Add<UITextMarker>();
    marker.SetDepth(Math::ToInt(label.Depth() + 1.0));
    marker.SetTexture(std::move(texture));
    marker.SetColor(color);
    return marker;
}

UIEdges Moved(const UIEdges& box, Vector2 by) {
    return {box.left + by.x, box.bottom + by.y, box.right + by.x, box.top + by.y};
}

} // namespace

void UIInputField::CreateMarkers() {
    if (UILabel* label = Label()) {
        const auto texture = std::make_shared<Texture2D>(kMarkerTextureSize, kMarkerTextureSize);
        texture->EditPixels().Fill(cuesorColor);
        _selection = &AddMarker(*label, texture, _selectionColor);
        _caret = &AddMarker(*label, texture, _caretColor);
    }
}

void UIInputField::DestroyMarkers() {
    // The references are emptied before the objects go, so the Redraw that follows a lost focus
    // finds no markers to place.
    for (const auto& marker :
         {std::exchange(_caret, nullptr), std::exchange(_selection, nullptr)}) {
        if (marker) {
            marker->SetEnabled(false);
            marker->Owner().Destroy();
        }
    }
}

void UIInputField::Redraw() {
    UILabel* label = Label();
    if (!label) {
        return;
    }
    // What the user types is never markup.
    label->SetUsesMarkup(false);
    label->SetMaxLines(_multiLine ? 0 : 1);
    if (label->GetOverflow() == UILabel::Overflow::ShrinkContent) {
        label->SetOverflow(UILabel::Overflow::ClampContent);
    }
    // The default text shows while the field is empty, with the focus too, the caret before it.
    const bool showsDefault = _value.empty() && _composition.empty();
    label->SetColor(showsDefault ? _defaultTextColor : _activeTextColor);
    if (showsDefault) {
        _firstShown = 0;
        label->SetText(_defaultText);
        if (HasFocus()) {
            PlaceMarkers(0);
        }
        return;
    }

    const std::u32string composed = Text::Decode(_composition);
    std::u32string characters = _editor.Characters();
    // Only this copy holds the composition; the editor and the value change when the text is
    // finally typed.
    characters.insert(_editor.Caret(), composed);
    // Masking comes after the insertion, so composed characters are hidden too, and one star for
    // each character keeps the positions valid.
    if (_inputType == InputType::Password) {
        std::ranges::fill(characters, '*');
    }
    // With the caret at 2 in "abc" and two composed characters, the caret is drawn at 4.
    const std::size_t caret = _editor.Caret() + composed.size();
    // Without the focus a caret of 0 scrolls the text back to its start.
    ScrollToCaret(characters, HasFocus() ? caret : 0);
    label->SetText(Text::Encode(characters.substr(_firstShown, kMostShown)));
    PlaceMarkers(caret);
}

void UIInputField::ScrollToCaret(std::u32string_view characters, std::size_t caret) {
    const TextSettings settings = Label()->Settings();
    TextLayout layout;
    const auto firstThatFitsUpTo = [&](std::size_t end) {
        const auto starts = std::views::iota(end - std::min(end, kMostShown), end);
        // A later start leaves a shorter text, so the starts that do not fit come before those
        // that do. The binary search needs about a dozen layouts for 2048 starts. If none fits,
        // the result is `end` itself.
        const auto fitting = std::ranges::partition_point(starts, [&](std::size_t start) {
            layout.Build(Text::Encode(characters.substr(start, end - start)), settings);
            return !layout.Fits();
        });
        return fitting == starts.end() ? end : *fitting;
    };
    // As little movement as shows the caret and the character before it, and leaves no room unused.
    const std::size_t latest =
        std::min(caret - std::min<std::size_t>(caret, 1), firstThatFitsUpTo(characters.size()));
    // With ten equally wide characters, room for four and the caret at 7, `latest` is 6 and the
    // earliest start is 3. A former start of 0 becomes 3, 9 becomes 6, and 5 stays. The maximum
    // comes last, so showing the caret wins.
    _firstShown = std::max(std::min(_firstShown, latest), firstThatFitsUpTo(caret));
}

std::size_t UIInputField::LabelOffsetOf(std::size_t character) const {
    const std::string& shown = Label()->Text();
    std::size_t offset = 0;
    // Characters before the shown part give 0 and those beyond it the end of the text, which clips
    // a selection to what is in view. A character of three bytes moves the offset by three.
    for (std::size_t i = _firstShown; i < character && offset < shown.size(); ++i) {
        Text::DecodeNext(shown, offset);
    }
    return offset;
}

std::size_t UIInputField::CharacterAt(Vector2 point) const {
    if (_value.empty()) {
        return 0; // what shows is the default text
    }
    const UILabel& label = *Label();
    const std::size_t offset = label.Layout().OffsetAt(point - label.LayoutOrigin());
    // Decoding the bytes before the offset counts the shown characters there; those scrolled out
    // are added.
    return _firstShown + Text::Decode(std::string_view(label.Text()).substr(0, offset)).size();
}

void UIInputField::PlaceMarkers(std::size_t caret) {
    // Markers exist only during the focus, so Redraw may call this at any time.
    if (!_caret || !_selection) {
        return;
    }
    const TextLayout& layout = Label()->Layout();
    const Vector2 origin = Label()->LayoutOrigin();
    _caretBox = Moved(layout.CaretAt(LabelOffsetOf(caret)), origin);
    _caretBox.right += kCaretWidth;
    _caret->SetBoxes({_caretBox});
    _blinkStart = Clock::UnscaledTime();

    std::vector<UIEdges> boxes;
    // During a composition the label holds characters that the editor's positions do not count, so
    // no selection is drawn.
    if (_editor.HasSelection() && _composition.empty()) {
        boxes = layout.RangeEdges(LabelOffsetOf(_editor.SelectionBegin()),
                                  LabelOffsetOf(_editor.SelectionEnd()));
    }
    for (UIEdges& box : boxes) {
        box = Moved(box, origin);
    }
    // An empty list is passed on too, which removes the boxes of a former selection.
    _selection->SetBoxes(std::move(boxes));
}

void UIInputField::AnnounceCaret() const {
    if (const UICamera* events = UICamera::FindForLayer(Owner().Layer())) {
        // Needs a caret marker, which OnAfterFrame checks before calling. It runs each frame, so a
        // field that moves without a redraw still reports its place.
        const Vector3 world = _caret->Owner().PointToWorld({_caretBox.left, _caretBox.bottom, 0});
        Input::SetTextEntry(true, Vector2(events->GetCamera()->WorldToScreenPoint(world)));
    }
}

} // namespace Vesk
