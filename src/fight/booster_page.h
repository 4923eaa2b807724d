// Powerupadd: the booster page before a fight, where one booster is bought, and the set of their buttons in it.
#pragma once

#include "platform/core/signal.h"
#include "shell/page_stack.h"

#include <array>

namespace ib {

class Button;
class Text;

class Powerupadd : public Page {
public:
    /// What the purchase buttons pass.
    enum Choice { kPowerPunch = 1, kHealthKit, kShield };

    static constexpr const char* Purchaseshield = "Purchaseshield";
    static constexpr const char* Purchasehealth = "Purchasehealth";
    static constexpr const char* Purchasepowerpunch = "Purchasepowerpunch";
    /// The stored flags of power punch, shield and health kit: the order of every list of boosters on screen.
    static const std::array<const char*, 3> kFlags;
    /// Raised as the page closes, so that what shows the boosters held can show them again.
    static inline Signal<>& closedEvent = perRun<Signal<>>();

    static bool isAnyHeld();
    static int priceForSlot(int slot);

    bool Isingame = false;
    ObjectRefs Powerbtns; ///< In the fight.
    std::vector<Ref<Button>> Allbtns;
    std::vector<Ref<Text>> Powerupcosts;

    void Purchaseupgrade(int indexvalue);
    void Checkpowerups();
    void Closepage() { Close(); }
    void backClose() override;

private:
    void shown() override;
    void Disableallbtns();

    int Setpriceforpowerup = 0;
};

} // namespace ib
