// Transfer: one web request as a libcurl handle, and the answer that it collects.
#pragma once

#include "platform/net/web.h"

#include <curl/curl.h>

namespace ib {

class Transfer {
public:
    /// `extraAuthority` names a PEM file that is trusted beside the system's certificates; it may be empty.
    Transfer(int transferId, WebRequest request, const std::string& extraAuthority);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    WebResponse finish(CURLcode result);

    const int id;

private:
    static std::size_t takeBody(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t takeHeader(char* bytes, std::size_t, std::size_t count, void* self);

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }
    void addHeader(const std::string& line);

    WebRequest request_;
    WebResponse response_;
    std::size_t received_ = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace ib
