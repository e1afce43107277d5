#pragma once
// The loop the transfers share: one libcurl handle driven on the caller's thread.
#include "platform/net/Overforing.h"

#include <curl/curl.h>
#include <memory>

namespace tj::net::detail {

struct EasyFri {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
using Easy = std::unique_ptr<CURL, EasyFri>;

// A new handle with the settings every transfer shares (time limits, no signals).
Easy nyHandle(const Tidsgrenser &grenser = {});

// Runs the transfer to its end, calling `fremdrift` between short waits; its false aborts.
Resultat kjor(CURL *easy, const Fremdrift &fremdrift);

}  // namespace tj::net::detail
