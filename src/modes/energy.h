// Energy: what a campaign fight costs. It comes back with the device clock, or at once for gold.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Button;
class Text;

/// The energy store, and the panel that shows it and credits what came back.
class Energyset : public Component {
public:
    static inline Ref<Energyset> Obj;

    static constexpr int Totalnooflives = 10;
    static constexpr int TimerinMins = 5; ///< For one point.
    static constexpr int kPerFight = 2;
    static constexpr const char* TotalavailableEnergies = "TotalavailableEnergies";
    static constexpr const char* IsTimerStarted = "IsTimerStarted";

    static int GetEnergies();
    static void AddEnergies(int Number);
    static void DeductEnergies(int Number);
    static void StartTimer();

    int Goldvalue = 300; ///< The price of a refill.
    Ref<Text> Timertext, Popuptext, Pricetext;
    ObjectRefs Allbars; ///< One for each point.
    Ref<Object> Energypoup;
    Ref<Button> Purchasebtn;
    /// Says why the refill button is grey while the wallet is short.
    Ref<Object> _Notenoughgold;

    void Showenergypopupnow();
    void Purchaseenergies();
    void Checkbars();

private:
    void created() override;
    void shown() override;
    void hidden() override { cancelTimers(); }

    void Testprint();
    void ShowTimer();
    void Checktimerfinish();
    void showFull();
    void offerRefill();
};

class Energypopup : public Page {
public:
    void Yesbtnclicked();

private:
    void shown() override;
};

} // namespace ib
