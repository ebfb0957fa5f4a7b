/*
 * Turns input events into edits of a TextEditor and keeps `_value` as the last committed text.
 * While a field has the focus, OnAfterFrame passes the frame's events through HandleInput, and
 * Commit then encodes the editor's text, redraws and raises onChange if the text differs. The
 * focus is a single reference shared by the fields, and OnSelect is where it changes hands,
 * together with the markers and the text entry mode.
 */
#include "platform/widgets/textcontrols/UIInputField.h"

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "platform/input/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/UITextMarker.h"

namespace Vesk {

VESK_COMPONENT(UIInputField, Component);

namespace {

constexpr float kBlinkSeconds = 1;
// Too faint to see, yet the caret keeps its draw call from one blink to the next.
constexpr float kCaretOffAlpha = 1.0f / 255;

Ref<UIInputField> focused;

} // namespace

void UIInputField::Describe(Fields<UIInputField>& fields) {
    fields.Add("label", &UIInputField::_label);
    fields.Add("value", &UIInputField::_value);
    fields.Add("defaultText", &UIInputField::_defaultText);
    fields.Add("characterLimit", &UIInputField::_characterLimit);
    fields.Add("inputType", &UIInputField::_inputType);
    fields.Add("validation", &UIInputField::_validation);
    fields.Add("multiLine", &UIInputField::_multiLine);
    fields.Add("isFull", &UIInputField::isFull);
    fields.Add("defaultTextColor", &UIInputField::_defaultTextColor);
    fields.Add("activeTextColor", &UIInputField::_activeTextColor);
    fields.Add("caretColor", &UIInputField::_caretColor);
    fields.Add("cuesorColor", &UIInputField::cuesorColor);
    fields.Add("selectionColor", &UIInputField::_selectionColor);
    fields.Add("onChange", &UIInputField::onChange);
    fields.Add("onSubmit", &UIInputField::onSubmit);
    fields.Method("SetValue", &UIInputField::SetValue);
    fields.Method("Submit", &UIInputField::Submit);
}

UIInputField* UIInputField::Focused() {
    return focused.Get();
}

UILabel* UIInputField::Label() const {
    // Without an assigned label the tree is searched anew on each call, inactive objects included.
    return _label ? _label.Get() : Owner().GetInTree<UILabel>(Search::IncludeInactive);
}

void UIInputField::OnCreate() {
    Load(_value);
    // The stored value becomes what the rules left of it, and onChange is not raised for that.
    _value = Text::Encode(_editor.Characters());
    Redraw();
}

void UIInputField::OnDisable() {
    SetFocus(false);
}

TextRules UIInputField::Rules() const {
    return {_validation, _characterLimit, _multiLine, isFull};
}

void UIInputField::Load(std::string_view value) {
    TextRules rules = Rules();
    // A full field refuses typing, not values set by code; with the flag left on, Insert would
    // return at once and the field would end up empty.
    rules.isFull = false;
    _editor = {};
    _editor.Insert(value, rules);
}

void UIInputField::SetValue(std::string_view value) {
    // This compares the value as given, Commit the value as filtered: "12a" set on an Integer
    // field that holds "12" reloads the editor but raises nothing.
    if (value != _value) {
        Load(value);
        Commit();
    }
}

void UIInputField::Commit() {
    std::string edited = Text::Encode(_editor.Characters());
    const bool changed = edited != _value;
    // Stored and drawn before the event, so a handler reads the new value and may itself call
    // SetValue.
    _value = std::move(edited);
    Redraw();
    if (changed) {
        Raise(onChange, _value);
    }
}

void UIInputField::SetDefaultText(std::string_view text) {
    _defaultText = text;
    Redraw();
}

void UIInputField::SetInputType(InputType type) {
    _inputType = type;
    Redraw();
}

void UIInputField::SetActiveTextColor(const Color& color) {
    _activeTextColor = color;
    Redraw();
}

void UIInputField::Submit() {
    Raise(onSubmit, _value);
}

void UIInputField::SetFocus(bool focus) {
    if (focus && IsRunning()) {
        UICamera::SetSelectedObject(&Owner());
        // The selection is read back instead of assumed. If the camera has already called
        // OnSelect, this second call stops at the guard there.
        OnSelect(UICamera::SelectedObject() == &Owner());
    } else if (!focus && HasFocus()) {
        OnSelect(false); // a component that is being destroyed hears no events
        UICamera::SetSelectedObject(nullptr);
    }
}

void UIInputField::OnSelect(bool isSelected) {
    // A field that is not running cannot gain the focus but can still lose it. The field that
    // loses it must hear so before the next one gains it, since this guard returns early once
    // `focused` names another field, and the old markers would stay.
    if (isSelected == HasFocus() || (isSelected && !IsRunning())) {
        return;
    }
    focused = isSelected ? this : nullptr;
    _focusFrame = Clock::Frame();
    _composition.clear();
    Input::SetTextEntry(isSelected);
    if (isSelected) {
        CreateMarkers();
    } else {
        // The caret goes to the end and the selection is dropped, which is also where the next
        // focus by code starts.
        _editor.MoveCaret(_editor.Characters().size(), false);
        DestroyMarkers();
    }
    Redraw();
}

void UIInputField::OnPress(bool isPressed) {
    if (isPressed && IsRunning()) {
        // Shift extends the selection only in a field that has the focus by now; otherwise the
        // press places the caret afresh.
        MoveCaretToPointer(HasFocus() && Input::IsShiftHeld());
    }
}

void UIInputField::OnDrag(Vector2) {
    if (HasFocus()) {
        MoveCaretToPointer(true);
    }
}

void UIInputField::OnDoubleClick() {
    if (HasFocus()) {
        _editor.SelectAll();
        Redraw();
    }
}

void UIInputField::MoveCaretToPointer(bool extend) {
    if (const auto point = Label() ? UICamera::PointerIn(Label()->Owner()) : std::nullopt) {
        _editor.MoveCaret(CharacterAt(*point), extend);
        Redraw();
    }
}

// After the frame hooks, so that the game does not see the key that ends the focus.
void UIInputField::OnAfterFrame() {
    if (!HasFocus()) {
        return;
    }
    HandleInput();
    // Escape or an event handler may have ended the focus during HandleInput, and the markers went
    // with it.
    if (HasFocus() && _caret) {
        // PlaceMarkers restarts the blink, so the caret stays visible during typing: 0.3 seconds
        // later it has its full alpha, after 0.7 the faint one.
        const float phase = Math::Mod(Clock::UnscaledTime() - _blinkStart, kBlinkSeconds);
        _caret->SetAlpha(phase < kBlinkSeconds / 2 ? _caretColor.a : kCaretOffAlpha);
        AnnounceCaret();
    }
}

void UIInputField::HandleInput() {
    for (const InputEvent& event : Input::Events()) {
        // Checked for each event, because an earlier one may have ended the focus; the rest of the
        // frame's events are then left alone.
        if (!HasFocus()) {
            return;
        }
        const auto* key = std::get_if<KeyEvent>(&event);
        if (const auto* typed = std::get_if<TextEvent>(&event)) {
            // Typed text ends the composition. Left in place, the composed text would be drawn
            // beside the text just inserted.
            _composition.clear();
            _editor.Insert(typed->text, Rules());
            Commit();
        } else if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
            _composition = composition->text;
            Redraw();
        } else if (key && key->pressed && _composition.empty() && Clock::Frame() != _focusFrame) {
            // The key that brought the focus is not for the field, nor are the input method's.
            HandleKey(key->key);
            Commit();
        }
    }
}

void UIInputField::HandleKey(Key key) {
    const bool extend = Input::IsShiftHeld();
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
        return _editor.Delete(key == Key::Delete);
    case Key::Left:
    case Key::Right:
        return _editor.Step(key == Key::Right, extend);
    case Key::Up:
    case Key::Down:
        return MoveCaretByLine(key == Key::Down ? 1 : -1);
    case Key::Home:
        return _editor.MoveCaret(0, extend);
    case Key::End:
        return _editor.MoveCaret(_editor.Characters().size(), extend);
    case Key::Return:
    case Key::KeypadEnter:
        // Return breaks the line in a multi-line field, where Control makes it submit; in a
        // single-line field it submits either way. The line break still has to pass the rules, so
        // Integer validation refuses it.
        return _multiLine && !Input::IsControlHeld() ? _editor.Insert("\n", Rules()) : Submit();
    case Key::Escape:
        // Nothing is reverted: edits were committed event by event and stay.
        return SetFocus(false);
    default:
        if (Input::IsControlHeld()) {
            HandleShortcut(key);
        }
    }
}

void UIInputField::HandleShortcut(Key key) {
    // A password cannot be copied or cut, though selecting all and pasting still work.
    const bool mayCopy = _editor.HasSelection() && _inputType != InputType::Password;
    if (key == Key::A) {
        _editor.SelectAll();
    } else if (key == Key::V) {
        _editor.Insert(Clipboard::Read(), Rules());
    } else if ((key == Key::C || key == Key::X) && mayCopy) {
        Clipboard::Write(_editor.SelectedText());
        if (key == Key::X) {
            _editor.Delete(false);
        }
    }
}

void UIInputField::MoveCaretByLine(int lines) {
    if (const UILabel* label = _multiLine ? Label() : nullptr) {
        // Up is positive here, so one line down at a line height of 20 is a step of (0, -20).
        const Vector2 step(0, -static_cast<float>(lines) * label->Layout().LineHeight());
        const Vector2 target = _caretBox.PointAt({0, 0.5f}) + step;
        _editor.MoveCaret(CharacterAt(target), Input::IsShiftHeld());
    }
}

} // namespace Vesk
