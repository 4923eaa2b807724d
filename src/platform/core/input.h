// Input: touches, keys and typed text of the present frame. The mouse is finger 0.
#pragma once

#include "platform/core/math.h"
#include "platform/core/service.h"

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ib {

/// Escape is the device's back key. Paste, SelectAll, Copy and Cut are the platform's shortcuts for them.
// clang-format off
enum class Key {
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, Paste, Left, Right, Up, Down, PageUp, PageDown,
    D, F, G, Q, W, Digit1, Digit2, Digit3, Digit4, SelectAll, Copy, Cut,
};
// clang-format on

/// "Escape", "Left", "D", "1".
std::string_view keyName(Key key);
std::optional<Key> keyFromName(std::string_view name);

/// One step of editing, in the order it came: a key press or typed text.
struct Edit {
    std::optional<Key> key;
    std::string text;
    /// Shift was held with the key: a caret key then extends the selection.
    bool shift = false;
};

struct Touch {
    enum class Phase { Began, Moved, Resting, Ended };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{}; ///< Screen pixels from the top left.
    Vec2 delta{};    ///< Since the last frame.
};

class Input : public Service<Input> {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    /// The first touch that began in this frame.
    const Touch* pointerDown() const;
    /// Where the mouse hovers; none on a touch screen.
    std::optional<Vec2> hover() const { return hover_; }
    /// Wheel notches of this frame; positive y is away from the player.
    Vec2 wheel() const { return wheel_; }
    /// Went down in this frame.
    bool keyDown(Key key) const;
    /// Is down, or went down in this frame.
    bool keyHeld(Key key) const { return held_.test(std::size_t(key)) || keyDown(key); }
    /// Key presses and typed or pasted text of this frame, in the order they came: a slow frame may gather
    /// several, and a field must not type ahead of a caret key pressed before.
    const std::vector<Edit>& edits() const { return edits_; }

    bool gyroscopeEnabled = false;
    /// Set by a host that has a gyroscope, while it is enabled.
    Vec3 rotationRate{};

    // The host's side. Events take effect with the next frame. A finger changes phase at most once a frame, so a tap
    // shorter than a frame is still seen as a press and then a release.

    void fingerDown(int finger, Vec2 position) { queue_.push_back({finger, Touch::Phase::Began, position}); }
    void fingerMoved(int finger, Vec2 position) { queue_.push_back({finger, Touch::Phase::Moved, position}); }
    void fingerUp(int finger) { queue_.push_back({finger, Touch::Phase::Ended}); }
    void setHover(std::optional<Vec2> position) { hover_ = position; }
    void turnWheel(Vec2 notches) { nextWheel_ += notches; }
    void pressKey(Key key, bool shift = false);
    /// Besides `pressKey`, for a key that stays down until it is let go.
    void holdKey(Key key, bool held) { held_.set(std::size_t(key), held); }
    void type(std::string_view text);

    void beginFrame();
    /// Lets the finger events given since `beginFrame` count for this frame.
    void applyFingers();

private:
    /// False when the event has to wait for the next frame.
    bool apply(const Touch& event);

    std::vector<Touch> touches_;
    std::deque<Touch> queue_;
    std::optional<Vec2> hover_;
    Vec2 wheel_{}, nextWheel_{};
    std::vector<Key> keys_, nextKeys_;
    std::bitset<32> held_;
    std::vector<Edit> edits_, nextEdits_;
};

inline Input& input() {
    return Input::current();
}

} // namespace ib
