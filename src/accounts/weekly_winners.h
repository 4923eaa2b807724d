// DailyReward: counts the leaderboard's week down on the internet clock, and on Sunday publishes its three winners.
#pragma once

#include "accounts/ranking.h"
#include "platform/core/object.h"

namespace ib {

class Text;

class DailyReward : public Component {
public:
    Ref<Text> TimeLeft;

    void GetNetTime();
    void getReward(int /*day*/) { object().hide(); }

private:
    void shown() override;
    void hidden() override;

    void startWeek(DeviceTime now);
    void countDownAfter(float seconds);
    void offlineTimer();
    void showTimeLeft();
    void LeaderBoardSetup(DeviceTime now);
    void getTheWinners(DeviceTime now);

    Ranking ranking_;
};

} // namespace ib
