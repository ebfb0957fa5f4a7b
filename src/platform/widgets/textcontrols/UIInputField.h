#pragma once

#include "platform/widgets/core/UIGeometry.h"
#include "platform/widgets/events/EventList.h"
#include "platform/widgets/events/PointerListener.h"
#include "platform/widgets/textcontrols/TextEditor.h"

namespace Vesk {

class UILabel;
class UITextMarker;

// A text field. It has the focus while its object is the event camera's selected one.
class UIInputField : public Component, public PointerListener, public EventSender<UIInputField> {
public:
    enum class InputType { Standard, AutoCorrect, Password };

    static void Describe(Fields<UIInputField>& fields);

    // The field that has the focus, or none.
    static UIInputField* Focused();

    const std::string& Value() const { return _value; }
    // Keeps what the limit and the validation allow.
    void SetValue(std::string_view value);
    // Shown while the field is empty and without the focus.
    const std::string& DefaultText() const { return _defaultText; }
    void SetDefaultText(std::string_view text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    InputType GetInputType() const { return _inputType; }
    void SetInputType(InputType type);
    void SetActiveTextColor(const Color& color);
    UILabel* Label() const;

    bool HasFocus() const { return Focused() == this; }
    void SetFocus(bool focus);
    // In characters.
    std::size_t CaretPosition() const { return _editor.Caret(); }
    void Submit();

    void setVeskReady(bool bReady) { _veskReady = bReady; }
    bool IsVeskReady() const { return _veskReady; }

    // Of the texture under the caret's and the selection's tints, from the next focus on.
    Color cuesorColor = Color::kWhite;
    // While true, typing and pasting add nothing.
    bool isFull = false;
    EventList onChange;
    EventList onSubmit;

    void OnSelect(bool isSelected) override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDoubleClick() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    TextRules Rules() const;
    void Load(std::string_view value);
    void Commit();
    void HandleInput();
    void HandleKey(Key key);
    void HandleShortcut(Key key);
    void MoveCaretByLine(int lines);
    void MoveCaretToPointer(bool extend);

    // In UIInputFieldDisplay.cpp.
    void CreateMarkers();
    void DestroyMarkers();
    void Redraw();
    void ScrollToCaret(std::u32string_view characters, std::size_t caret);
    void PlaceMarkers(std::size_t caret);
    void AnnounceCaret() const;
    std::size_t CharacterAt(Vector2 point) const;
    std::size_t LabelOffsetOf(std::size_t character) const;

    Ref<UILabel> _label;
    std::string _value;
    std::string _defaultText;
    int _characterLimit = 0;
    InputType _inputType = InputType::Standard;
    TextRules::Validation _validation = TextRules::Validation::None;
    bool _multiLine = false;
    Color _defaultTextColor{0.6f, 0.6f, 0.6f};
    Color _activeTextColor = Color::kWhite;
    Color _caretColor{1, 1, 1, 0.9f};
    Color _selectionColor{0.3f, 0.55f, 1, 0.5f};

    TextEditor _editor;
    std::string _composition;
    std::size_t _firstShown = 0;
    UIEdges _caretBox;
    Ref<UITextMarker> _caret;
    Ref<UITextMarker> _selection;
    std::int64_t _focusFrame = 0;
    float _blinkStart = 0;
    bool _veskReady = false;
};

VESK_ENUM_NAMES(UIInputField::InputType, Standard, AutoCorrect, Password)

} // namespace Vesk
