#include "platform/net/Http.h"

#include "platform/net/Curl.h"

#include <QBuffer>
#include <QIODevice>

namespace tj::net {

namespace {

size_t skriv(char *buf, size_t size, size_t n, void *p)
{
    const qint64 lengde = qint64(size * n);
    // A short count makes libcurl stop with a write error.
    return static_cast<QIODevice *>(p)->write(buf, lengde) == lengde ? size_t(lengde) : 0;
}

}  // namespace

Resultat hent(const QString &adresse, QIODevice &ut, const Nedlasting &valg, const Fremdrift &fremdrift)
{
    detail::Easy e = detail::nyHandle({20, valg.stille});
    CURL *c = e.get();
    if (!c)
        return detail::kjor(nullptr, fremdrift);
    const QByteArray url = adresse.trimmed().toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Only the web: an address from the settings or a redirect never reaches a file or another
    // protocol.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(valg.tidsgrense));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &skriv);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &ut);
    return detail::kjor(c, fremdrift);
}

Resultat hentTekst(const QString &adresse, QByteArray &ut, const Nedlasting &valg)
{
    ut.clear();
    QBuffer b(&ut);
    b.open(QIODevice::WriteOnly);
    Resultat r = hent(adresse, b, valg);
    if (!r.ok)
        ut.clear();
    return r;
}

}  // namespace tj::net
