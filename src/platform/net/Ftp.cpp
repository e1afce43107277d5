/*
 * Uploads one local file by streaming it from disk through libcurl. lastOpp() opens the file
 * before any connection is made, builds the target with ftpAdresse(), and lets kjor() pull the
 * bytes through les(). Login details go in as separate options, apart from the address.
 */
#include "platform/net/Ftp.h"

#include "platform/net/Curl.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tj::net {

namespace {

size_t les(char *buf, size_t size, size_t n, void *p)
{
    // Zero at the end of the file finishes the upload; a read error (-1) must become an abort, not
    // a huge size.
    const qint64 got = static_cast<QFile *>(p)->read(buf, qint64(size * n));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

// A slash inside the text is escaped too, so a segment stays one step of the path.
QString segment(const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

}  // namespace

QString ftpAdresse(const FtpKonto &konto, const QString &filnavn)
{
    QString adresse = konto.server.trimmed();
    if (!adresse.contains(QStringLiteral("://")))
        adresse.prepend(QStringLiteral("ftp://"));
    while (adresse.endsWith(QLatin1Char('/')))
        adresse.chop(1);
    QString katalog = konto.katalog.trimmed();
    katalog.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // %2F makes the first step a change to the root: the directory is then absolute.
    if (katalog.startsWith(QLatin1Char('/')))
        adresse += QStringLiteral("/%2F");
    const QStringList deler = katalog.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < deler.size(); ++i)
        adresse +=
            (i == 0 && katalog.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + segment(deler.at(i));
    return adresse + QLatin1Char('/') + segment(filnavn);
}

Resultat lastOpp(const FtpKonto &konto, const QString &lokalFil, const Fremdrift &fremdrift)
{
    QFile fil(lokalFil);
    if (!fil.open(QIODevice::ReadOnly)) {
        Resultat r;
        r.feil = fil.errorString();
        return r;
    }
    detail::Easy e = detail::nyHandle(konto.grenser);
    CURL *c = e.get();
    // kjor() turns the null handle into the usual failure result.
    if (!c)
        return detail::kjor(nullptr, fremdrift);
    const QByteArray url = ftpAdresse(konto, QFileInfo(lokalFil).fileName()).toUtf8();
    const QByteArray bruker = konto.bruker.toUtf8(), passord = konto.passord.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    if (!konto.bruker.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, bruker.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passord.constData());
    }
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &les);
    curl_easy_setopt(c, CURLOPT_READDATA, &fil);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(fil.size()));
    // Demands TLS: the transfer fails when the server does not offer it, rather than going on in
    // clear text.
    if (konto.tls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    return detail::kjor(c, fremdrift);
}

}  // namespace tj::net
