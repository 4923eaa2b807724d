// Ui: knows the canvases, and brings each frame's touches and keys to their controls.
#pragma once

#include "platform/core/input.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"

namespace ib {

class Canvas;
class Control;
class KeyBinding;
class TextField;
class Typefaces;

class Ui : public Service<Ui> {
public:
    Ui();
    ~Ui();

    /// Once a frame, as soon as the input is known.
    void routeInput();

    void add(Canvas& canvas);
    void add(KeyBinding& binding);
    /// The live ones, in drawing order.
    std::vector<Canvas*> canvases() const;
    /// Opened when first needed.
    Typefaces& typefaces();

    Ref<TextField> focusedField;

private:
    struct Press {
        int finger = 0;
        Vec2 start{};
        Ref<Control> pressed;
        Ref<Control> dragTaker;
        bool dragging = false;
    };
    struct BoundKey {
        Ref<KeyBinding> binding;
        int finger = 0;
        bool down = false;
    };

    static Control* dragTakerFor(Control* control);
    void restKeyFingers();
    void begin(const Touch& touch);
    void move(Press& press, const Touch& touch);
    void end(const Press& press, const Touch& touch);
    void followMouse();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<BoundKey> boundKeys_;
    std::vector<Press> presses_;
    Ref<Control> hovered_;
    int nextKeyFinger_;
    std::unique_ptr<Typefaces> typefaces_;
};

} // namespace ib
