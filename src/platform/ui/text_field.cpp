/*
 * Edits one line of text held as code points, so that each index means one character. The
 * selection lies between anchor and caret, in either order, and is empty when they meet. Pointer
 * presses and the input's edits change these three, and refresh() then derives all that is seen
 * from them: the part of the text that fits, the selection, the caret and the placeholder. The Ui
 * holds the one focused field, and moving the focus ends the edit in the field that had it.
 */
#include "platform/ui/text_field.h"

#include "platform/core/clocks.h"
#include "platform/core/strings.h"
#include "platform/device/links.h"
#include "platform/ui/inspection.h"
#include "platform/ui/typefaces.h"
#include "platform/ui/ui.h"

#include <algorithm>

namespace ib {
namespace {

constexpr char32_t kMask = U'•';
constexpr double kBlinkSeconds = 1.06;
/// Two presses closer than this are a double tap.
constexpr double kDoubleTapSeconds = 0.4;

// Leaves out the control characters on both sides of the printable ASCII range, 0x7f to 0x9f
// included.
bool isPrintable(char32_t character) {
    return character >= U' ' && (character < 0x7f || character > 0x9f);
}

bool isWordCharacter(char32_t character) {
    return isPrintable(character) && character != U' ' && character != U'\t';
}

/// The reachable field that comes after this one, round and round.
TextField* fieldAfter(const TextField* current) {
    std::vector<TextField*> fields;
    for (const ReachableControl& reachable : reachableControls()) {
        if (auto* field = dynamic_cast<TextField*>(reachable.control)) fields.push_back(field);
    }
    const auto found = std::ranges::find(fields, current);
    // The last field leads back to the first, and a lone field to itself. A field that cannot be
    // reached has no successor.
    return found == fields.end() ? nullptr : fields[(found - fields.begin() + 1) % fields.size()];
}

} // namespace

std::string TextField::text() const {
    return encodeUtf8(characters_);
}

std::string TextField::selectedText() const {
    return encodeUtf8(std::u32string_view(characters_).substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextField::setText(std::string_view text) {
    const std::u32string before = std::exchange(characters_, {});
    caretIndex_ = anchorIndex_ = 0;
    // Goes through the same filter and limit as typing, so the result can be shorter than what was
    // passed. onChange is called only if the characters differ in the end.
    insert(text);
    characters_ == before ? refresh() : changed();
}

TextField* TextField::focused() {
    return Ui::current().focusedField;
}

void TextField::focus() {
    // The other field's onEndEdit runs here, before this one holds the focus.
    if (TextField* other = focused(); other && other != this) other->blur();
    Ui::current().focusedField = this;
    caretIndex_ = anchorIndex_ = characters_.size();
    lastEdit_ = frameClock().unscaledTime();
    refresh();
}

void TextField::blur() {
    // Makes a second call harmless: onEndEdit is called once for each time the focus is lost.
    if (focused() != this) return;
    Ui::current().focusedField = nullptr;
    anchorIndex_ = caretIndex_;
    refresh();
    // Comes last, so that the callback finds the field already without focus.
    if (onEndEdit) onEndEdit(text());
}

void TextField::pointerDown(const Pointer& pointer) {
    const double now = frameClock().unscaledTime();
    // Has to be worked out before focus(), after which every press would look like one on a
    // focused field.
    const bool doubleTap = focused() == this && now - lastPointerDown_ < kDoubleTapSeconds;
    lastPointerDown_ = now;
    focus();
    if (!display) return;
    const float x = display->object().toLocal({pointer.position, 0}).x - display->bounds().min.x;
    const std::u32string shown = shownCharacters();
    // focus() has put the caret at the end, and it walks back until the press is nearer to it than
    // to the character before. With characters 10 wide and x = 14, index 2 gives 20 > 14 + 5 and
    // steps back, then 10 > 19 fails and the caret stays at 1. At x = 16 it stays at 2.
    while (caretIndex_ > firstShown_ && widthOf(shown.substr(firstShown_, caretIndex_ - firstShown_)) >
                                            x + widthOf(shown.substr(caretIndex_ - 1, 1)) / 2) {
        --caretIndex_;
    }
    anchorIndex_ = caretIndex_;
    if (doubleTap) selectWordAt(caretIndex_);
    refresh();
}

void TextField::selectWordAt(std::size_t index) {
    // A password is one word: its characters cannot be told apart.
    const auto inWord = [&](std::size_t at) {
        return content == Content::Password || isWordCharacter(characters_[at]);
    };
    // Grows to both sides, so that a press just behind a word's last letter still takes the word.
    // Between two spaces the selection stays empty.
    std::size_t start = std::min(index, characters_.size()), end = start;
    while (start > 0 && inWord(start - 1)) --start;
    while (end < characters_.size() && inWord(end)) ++end;
    anchorIndex_ = start;
    caretIndex_ = end;
}

void TextField::moveCaret(std::size_t index, bool extend) {
    // The limit lets callers pass one past the end, as the Right key does. When extending, the
    // anchor stays and the selection grows or shrinks.
    caretIndex_ = std::min(index, characters_.size());
    if (!extend) anchorIndex_ = caretIndex_;
}

bool TextField::eraseSelection() {
    if (anchorIndex_ == caretIndex_) return false;
    characters_.erase(selectionStart(), selectionEnd() - selectionStart());
    // The characters behind the selection have moved up, so its start is the one index that still
    // fits both ends.
    caretIndex_ = anchorIndex_ = selectionStart();
    return true;
}

void TextField::edit() {
    const std::u32string before = characters_;
    const std::size_t caretBefore = caretIndex_;
    std::optional<Key> ending;
    for (const Edit& step : input().edits()) {
        if (!step.key) {
            // What is typed or pasted takes the place of the selection.
            if (!step.text.empty()) eraseSelection();
            insert(step.text);
            continue;
        }
        const bool selecting = anchorIndex_ != caretIndex_;
        switch (*step.key) {
        case Key::Backspace:
            // With a selection, only that goes; the character before it stays.
            if (!eraseSelection() && caretIndex_ > 0) {
                characters_.erase(--caretIndex_, 1);
                anchorIndex_ = caretIndex_;
            }
            break;
        case Key::Delete:
            if (!eraseSelection()) characters_.erase(std::min(caretIndex_, characters_.size()), 1);
            break;
        // Subtracting the comparison takes 1 only above zero, where the unsigned index would
        // otherwise wrap round.
        case Key::Left:
            // Without Shift, a selection collapses to its start before the caret moves on.
            moveCaret(selecting && !step.shift ? selectionStart() : caretIndex_ - (caretIndex_ > 0), step.shift);
            break;
        case Key::Right: moveCaret(selecting && !step.shift ? selectionEnd() : caretIndex_ + 1, step.shift); break;
        case Key::Home: moveCaret(0, step.shift); break;
        case Key::End: moveCaret(characters_.size(), step.shift); break;
        case Key::SelectAll:
            anchorIndex_ = 0;
            caretIndex_ = characters_.size();
            break;
        case Key::Copy:
        case Key::Cut:
            // A password stays where it is.
            if (!selecting || content == Content::Password) break;
            if (Links::exists() && Links::current().copy) Links::current().copy(selectedText());
            if (*step.key == Key::Cut) eraseSelection();
            break;
        case Key::Return:
        case Key::Tab: ending = step.key; break;
        default: break;
        }
        // What comes after Return or Tab belongs to whatever has the focus next.
        if (ending) break;
    }

    // Moving the caret restarts the blink as well, so that it stays visible while it travels.
    if (caretIndex_ != caretBefore || characters_ != before) lastEdit_ = frameClock().unscaledTime();
    // The comparison spans the whole run of edits: several in one call give a single onChange, and
    // typing a letter and erasing it gives none.
    characters_ == before ? refresh() : changed();

    if (ending == Key::Return) {
        // Loses the focus first, so onEndEdit comes before onSubmit.
        blur();
        if (onSubmit) onSubmit(text());
    } else if (TextField* next = ending == Key::Tab ? fieldAfter(this) : nullptr) {
        next->focus();
    }
}

void TextField::insert(std::string_view typed) {
    for (const char32_t character : decodeUtf8(typed)) {
        // The limit counts characters, not bytes. What does not fit is dropped from the end of the
        // typed text, and rejected characters use up no room.
        if (std::ssize(characters_) >= characterLimit) break;
        const bool accepted =
            content == Content::Digits ? character >= U'0' && character <= U'9' : isPrintable(character);
        if (accepted) characters_.insert(caretIndex_++, 1, character);
    }
    anchorIndex_ = caretIndex_;
}

void TextField::changed() {
    // The display is up to date before the callback runs.
    refresh();
    if (onChange) onChange(text());
}

void TextField::refresh() {
    const bool hasFocus = focused() == this;
    if (placeholder) placeholder->setShown(characters_.empty());
    if (focusLook) focusLook->setShown(hasFocus);
    if (!display) return;

    const std::u32string all = shownCharacters();
    const std::u32string_view view = all;
    const float room = display->box().size().x;
    // The visible part starts no later than the caret, moves right until the caret fits, then back
    // left while the rest of the text still fits, so that erasing leaves no gap at the end. With 8
    // characters 10 wide, room for 50 and the caret at the end, it starts at 3. Without focus the
    // text shows from its beginning.
    firstShown_ = hasFocus ? std::min(firstShown_, caretIndex_) : 0;
    const auto widthUpTo = [&](std::size_t end) { return widthOf(view.substr(firstShown_, end - firstShown_)); };
    while (hasFocus && widthUpTo(caretIndex_) > room) ++firstShown_;
    while (firstShown_ > 0 && widthOf(view.substr(firstShown_ - 1)) <= room) --firstShown_;
    std::size_t end = firstShown_;
    while (end < view.size() && widthUpTo(end + 1) <= room) ++end;
    // Has to be set before bounds() is read below, as the bounds follow from the shown text.
    display->text = encodeUtf8(view.substr(firstShown_, end - firstShown_));

    if (selectionLook) {
        // Cuts the selection to the visible part; if none of it is visible, start and stop meet
        // and the look is hidden.
        const std::size_t start = std::clamp(selectionStart(), firstShown_, end);
        const std::size_t stop = std::clamp(selectionEnd(), firstShown_, end);
        selectionLook->object().setShown(hasFocus && stop > start);
        selectionLook->size.x = widthUpTo(stop) - widthUpTo(start);
        // The look is placed by its centre, hence half its width on top of the left edge.
        selectionLook->object().localPosition.x =
            display->object().localPosition.x + display->bounds().min.x + widthUpTo(start) + selectionLook->size.x / 2;
    }

    if (!caret) return;
    const double sinceEdit = frameClock().unscaledTime() - lastEdit_;
    // Visible for the first 0.53 seconds after an edit, then hidden for as long, and so on.
    caret->setShown(hasFocus && std::fmod(sinceEdit, kBlinkSeconds) < kBlinkSeconds / 2);
    caret->localPosition.x = display->object().localPosition.x + display->bounds().min.x + widthUpTo(caretIndex_);
}

std::u32string TextField::shownCharacters() const {
    // One mask for each character, so that caret and selection indices hold for the masked text
    // too.
    return content == Content::Password ? std::u32string(characters_.size(), kMask) : characters_;
}

float TextField::widthOf(std::u32string_view characters) const {
    // The typefaces give the width for a font size of 1. It reads the display, so callers check
    // first that there is one.
    return Ui::current().typefaces().width(display->font, characters, display->tracking) * display->fontSize;
}

} // namespace ib
