/*
 * Prepares libcurl handles with common time limits and drives one transfer to its end on the
 * calling thread. nyHandle() makes the handle, the caller adds address and data, and kjor() runs
 * it through a multi handle so that it can report and be cancelled between waits. xferinfo()
 * leaves the latest counts in a Stand on kjor()'s stack, which the loop passes to the caller's
 * callback.
 */
#include "platform/net/Curl.h"

#include <mutex>

namespace tj::net::detail {

namespace {

struct Stand {
    curl_off_t ferdig = 0, totalt = 0;
};

int xferinfo(void *p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    // A transfer goes one way: whichever side moves is the progress.
    auto *s = static_cast<Stand *>(p);
    const bool ned = dlnow > 0 || dltotal > 0;
    s->ferdig = ned ? dlnow : ulnow;
    s->totalt = ned ? dltotal : ultotal;
    // Zero lets the transfer go on; cancelling is left to the loop in kjor().
    return 0;
}

}  // namespace

Easy nyHandle(const Tidsgrenser &grenser)
{
    static std::once_flag en;
    // The global set-up must run once and before the first handle, also when several threads start
    // transfers.
    std::call_once(en, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Easy e(curl_easy_init());
    if (!e)
        return e;
    curl_easy_setopt(e.get(), CURLOPT_NOSIGNAL, 1L);
    // Zero or less takes the standard limit, since libcurl would read 0 as its own default or as
    // no limit.
    const long tilkobling = grenser.tilkobling > 0 ? grenser.tilkobling : 20;
    const long stille = grenser.stille > 0 ? grenser.stille : 60;
    curl_easy_setopt(e.get(), CURLOPT_CONNECTTIMEOUT, tilkobling);
    // A server that stops answering ends the transfer instead of holding it forever: silence
    // while bytes should move, and silence after a command (libcurl waits 120 s otherwise).
    curl_easy_setopt(e.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e.get(), CURLOPT_LOW_SPEED_TIME, stille);
    curl_easy_setopt(e.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, stille);
    return e;
}

Resultat kjor(CURL *easy, const Fremdrift &fremdrift)
{
    Resultat r;
    if (!easy) {
        r.feil = QStringLiteral("libcurl could not start");
        return r;
    }
    char feiltekst[CURL_ERROR_SIZE] = {};
    Stand stand;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, feiltekst);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &xferinfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &stand);

    CURLM *multi = curl_multi_init();
    curl_multi_add_handle(multi, easy);
    CURLcode kode = CURLE_OK;
    for (;;) {
        int igang = 0;
        const CURLMcode m = curl_multi_perform(multi, &igang);
        if (m != CURLM_OK) {
            r.feil = QString::fromUtf8(curl_multi_strerror(m));
            break;
        }
        if (igang == 0) {
            int igjen = 0;
            while (CURLMsg *msg = curl_multi_info_read(multi, &igjen))
                if (msg->msg == CURLMSG_DONE)
                    kode = msg->data.result;
            r.ok = kode == CURLE_OK;
            // The buffer holds the more detailed text, but libcurl may leave it empty.
            if (!r.ok)
                r.feil = QString::fromUtf8(feiltekst[0] ? feiltekst : curl_easy_strerror(kode));
            break;
        }
        if (fremdrift && !fremdrift(stand.ferdig, stand.totalt)) {
            r.avbrutt = true;
            r.feil = QString::fromUtf8(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK));
            break;
        }
        // Waits at most 50 ms, less when the socket wakes, so a silent server does not hold up the
        // callback.
        curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    // The loop ends before reporting the last bytes; the answer no longer matters here.
    if (r.ok && fremdrift)
        fremdrift(stand.ferdig, stand.totalt);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.svarkode);
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    // The buffer ends with this call while the handle lives on.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    return r;
}

}  // namespace tj::net::detail
