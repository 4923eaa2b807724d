// The online database: one record for each e-mail account, and the weekly winners.
#pragma once

#include "platform/core/per_run.h"

#include <functional>
#include <string>
#include <vector>

namespace ib {

struct User {
    std::string Name;
    std::string EmailID; ///< The server answers it empty in every record but the asker's own.
    int CandiScore = 0;
    std::string dpUrl; ///< The avatar: a PNG in Base64, or empty.
};

struct winner {
    std::string Name;
    std::string EmailID;
    int position = 0;    ///< 1 to 3.
    std::string dates;   ///< The UTC date of the award: "5/3/2021".
    std::string candies; ///< The score in decimal.
    std::string winnerdp;
};

/// A callback runs later, on the main thread, and only when its request succeeds.
class DatabaseHandler {
public:
    /// Records with their keys, in the order of the answer.
    template <class Record>
    using Collection = std::vector<std::pair<std::string, Record>>;

    using PostUserCallback = std::function<void()>;
    using GetUserCallback = std::function<void(const User&)>;
    using GetUsersCallback = std::function<void(Collection<User>)>;
    using GetWinnersCallback = std::function<void(Collection<winner>)>;

    // The weekly countdown, kept here so that it outlives the menu. 0 hours: the internet time is not read yet.
    static inline std::string& daysLeft = perRun<std::string>();
    static inline int& Internethours = perRun(0);
    static inline int& InternetMinutes = perRun(0);

    /// Ends with "/"; empty without a usable server.
    static std::string databaseURL();

    static void PostUser(const User& user, const std::string& userId, PostUserCallback callback = {});
    /// `missing` runs in place of the callback when the database says that there is no such record.
    static void GetUser(const std::string& userId, GetUserCallback callback, std::function<void()> missing = {});
    static void GetUsers(GetUsersCallback callback);
    static void PostWinner(const winner& record, const std::string& key, PostUserCallback callback = {});
    static void GetWinners(GetWinnersCallback callback);
};

} // namespace ib
