/*
 * Drives the UI with simulated fingers, keys, wheel turns and text, then checks which controls
 * reacted and what was laid out or painted. The fixture builds widgets around the canvas origin,
 * which is the middle of the screen with y growing upwards, and its buttons record their clicks by
 * name in one shared list. Input takes effect when frames run, so the gesture helpers send an
 * event and then step the engine. A test that calls the input object itself has to let frames pass
 * before it checks anything. A later sibling lies above an earlier one, which several cases use to
 * cover a control.
 */
#include "platform/device/links.h"
#include "platform/graphics/camera.h"
#include "platform/ui/collider.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    // Positions are centres: with the default size a widget at the origin spans -50 to 50 on both
    // axes. The reference is good only as long as the widget's object lives, which matters in
    // tests that destroy what they placed.
    template <class T>
    T& place(Object& parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
        auto& widget = parent.addChild(name, {at, 0}).add<T>();
        widget.size = size;
        return widget;
    }
    Button& button(Object& parent, const std::string& name, Vec2 at = {}) {
        auto& made = place<Button>(parent, name, at);
        // The name serves twice, as the handler name that reachable() reports and as the entry
        // that a click appends, so both lists compare against the same strings. The lambda copies
        // it because the parameter is gone by the time a tap arrives.
        made.onClick = {name, [this, name] { clicks.push_back(name); }};
        return made;
    }
    /// 100 by 300, with rows "0", "1", ... of 100.
    ScrollView& list(int rows) {
        // Centred, the view spans y from 150 down to -150, so rows 0, 1 and 2 start out with their
        // centres at 100, 0 and -100.
        auto& view = place<ScrollView>(canvas, "List", {}, {100, 300});
        view.content = view.object().addChild("Content");
        view.content->add<GridLayout>(Vec2{100, 100}, 1);
        for (int i = 0; i < rows; ++i) button(*view.content, std::to_string(i)).object().add<Image>();
        frames();
        return view;
    }
    TextField& field(Vec2 at = {}) {
        auto& made = place<TextField>(canvas, "Field", at);
        // The field holds the whole entry, while this child shows the player's view of it, which
        // may be masked or cut to the visible part. Tests compare the two separately.
        made.display = place<Text>(made.object(), "Text");
        return made;
    }

    // Points are in UI units.
    void down(Vec2 at, int finger = 0) {
        input().fingerDown(finger, uiToScreen(at));
        frames();
    }
    void move(Vec2 to, int finger = 0) {
        input().fingerMoved(finger, uiToScreen(to));
        frames();
    }
    void up(int finger = 0) {
        input().fingerUp(finger);
        frames();
    }
    void tap(Vec2 at) {
        down(at);
        up();
    }
    // The text goes in first, then one key per frame, so every key works on the result of the one
    // before. An empty text sends the keys alone.
    void type(std::string_view text, std::initializer_list<Key> keys = {}) {
        input().type(text);
        frames();
        for (const Key key : keys) {
            input().pressKey(key);
            frames();
        }
    }
    static std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (const ReachableControl& next : reachableControls()) names.push_back(next.control->handlerName());
        return names;
    }

    Object& canvas = addCanvas("Canvas");
    std::vector<std::string> clicks;
    DrawList drawn;
};

// Five taps at one point give three clicks. The scaled-down button no longer counts as topmost, so
// "late" gets the second tap. Switched off, "late" still swallows the third tap instead of passing
// it to "early", which gets the fourth once "late" is hidden. The blocker stops the fifth and
// leaves nothing reachable.
TEST_F(UiTest, TheTopmostControlTakesTheTapEvenWhilePaused) {
    frameClock().timeScale = 0;
    Button& high = button(addCanvas("High", 5), "high");
    button(canvas, "early");
    Button& late = button(canvas, "late");

    tap({});
    high.object().localScale = Vec3{0};
    tap({});
    late.interactable = false;
    tap({});
    late.object().hide();
    tap({});
    canvas.addChild("Popup").add<TouchBlocker>();
    tap({});

    EXPECT_THAT(clicks, ElementsAre("high", "late", "early"));
    EXPECT_THAT(reachable(), IsEmpty());
}

TEST_F(UiTest, APressThatIsCalledOffIsNoClick) {
    // Each entry spoils a press between finger down and finger up: sliding off (the edge is at 50,
    // the finger goes to 200), hiding, destroying, disabling and covering the button.
    const std::vector<std::function<void(Button&)>> interruptions{
        [&](Button&) {
            move({200, 0});
        },
        [](Button& pressed) { pressed.object().hide(); },
        [](Button& pressed) { pressed.object().destroy(); },
        [](Button& pressed) { pressed.interactable = false; },
        [&](Button&) { button(canvas, "cover"); },
    };
    for (const auto& interrupt : interruptions) {
        // Buttons of earlier rounds that were not destroyed stay beneath the new one. A release
        // must not click them either, because the press did not begin on them.
        Button& pressed = button(canvas, "pressed");
        down({});
        interrupt(pressed);
        frames();
        up();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiTest, FingersPressSeparatelyButOneButtonClicksOnce) {
    button(canvas, "left", {-200, 0});
    button(canvas, "right", {200, 0});
    down({-200, 0}, 1);
    down({200, 0}, 2);
    // The second finger on "right", 10 units beside the first. Both are lifted, yet the button may
    // report one click, and "left" keeps its own press until finger 1 goes up last.
    down({210, 0}, 3);
    for (const int finger : {2, 3, 1}) up(finger);
    EXPECT_THAT(clicks, ElementsAre("right", "left"));
}

TEST_F(UiTest, AnchorsFollowEveryScreenShapeAndKeepTheirOffset) {
    // The anchor is the top right corner of the screen. An offset of -50 on both axes puts a 100
    // unit button exactly into that corner, so its right edge equals the screen width and its top
    // edge is 0, as screen y runs downwards.
    Object& corner = canvas.addChild("Corner", {-50, -50, 0});
    corner.add<ScreenAnchor>(Vec2{1, 1});
    const Button& pinned = button(corner, "pinned");
    for (const Vec2 screen : {Vec2{1280, 720}, {1024, 768}, {3440, 1440}}) {
        application().screenSize = screen;
        frames();
        EXPECT_NEAR(pinned.screenRect().max.x, screen.x, 0.01);
        EXPECT_NEAR(pinned.screenRect().min.y, 0, 0.01);
    }
}

TEST_F(UiTest, DraggingAListCancelsThePressAndCoastsToItsEnd) {
    ScrollView& view = list(6);
    EXPECT_THAT(reachable(), ElementsAre("0", "1", "2"));
    // Row 3 would be centred here, but the view ends at -150. The part that is clipped away must
    // not take taps.
    tap({0, -200});

    down({0, -100});
    // Three moves of 40 add up to the offset of 120. Moving in steps also gives the list a speed
    // to coast with after the release; content of 600 in a view of 300 then stops at 300, which
    // shows rows 3 to 5.
    for (const float y : {-60, -20, 20}) move({0, y});
    EXPECT_FLOAT_EQ(view.offset().y, 120);
    up();
    wait(2);
    EXPECT_THAT(reachable(), ElementsAre("3", "4", "5"));
    EXPECT_THAT(clicks, IsEmpty());

    input().setHover(uiToScreen({}));
    // Enough to go from the end back to the start, where row 1 lies in the middle again. The wheel
    // acts on what is under the hover point, so that is set first.
    input().turnWheel({0, 20});
    frames();
    tap({});
    EXPECT_THAT(clicks, ElementsAre("1"));
}

TEST_F(UiTest, ALongListDrawsOnlyWhatShowsAndClosesUpWhenRowsGo) {
    ScrollView& view = list(500);
    view.centreOn(view.content->child(250));
    EXPECT_THAT(reachable(), ElementsAre("249", "250", "251"));
    paintCanvases(drawn);
    // Six quads of four vertices at the most, for 500 rows that each carry an image: rows outside
    // the view must not reach the draw list.
    EXPECT_LE(drawn.vertices.size(), 6 * 4);
    EXPECT_EQ(drawn.batches.back().clip.size(), view.size);

    // Counting upwards works because a destroyed child keeps its index until a frame runs. Were it
    // removed at once, the later rows would move down and the loop would skip every other one.
    for (int i = 1; i < 499; ++i) view.content->child(i).destroy();
    frames(2);
    // Two rows need 200 of the 300 units, so the scroll position from the middle of the long list
    // must fall back until both show.
    EXPECT_THAT(reachable(), ElementsAre("0", "499"));
}

TEST_F(UiTest, AFieldEditsWholeCharactersAndHandsOnTheFocus) {
    TextField& first = field();
    TextField& second = field({200, 0});
    std::string submitted;
    second.onSubmit = [&](const std::string& text) { submitted = text; };

    // No field has the focus yet, so this text must go nowhere.
    type("unheard");
    tap({});
    // Left steps between the last two letters and Backspace removes the ñ, leaving "aб" with the
    // caret after the a. The next line makes it "a€б", and Home and Delete take the a away. The
    // characters have one to three bytes in UTF-8, so editing by bytes would leave broken text.
    type("añб", {Key::Left, Key::Backspace});
    type("€", {Key::Home, Key::Delete, Key::Tab});
    type("next", {Key::Return});

    EXPECT_EQ(first.text(), "€б");
    EXPECT_EQ(submitted, "next");
    EXPECT_EQ(TextField::focused(), nullptr);
}

TEST_F(UiTest, KeysAndTextOfOneSlowFrameApplyInTheOrderTheyCame) {
    TextField& name = field();
    std::string submitted;
    name.onSubmit = [&](const std::string& text) { submitted = text; };
    tap({});
    // Everything up to frames() arrives in a single frame. In order it gives "Guest", "RGuest",
    // "RGuestivet", then one letter less and the t again. Return submits and drops the focus, so
    // the text after it is lost. Handling all text before all keys would give another result.
    input().type("Guest");
    input().pressKey(Key::Home);
    input().type("R");
    input().pressKey(Key::End);
    input().type("ivet");
    input().pressKey(Key::Backspace);
    input().type("t");
    input().pressKey(Key::Return);
    input().type("ignored");
    frames();

    EXPECT_EQ(submitted, "RGuestivet");
    EXPECT_EQ(TextField::focused(), nullptr);
}

TEST_F(UiTest, AFieldFiltersLimitsAndMasksWhatIsPasted) {
    using enum TextField::Content;
    // Columns are the kind of content, what is pasted, what the field keeps and what it displays.
    // Line breaks and tabs are dropped before the limit of four counts, so "abcd" survives rather
    // than "ab". The password has two characters in three bytes and shows two dots.
    const std::tuple<TextField::Content, const char*, const char*, const char*> cases[] = {
        {Any, "a\r\nb\tcdef", "abcd", "abcd"},
        {Digits, "+4 9x1", "491", "491"},
        {Password, "pä", "pä", "••"},
    };
    for (const auto& [content, pasted, kept, shown] : cases) {
        // Each new field lies on top of the previous one, so the tap at the origin focuses the new
        // one.
        TextField& target = field();
        target.content = content;
        target.characterLimit = 4;
        tap({});
        type(pasted);
        EXPECT_EQ(target.text(), kept);
        EXPECT_EQ(target.display->text, shown);
    }
}

TEST_F(UiTest, ASelectionIsReplacedCutAndCopiedToTheClipboard) {
    // Declared before the links so that it outlives the callback that writes to it.
    std::string clipboard;
    Links links;
    links.copy = [&](const std::string& text) { clipboard = text; };
    TextField& name = field();
    tap({});
    const auto press = [this](Key key, bool shift = false) {
        input().pressKey(key, shift);
        frames();
    };

    type("Guest_4821");
    press(Key::SelectAll);
    EXPECT_EQ(name.selectedText(), "Guest_4821");
    type("Rivet");
    EXPECT_EQ(name.text(), "Rivet");

    // Shift with the caret keys extends from where the selection began; without it, Left goes to its start.
    press(Key::Left, true);
    // Selected from the end backwards, "et" begins after "Riv". The plain Left further down
    // therefore puts the caret there, and "ck" turns "Rivet" into "Rivcket".
    press(Key::Left, true);
    EXPECT_EQ(name.selectedText(), "et");
    press(Key::Copy);
    EXPECT_EQ(clipboard, "et");
    press(Key::Left);
    type("ck");
    EXPECT_EQ(name.text(), "Rivcket");
    press(Key::End);
    press(Key::Home, true);
    press(Key::Cut);
    EXPECT_EQ(clipboard, "Rivcket");
    EXPECT_EQ(name.text(), "");

    type("two words", {Key::Home});
    press(Key::Right, true);
    // With "t" selected, Backspace removes the selection and nothing besides.
    press(Key::Backspace);
    EXPECT_EQ(name.text(), "wo words");
    // A double tap selects the word under it.
    tap({30, 0});
    tap({30, 0});
    EXPECT_EQ(name.selectedText(), "words");

    // A password is never copied.
    name.content = TextField::Content::Password;
    clipboard.clear();
    press(Key::SelectAll);
    // Cut has to refuse as a whole for a password: deleting without copying would lose the text.
    press(Key::Cut);
    EXPECT_EQ(clipboard, "");
    EXPECT_EQ(name.text(), "wo words");
}

TEST_F(UiTest, ALongEntryScrollsToKeepTheCaretInView) {
    TextField& target = field();
    tap({});
    type("a long address that ends here");
    // The entry is wider than the 100 unit field, so the display holds just the tail around the
    // caret. A tap outside takes the focus away, and then the beginning shows again.
    EXPECT_THAT(target.display->text, testing::EndsWith("here"));
    EXPECT_TRUE(target.display->fits());
    tap({300, 0});
    EXPECT_THAT(target.display->text, testing::StartsWith("a long"));
}

TEST_F(UiTest, ATextShrinksAndWrapsBeforeItGivesUp) {
    struct Case {
        Vec2 box;
        bool wrap, shrink, fits;
    };
    // The same words at size 32 in smaller and smaller boxes. At a width of 220 they need
    // shrinking; at 110 shrinking alone is not enough, but together with wrapping it is, provided
    // the box is 60 high and not 20.
    for (const Case next : {Case{{600, 40}, false, false, true},
                            {{220, 40}, false, false, false},
                            {{220, 40}, false, true, true},
                            {{110, 40}, false, true, false},
                            {{110, 60}, true, true, true},
                            {{110, 20}, true, true, false}}) {
        auto& text = place<Text>(canvas, "Text", {}, next.box);
        text.text = "Железный кулак wins";
        text.fontSize = 32;
        text.wrap = next.wrap;
        text.shrink = next.shrink;
        EXPECT_EQ(text.fits(), next.fits) << next.box.x << 'x' << next.box.y;
        // The width stays within the box, give or take a unit, when the text fits or may shrink. A
        // text that may shrink and still does not fit has to keep to the width too.
        EXPECT_EQ(text.bounds().size().x <= next.box.x + 1, next.fits || next.shrink);
    }
}

TEST_F(UiTest, AFillCoversItsShareFromItsSide) {
    using enum Image::Fill;
    // Corners of the painted part of a bar that spans -50 to 50, filled to a quarter. A side fill
    // covers 25 units from its side; the radial one covers the top right quadrant, clockwise from
    // the top.
    const std::tuple<Image::Fill, Vec2, Vec2> cases[] = {
        {FromLeft, {-50, 50}, {-25, -50}},
        {FromRight, {25, 50}, {50, -50}},
        {FromBottom, {-50, -25}, {50, -50}},
        {Radial, {0, 50}, {50, 0}},
    };
    auto& image = place<Image>(canvas, "Bar");
    image.fillAmount = 0.25f;
    for (const auto& [fill, topLeft, bottomRight] : cases) {
        image.fill = fill;
        paintCanvases(drawn);
        // Starts inside out, so the first vertex sets both corners, and a bar that paints nothing
        // fails the checks.
        Rect covered{Vec2{1e6f}, Vec2{-1e6f}};
        for (const UiVertex& vertex : drawn.vertices) {
            covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
        }
        EXPECT_LT(glm::distance(covered.min, uiToScreen(topLeft)), 1) << int(fill);
        EXPECT_LT(glm::distance(covered.max, uiToScreen(bottomRight)), 1) << int(fill);
    }
}

TEST_F(UiTest, CollidersOnACanvasAreFoundThroughTheUiCameraUnlessCovered) {
    const Camera& camera = addUiCamera(canvas);
    application().screenSize = {1024, 768};
    auto& pad = place<Collider2D>(canvas, "Pad", {400, -400});
    pad.round = true;
    const auto& pause = place<BoxCollider>(canvas, "Pause");
    frames();

    EXPECT_EQ(Collider2D::at(Vec2(camera.rayThrough(pad.screenRect().centre()).origin)), &pad.object());
    // 45 units from the centre on both axes is inside the pad's square but about 64 away in a
    // straight line, beyond the round pad's radius of 50.
    EXPECT_EQ(Collider2D::at({445, -445}), nullptr);
    EXPECT_EQ(raycast(camera, uiToScreen({})).value().object, &pause.object());

    canvas.addChild("Popup").add<TouchBlocker>();
    EXPECT_EQ(Collider2D::at({400, -400}), nullptr);
    EXPECT_FALSE(raycast(camera, uiToScreen({})));
}

TEST_F(UiTest, TheNearestBoxInTheWorldGetsThePointerMessages) {
    auto& camera = world().add("Camera").add<Camera>();
    camera.isMain = true;
    // The camera looks along positive z from the origin, so the box at -3 is behind it. The near
    // box is hit on its front face, half a unit before its centre at 5, hence 4.5, and a reach of
    // 4 finds nothing.
    for (const auto& [name, z] : {std::pair{"behind", -3}, {"near", 5}, {"far", 9}}) {
        auto& box = world().add(name, {0, 0, z}).add<BoxCollider>();
        box.size = {1, 1};
        box.onMessage(kClickMessage, [this, name = name] { clicks.push_back(name); });
    }
    EXPECT_FLOAT_EQ(raycast(camera, uiToScreen({})).value().distance, 4.5f);
    EXPECT_FALSE(raycast(camera, uiToScreen({}), 4));
    EXPECT_THAT(reachable(), ElementsAre("near"));

    tap({});
    tap({300, 0});
    // The canvas comes before the world: from here on the button takes the tap that the near box
    // would get.
    button(canvas, "button");
    tap({});
    EXPECT_THAT(clicks, ElementsAre("near", "button"));
}

TEST_F(UiTest, AHeldKeyRestsAFingerOnItsButtonButNeverOnWhatCoversIt) {
    Button& guard = button(canvas, "guard");
    guard.object().add<KeyBinding>(Key::F);
    input().holdKey(Key::F, true);
    wait(1);
    EXPECT_TRUE(guard.isPressed());
    input().holdKey(Key::F, false);
    frames();
    EXPECT_FALSE(guard.isPressed());

    type("", {Key::F, Key::F});
    wait(0.1f);
    // One click from letting go of the held key and two from the key presses.
    EXPECT_EQ(clicks.size(), 3);

    button(canvas, "cover");
    type("", {Key::F});
    wait(0.1f);
    EXPECT_EQ(clicks.size(), 3);
}

TEST_F(UiTest, AKeyPressesOneOfTheButtonsBoundToIt) {
    for (const char* name : {"continue", "buy"}) {
        // The buttons lie 200 apart, so neither covers the other and both could be pressed. The
        // key must still go to one of them, the first. The name is compared as a string because
        // comparing the pointers would not compare the letters.
        button(canvas, name, {name == std::string("buy") ? 200.f : 0.f, 0}).object().add<KeyBinding>(Key::Return);
    }
    type("", {Key::Return});
    wait(0.1f);
    EXPECT_EQ(clicks, std::vector<std::string>{"continue"});
}

} // namespace
} // namespace ib::test
