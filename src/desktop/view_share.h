// ViewShare: how much of the screen's resolution the 3D views are drawn at on a software renderer. It falls while
// frames take longer than the display's period and rises again once they have time to spare; the HUD keeps the
// screen's own resolution throughout, since its text is what blurs first.
#pragma once

#include <vector>

namespace ib {

class ViewShare {
public:
    /// `smallest` is the least share of the width and of the height, from 0.25 up; 1 keeps the views sharp.
    explicit ViewShare(double smallest);

    /// One frame's work, from its start to its last draw submitted, which a frame that fell behind spends waiting
    /// for the one before it; `period` is the time that the display gives a frame. Both in seconds.
    void frameTook(double seconds, double period);
    /// Of the width and of the height, 0 to 1.
    double share() const { return share_; }

private:
    double smallest_;
    double share_ = 1;
    std::vector<double> recent_;
};

} // namespace ib
