// The install, referrer and e-mail reports. Their answers are only logged.
#include "services/reports.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/device/links.h"
#include "platform/net/web.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/config_companion.h"
#include "services/game_configs.h"

namespace ib {
namespace {

/// The referrer while its report is pending, then "yes".
constexpr const char* kReferrerKey = "sentref";

using Query = std::vector<std::pair<std::string_view, std::string>>;

/// While the host's setting is empty nothing is sent, and `done` is not called.
void sendReport(std::string_view hostSetting, std::string_view path, const Query& query, WebCallback done) {
    std::string url = settings().text(hostSetting);
    // The paths begin with a slash, so one at the end of the host would be doubled. A setting of
    // just "/" becomes empty and sends nothing.
    if (url.ends_with('/')) url.pop_back();
    if (url.empty()) return;

    url += path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The exchange yields '?' for the first pair and '&' from then on, as in "?a=1&b=2".
        // Values are encoded but keys are not, so keys must be plain text.
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, percentEncode(value));
    }
    web().send({.url = std::move(url), .largestAnswer = 64 << 10}, std::move(done));
}

} // namespace

bool isNewerVersion(std::string_view store, std::string_view installed) {
    const auto offered = parseFloat(trim(store)), own = parseFloat(trim(installed));
    // Strictly greater: equal versions are not newer, while "2.0" is newer than "1.5".
    return offered && own && *offered > *own;
}

void gameConfigs::installstore() {
    sendReport("reportHost", "/gamedownload/installcount.php", {{"gamesid", gamePackageID}},
               [](const WebResponse& response) {
                   if (!response.ok()) return log::warn("Error at install to server..{}", response.error);
                   log::info("The install was reported");
               });
}

void GameConfigs2015::myreferrer(const std::string& referrer) {
    // Lets one call through until a report is answered, so that two pages reporting in quick
    // succession do not send the same referrer twice.
    if (std::exchange(processingRef, true)) return;
    const std::string pending = prefs().getText(kReferrerKey, "no");
    if (pending == "yes") return;

    if (referrer.size() > 2) {
        log::info("Referrer: {}", referrer);
        // Stored before it is sent, so that a failed report leaves it for a later run. A new
        // referrer replaces one still pending.
        prefs().setText(kReferrerKey, referrer);
        referrerstore(referrer);
    } else if (pending.size() > 3) {
        log::info("Reporting the referrer {} again", pending);
        referrerstore(pending);
    }
}

void GameConfigs2015::referrerstore(const std::string& referrer) {
    // "abc_2" gives download_from=abc and d_type=2. Without an underscore d_type is left out, and
    // parts after the second are dropped.
    const auto parts = split(referrer, '_');
    Query query{{"download_from", parts.at(0)}, {"download_to", gameConfigs::gamePackageID}};
    if (parts.size() > 1) query.emplace_back("d_type", parts[1]);

    sendReport("reportHost", "/gamedownload/download.php", query, whileAlive([this](const WebResponse& response) {
                   // Released on failure as well, so that a later call can try again. Only success
                   // writes "yes", which ends the reports for good.
                   processingRef = false;
                   if (!response.ok()) return log::warn("The referrer report failed: {}", response.error);
                   prefs().setText(kReferrerKey, "yes");
                   log::info("The referrer was reported");
               }));
}

void GameConfigs2015::OnEmail(const std::string& address) {
    if (address == "no") return log::debug("The player left no e-mail address");
    storeEmail(address);
}

void GameConfigs2015::storeEmail(std::string address) {
    // Cuts at the first dot, not at the suffix: "abc.xml" becomes "abc". Addresses without ".xml"
    // keep their dots.
    if (contains(address, ".xml")) address.erase(address.find('.'));
    // Game number 0 is sent when there is no configuration service.
    const int game = gameConfigs::mee ? gameConfigs::mee->gameXML_ID : 0;
    sendReport("emailReportHost", "/apps/qeldo_emailid.php", {{"emailid", address}, {"gameno", std::to_string(game)}},
               [](const WebResponse& response) {
                   if (response.ok()) log::info("The e-mail address was reported");
               });
}

} // namespace ib
