/*
 * Checks the booster price at both ends of each band, so a boundary moved by one slot shows: slot
 * 6 costs 250 and slot 7 costs 350.
 */
#include "fight/booster_page.h"

#include <gtest/gtest.h>

namespace ib::test {
namespace {

TEST(Boosters, GetDearerInSixBandsOfRobots) {
    struct Band {
        int firstSlot, lastSlot, price;
    };
    for (const Band& band :
         {Band{0, 6, 250}, {7, 13, 350}, {14, 20, 450}, {21, 28, 550}, {29, 36, 650}, {37, 44, 750}}) {
        EXPECT_EQ(Powerupadd::priceForSlot(band.firstSlot), band.price);
        EXPECT_EQ(Powerupadd::priceForSlot(band.lastSlot), band.price);
    }
}

} // namespace
} // namespace ib::test
