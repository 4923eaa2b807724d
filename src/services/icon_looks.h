// Four ways for a more-games icon to catch the eye. Each sits beside the icon's Image or MeshView.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

/// Shows one picture after another, for ever.
class PictureCycle : public Component {
protected:
    void startCycle(std::vector<PicturePtr> pictures, std::size_t first, float seconds);
};

/// Cycles four pictures beside a moving arrow.
class type1Script : public PictureCycle {
public:
    Ref<Object> arrowImg;
    std::array<PicturePtr, 4> type1SpirteList;

    void arrowInitialPos();

private:
    void firstFrame() override;
    void arrowMoveMent();
};

/// Flips.
class type2script : public Component {
    void firstFrame() override { scaleOut(); }
    void scaleOut();
    void scaleIn();
};

/// Pulses, while two sparks run round it in opposite directions.
class type3Script : public Component {
public:
    Ref<Object> MGIcon, type3Spark1, type3Spark2;

private:
    void firstFrame() override;
    void pulse(bool out);
    void moveSparks(int step);

    Vec2 centre_{};
    /// The sign's own scale: the sparks' round is measured for a sign at scale 1.
    float scale_ = 1;
};

/// Cycles five pictures.
class type4Script : public PictureCycle {
public:
    std::array<PicturePtr, 5> type4SpirteList;

private:
    void firstFrame() override { startCycle({type4SpirteList.begin(), type4SpirteList.end()}, 1, 0.5f); }
};

} // namespace ib
