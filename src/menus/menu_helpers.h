// Small components of the menu scenes: one fits a 3D text, one creates and wires a robot display.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Enablecharacters;
class Text3D;

/// Makes a long 3D text smaller, and may break it in two. It takes font sizes for points, so the text's object is
/// scaled down instead of its font.
class Textmeshsize : public Component {
public:
    /// Texts up to this many characters keep their size.
    float Maxlength = 10;
    /// The text may be broken into two lines.
    bool Requrienextline = false;
    bool NextlineCheckforalllanguages = false;
    /// Used when its own object has no text.
    Ref<Text3D> _Thistext;

    void CheckNextline();

private:
    void shown() override;
    void hidden() override { cancelTimer("CheckNextline"); }

    /// 0 until the first showing.
    float designedSize_ = 0;
};

class Instanceobject : public Component {
public:
    Blueprint _Prefab;
    /// The display.
    Ref<Object> obj;
    // The first of these that is set decides; with none, the display is the garage's carousel.
    bool Ingame = false;
    bool Ischild = false;
    bool Isdailychallenge = false;

    /// The parent of the grid buttons that turn the carousel.
    Ref<Object> _Assigntoall;
    Ref<Object> Chareffect;
    /// Hands the daily challenge its display.
    std::function<void(Enablecharacters&)> _Dailychallengobj;

private:
    void created() override;
    void firstFrame() override;

    void wireCarousel(Enablecharacters& carousel);
};

} // namespace ib
