// TextField: one line of text that the player edits. A tap focuses it; Tab goes on to the next field. Shift with the
// caret keys, a double tap or SelectAll selects; what is typed replaces the selection; Copy and Cut put it on the
// device's clipboard.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/text.h"

namespace ib {

class TextField : public Control {
public:
    enum class Content { Any, Digits, Password };

    Content content = Content::Any;
    int characterLimit = 256;
    /// Draws the text, or as much of it as fits around the caret.
    Ref<Text> display;
    /// Shown while the field is empty.
    Ref<Object> placeholder;
    /// Shown, blinking and in its place, while the field has the focus; a sibling of the display's object.
    Ref<Object> caret;
    /// Shown while the field has the focus.
    Ref<Object> focusLook;
    /// Behind the selected characters, while there are some; a sibling of the display's object.
    Ref<Widget> selectionLook;

    /// After every change of the text, by the player or by `setText`.
    std::function<void(const std::string&)> onChange;
    /// On Return.
    std::function<void(const std::string&)> onSubmit;
    /// When it loses the focus, Return included.
    std::function<void(const std::string&)> onEndEdit;

    std::string text() const;
    /// Drops what the field would not accept from the keyboard.
    void setText(std::string_view text);

    static TextField* focused();
    void focus();
    void blur();

    std::string handlerName() const override { return "field"; }
    /// What is selected, empty for none.
    std::string selectedText() const;

private:
    void shown() override { refresh(); }
    void hidden() override { blur(); }
    void pointerDown(const Pointer& pointer) override;

    friend class Ui;
    /// Applies this frame's keys and typed text.
    void edit();
    void insert(std::string_view typed);
    /// Moves the caret; without `extend` the selection goes.
    void moveCaret(std::size_t index, bool extend);
    /// Removes what is selected; false when nothing is.
    bool eraseSelection();
    void selectWordAt(std::size_t index);
    std::size_t selectionStart() const { return std::min(anchorIndex_, caretIndex_); }
    std::size_t selectionEnd() const { return std::max(anchorIndex_, caretIndex_); }
    void changed();
    void refresh();
    std::u32string shownCharacters() const;
    float widthOf(std::u32string_view characters) const;

    std::u32string characters_;
    std::size_t caretIndex_ = 0;
    /// Where the selection started; at the caret when there is none.
    std::size_t anchorIndex_ = 0;
    double lastPointerDown_ = -1;
    std::size_t firstShown_ = 0;
    double lastEdit_ = 0;
};

} // namespace ib
