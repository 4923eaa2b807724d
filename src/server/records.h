// Records: the database of user records and weekly winners. Anyone may read it, but for others' e-mail addresses.
#pragma once

#include "server/accounts.h"

namespace ib::server {

class Records {
public:
    Records(Store& store, Accounts& accounts, Router& router);

private:
    Response getUsers(const Request& request);
    Response getUser(const Request& request);
    /// Only with that account's session, and with a score that play could have reached since the last one.
    Response putUser(const Request& request);
    Response getWinners(const Request& request);
    /// Anyone may propose a winner. It is kept only on a Sunday (UTC), when it holds that position in the ranking
    /// here, and when the position is still free that week.
    Response putWinner(const Request& request);

    std::int64_t secondsNow() const;

    Store& store_;
    Accounts& accounts_;
};

} // namespace ib::server
