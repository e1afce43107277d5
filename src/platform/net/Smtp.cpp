/*
 * Builds a MIME message in memory and sends it to one recipient over SMTP. lagMelding() writes the
 * headers, the text part and one part for each attachment; send() then lets libcurl read the
 * finished bytes through les(). The whole message, attachments included, is held in memory until
 * the transfer ends.
 */
#include "platform/net/Smtp.h"

#include "platform/net/Curl.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <stdexcept>

namespace tj::net {

namespace {

// True for printable ASCII without quote or backslash, which can stand between quotes unescaped.
// Line breaks fail the test, so a value holding one is encoded instead of starting a new header
// line.
bool rentAscii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    return true;
}

// A header word: plain when it can stand so, else an RFC 2047 word in UTF-8.
QByteArray ord(const QString &s)
{
    if (rentAscii(s))
        return s.toLatin1();
    return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
}

QByteArray adresse(const QString &navn, const QString &epost)
{
    const QByteArray a = '<' + epost.trimmed().toUtf8() + '>';
    if (navn.trimmed().isEmpty())
        return a;
    // A plain name is quoted, since a comma or similar would otherwise split the address; an
    // encoded word must stand outside quotes to be decoded.
    return (rentAscii(navn) ? '"' + navn.toLatin1() + '"' : ord(navn)) + ' ' + a;
}

// MIME allows at most 76 characters on a base64 line. 100 bytes become 136 characters, so one line
// of 76 and one of 60; empty data gives no line.
QByteArray base64Linjer(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray ut;
    for (qsizetype i = 0; i < b.size(); i += 76)
        ut += b.mid(i, 76) + "\r\n";
    return ut;
}

QByteArray filnavnParam(const QString &navn)
{
    if (rentAscii(navn))
        return "filename=\"" + navn.toLatin1() + '"';
    // The starred form carries charset and percent-encoding, for names a quoted string cannot
    // hold.
    return "filename*=UTF-8''" + QUrl::toPercentEncoding(navn);
}

// The message and how far libcurl has read it; pos stays between 0 and the size.
struct Leser {
    QByteArray data;
    qsizetype pos = 0;
};

size_t les(char *buf, size_t size, size_t n, void *p)
{
    auto *l = static_cast<Leser *>(p);
    // Gives what is left when the buffer is larger; at the end that is 0, which tells libcurl the
    // upload is complete.
    const qsizetype k = qMin(qsizetype(size * n), l->data.size() - l->pos);
    memcpy(buf, l->data.constData() + l->pos, size_t(k));
    l->pos += k;
    return size_t(k);
}

}  // namespace

QByteArray lagMelding(const Epost &e, const QDateTime &tid)
{
    // Base64 has neither "-" nor "_", so no line of a body can be taken for this boundary.
    const QByteArray grense = "=_tjeldbok_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    QByteArray m;
    m += "Date: " + tid.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + adresse(e.fraNavn, e.fraAdresse) + "\r\n";
    m += "To: " + adresse(e.tilNavn, e.tilAdresse) + "\r\n";
    m += "Subject: " + ord(e.emne) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    // The boundary is quoted because it holds "="; the empty line after it ends the headers.
    m += "Content-Type: multipart/mixed; boundary=\"" + grense + "\"\r\n\r\n";
    m += "--" + grense + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64Linjer(e.tekst.toUtf8());
    for (const QString &sti : e.vedlegg) {
        QFile f(sti);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error((QStringLiteral("Vedlegget kan ikke leses: ") + sti).toStdString());
        const QString navn = QFileInfo(sti).fileName();
        m += "--" + grense + "\r\n";
        m += "Content-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; " + filnavnParam(navn) + "\r\n\r\n";
        m += base64Linjer(f.readAll());
    }
    // The two trailing dashes mark the end of the last part.
    m += "--" + grense + "--\r\n";
    return m;
}

Resultat send(const SmtpServer &server, const Epost &e, const Fremdrift &fremdrift)
{
    Leser leser;
    try {
        // Built before any connection, so an unreadable attachment fails without the server being
        // contacted.
        leser.data = lagMelding(e);
    } catch (const std::exception &x) {
        Resultat r;
        r.feil = QString::fromUtf8(x.what());
        return r;
    }
    detail::Easy h = detail::nyHandle();
    CURL *c = h.get();
    if (!c)
        return detail::kjor(nullptr, fremdrift);
    QString vert = server.vert.trimmed();
    if (!vert.contains(QStringLiteral("://")))
        vert.prepend(QStringLiteral("smtp://"));
    const bool harPort = vert.section(QStringLiteral("://"), 1).contains(QLatin1Char(':'));
    const QByteArray url = (harPort ? vert : vert + QLatin1Char(':') + QString::number(server.port)).toUtf8();
    const QByteArray fra = '<' + e.fraAdresse.trimmed().toUtf8() + '>';
    const QByteArray bruker = server.bruker.toUtf8(), passord = server.passord.toUtf8();
    // libcurl keeps the pointer to this list without copying it, so it is freed only after kjor()
    // has returned.
    curl_slist *til = curl_slist_append(nullptr, ('<' + e.tilAdresse.trimmed().toUtf8() + '>').constData());
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, fra.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, til);
    if (!server.bruker.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, bruker.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passord.constData());
    }
    // Required, not tried: without STARTTLS the sending fails before the login.
    if (server.tls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &les);
    curl_easy_setopt(c, CURLOPT_READDATA, &leser);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(leser.data.size()));
    const Resultat r = detail::kjor(c, fremdrift);
    curl_slist_free_all(til);
    return r;
}

}  // namespace tj::net
