// Device: this machine's side of every device interface. It lives within an Engine's life, and needs no display.
#pragma once

#include "platform/device/analytics_file.h"
#include "platform/device/house_ads.h"
#include "platform/device/links.h"
#include "platform/device/local_plugin.h"

namespace ib {

struct Device {
    AnalyticsFile analytics;
    Links links;
    HouseAds cards;
    HouseUnitNetwork unitAds;
    HousePlacementNetwork placementAds;
    LocalPlugin plugin;
};

} // namespace ib
