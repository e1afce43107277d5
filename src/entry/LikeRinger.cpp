/*
 * Works out the last ring of a batch from the first, and judges a first and last ring before a
 * batch is saved. Both directions count the two end rings: n rings end at first + n - 1, and the
 * check finds last - first + 1. ProvLikeRinger returns an outcome and a text for the caller to
 * show and asks nothing itself.
 */
#include "entry/LikeRinger.h"

#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tegn.h"

namespace tj {

namespace {

qint64 nummer(const QString &ring) { return TallVerdi(TallFraRingnummer(ring)); }

}  // namespace

QString SettSisteRingForAntall(const QString &forste, qint64 n)
{
    const qint64 siste = nummer(forste) + n - 1;
    // The zeros in front of the number: every "0" of a pair of digits until another digit.
    QString nuller;
    // Stops one short of the end, so a final "0" counts as the number and not as a leading zero.
    // In "AB0999" the pair "09" adds one zero and "99" ends the loop; "AB000" gives two zeros.
    for (qsizetype i = 0; i + 1 < forste.size(); ++i) {
        if (!siffer(forste.at(i)) || !siffer(forste.at(i + 1)))
            continue;
        if (forste.at(i) != QLatin1Char('0'))
            break;
        nuller += QLatin1Char('0');
    }
    const QString serie = SerieFraRingnummer(forste);
    return (baresiffer(serie) ? QString() : serie) + nuller + QString::number(siste);
}

QString ForeslattSisteRing(const QString &forste, const QString &kullkode)
{
    const QString k = kullkode.trimmed();
    // Without this test "00" would propose the ring before the first, and "99" a batch of 99
    // rings.
    if (k == QLatin1String("99") || k == QLatin1String("00") || k == QLatin1String("--") || !baresiffer(k))
        return forste;
    return SettSisteRingForAntall(forste, k.toLongLong()).left(forste.size());
}

LikeRingerProve ProvLikeRinger(const QString &forste, const QString &siste)
{
    LikeRingerProve p;
    if (forste.isEmpty() || siste.isEmpty())
        return p;
    // Tested before the series, so a pair that fails both tests is reported as Ulovlig. Equal
    // numbers pass and make a batch of one.
    if (nummer(siste) < nummer(forste)) {
        p.utfall = LikeRingerProve::Ulovlig;
        p.tekst = T(QStringLiteral("Ulovlige ringnummer oppgitt"));
        return p;
    }
    if (SerieFraRingnummer(forste) != SerieFraRingnummer(siste)) {
        p.utfall = LikeRingerProve::UlikSerie;
        p.tekst = T(QStringLiteral("Det er ikke angitt samme ringserie på første og siste ring"));
        return p;
    }
    p.utfall = LikeRingerProve::Sporsmal;
    // From "AB0998" to "AB1002" this is 1002 - 998 + 1 = 5 rings.
    p.antall = nummer(siste) - nummer(forste) + 1;
    p.tekst = T(QStringLiteral("Lagre fra nummer")) + QLatin1Char(' ') + TallFraRingnummer(forste).trimmed() +
              QLatin1Char(' ') + T(QStringLiteral("til")) + QLatin1Char(' ') + TallFraRingnummer(siste).trimmed() +
              QStringLiteral(", ") + T(QStringLiteral("totalt")) + QLatin1Char(' ') + QString::number(p.antall) +
              QStringLiteral("  ") + T(QStringLiteral("merkinger?"));
    return p;
}

}  // namespace tj
