#include "exchange/KobletTBE.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Utvalg.h"
#include "exchange/TBE.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

namespace tj {

namespace {

// The selection is read in blocks of rows, and the partners of a block's rings in one query.
constexpr int kBlokk = IdBlokk;

struct Ringnokkel {
    QString ordning, ring;
    friend bool operator==(const Ringnokkel &a, const Ringnokkel &b)
    {
        return a.ordning == b.ordning && a.ring == b.ring;
    }
    friend size_t qHash(const Ringnokkel &k, size_t seed = 0) { return qHashMulti(seed, k.ordning, k.ring); }
};

// The ring of the current row; none when a part is null, which matches no row.
std::optional<Ringnokkel> ringAv(const db::Recordset &rs)
{
    const QVariant o = rs.value(felt::Navn(felt::EUScheme)), r = rs.value(felt::Navn(felt::EUIdentnum));
    if (o.isNull() || r.isNull())
        return std::nullopt;
    return Ringnokkel{o.toString(), r.toString()};
}

// The TBE lines of the rows of one kind of these rings, each ring's by date, then ID; only the
// first of each ring with `forste`.
QHash<Ringnokkel, QStringList> partnerlinjer(const QList<Ringnokkel> &ringer, bool gjenfunn, bool forste)
{
    QHash<Ringnokkel, QStringList> linjer;
    if (ringer.isEmpty())
        return linjer;
    // Two lists of values keep each ring one look-up in the ring index on both backends (a
    // joined table of pairs makes SQLite filter the whole table first); the pairs the lists
    // cross into that were not asked for are passed over.
    QSet<Ringnokkel> bedt(ringer.cbegin(), ringer.cend());
    QStringList ordninger, numre;
    for (const Ringnokkel &k : ringer) {
        if (!ordninger.contains(k.ordning))
            ordninger << k.ordning;
        numre << k.ring;
    }
    QString hvor;
    QVariantList verdier;
    if (cnRingdata.isServer()) {
        hvor = QStringLiteral("EUScheme = any(cast(? as text[])) and EUIdentnum = any(cast(? as text[]))");
        verdier = {db::ArrayTekst(ordninger), db::ArrayTekst(numre)};
    } else {
        const auto plasser = [](qsizetype n) {
            QStringList l(n, QStringLiteral("?"));
            return l.join(QStringLiteral(", "));
        };
        hvor = QStringLiteral("EUScheme in (") + plasser(ordninger.size()) + QStringLiteral(") and EUIdentnum in (") +
               plasser(numre.size()) + QLatin1Char(')');
        for (const QString &o : ordninger)
            verdier << o;
        for (const QString &n : numre)
            verdier << n;
    }
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select * from RingingData where ") + hvor + QStringLiteral(" and EUMetalRi ") +
                         (gjenfunn ? QStringLiteral(">=") : QStringLiteral("<")) +
                         QStringLiteral(" '4' order by EUScheme, EUIdentnum, coalesce(EUDate, ''), ID"),
                     verdier);
    for (; !rs.eof(); rs.MoveNext()) {
        const Ringnokkel k = *ringAv(rs);
        if (!bedt.contains(k))
            continue;
        QStringList &l = linjer[k];
        if (!forste || l.isEmpty())
            l << LagTBELinje(rs);
    }
    return linjer;
}

// A row of the selection as a block keeps it: its ring, its line and whether it is a ringing.
struct Blokkrad {
    std::optional<Ringnokkel> ring;
    QString linje;
    bool merking = false;
};

Blokkrad blokkrad(const db::Recordset &rs)
{
    return {ringAv(rs), LagTBELinje(rs), rs.text(felt::Navn(felt::EUMetalRi)) < QLatin1String("4")};
}

QString tomtUtvalg() { return T(QStringLiteral("Det er ingen poster å eksportere.")); }

// Fills `blokk` with the selection's next rows (at most kBlokk); false when none were left.
using Blokkleser = std::function<bool(QList<Blokkrad> &blokk)>;

Eksportutfall skrivKoblet(const Blokkleser &lesBlokk, qint64 totalt, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        QList<Blokkrad> blokk;
        blokk.reserve(kBlokk);
        if (!lesBlokk(blokk)) {
            u.tom = true;
            u.feil = tomtUtvalg();
            return u;
        }
        auto skriv = [&](const QString &linje) {
            SkrivLinje(ut, linje);
            ++u.linjer;
        };
        // Ringing-led when the first row is a ringing: every row heads its group, whatever its
        // own kind. Encounter-led otherwise: each run of rows of one ring follows the ring's
        // first ringing.
        const bool merkingsledet = blokk.first().merking;
        std::optional<Ringnokkel> iRekke;  // the ring of the run being written
        do {
            // The partners of the block's rings in one read.
            QSet<Ringnokkel> sett;
            QList<Ringnokkel> ringer;
            for (const Blokkrad &r : blokk)
                if (const auto &k = r.ring; k && !sett.contains(*k)) {
                    sett.insert(*k);
                    ringer << *k;
                }
            const QHash<Ringnokkel, QStringList> partnere = partnerlinjer(ringer, merkingsledet, !merkingsledet);
            for (const Blokkrad &r : blokk) {
                if (!merkingsledet && r.ring && r.ring == iRekke) {
                    skriv(r.linje);
                    continue;
                }
                iRekke.reset();
                const auto p = r.ring ? partnere.constFind(*r.ring) : partnere.constEnd();
                if (p == partnere.constEnd()) {
                    if (merkingsledet && fremdrift && !fremdrift(u.antall, totalt)) {
                        u.avbrutt = true;
                        return u;
                    }
                    continue;  // no partner: the row is not written
                }
                ++u.antall;
                if (merkingsledet) {
                    skriv(r.linje);
                    for (const QString &l : *p)
                        skriv(l);
                } else {
                    skriv(p->first());
                    skriv(r.linje);
                    iRekke = r.ring;
                }
                if (fremdrift && !fremdrift(u.antall, totalt)) {
                    u.avbrutt = true;
                    return u;
                }
            }
        } while (lesBlokk(blokk));
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

Eksportjobb kobletFil(const QString &path, const std::function<Eksportutfall(QIODevice &)> &skriv)
{
    const Eksportutfall u = SkrivHelFil(path, skriv);
    if (!u.hel)
        return IkkeSkrevet(u, QStringLiteral("SkrivKobletTBEFil"));
    return {Utfall::ferdig({}, path), u.antall, {}};
}

// What an export gives when reading its selection failed before a line was written.
Eksportutfall feilet(const std::exception &e)
{
    Eksportutfall u;
    u.feilnummer = Feilnummer(e);
    u.feil = Feilbeskrivelse(e);
    return u;
}

}  // namespace

Eksportutfall SkrivKobletTBE(db::Recordset &utvalg, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    qint64 totalt = 0;
    const Blokkleser les = [&](QList<Blokkrad> &blokk) {
        blokk.clear();
        for (int i = 0; i < kBlokk && !utvalg.eof(); ++i, utvalg.MoveNext())
            blokk.append(blokkrad(utvalg));
        return !blokk.isEmpty();
    };
    try {
        totalt = utvalg.RecordCount();
        utvalg.MoveFirst();
    } catch (const std::exception &e) {
        return feilet(e);
    }
    return skrivKoblet(les, totalt, ut, fremdrift);
}

Eksportutfall SkrivKobletTBE(db::Strom &nokler, qint64 totalt, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    // The selection's keys first, in its order (a forward read on the server would take its
    // rows in hand at the first look-up beside it), then each block's rows by key.
    QList<qint64> ider;
    qsizetype neste = 0;
    const Blokkleser les = [&](QList<Blokkrad> &blokk) {
        blokk.clear();
        const QList<qint64> bit = ider.mid(neste, kBlokk);
        neste += bit.size();
        if (bit.isEmpty())
            return false;
        QHash<qint64, Blokkrad> rader;
        const Sporring q = IdSporring(cnRingdata, QStringLiteral("*"), bit);
        db::Recordset rs(cnRingdata, q.sql, q.verdier);
        for (; !rs.eof(); rs.MoveNext())
            rader.insert(rs.value(QLatin1String(felt::ID)).toLongLong(), blokkrad(rs));
        for (qint64 i : bit)
            if (const auto r = rader.constFind(i); r != rader.constEnd())
                blokk.append(*r);
        return true;
    };
    try {
        db::Strom &rs = nokler;
        const int id = rs.kolonne(QLatin1String(felt::ID));
        if (id < 0)
            throw db::DbError(3265, QStringLiteral("Finner ikke feltet ") + QLatin1String(felt::ID) +
                                        QStringLiteral(" i samlingen."));
        while (rs.next())
            ider << rs.value(id).toLongLong();
    } catch (const std::exception &e) {
        return feilet(e);
    }
    return skrivKoblet(les, totalt, ut, fremdrift);
}

Eksportjobb SkrivKobletTBEFil(db::Recordset &utvalg, const QString &path, const Eksportfremdrift &fremdrift)
{
    return kobletFil(path, [&](QIODevice &ut) { return SkrivKobletTBE(utvalg, ut, fremdrift); });
}

Eksportjobb SkrivKobletTBEFil(db::Strom &nokler, qint64 totalt, const QString &path, const Eksportfremdrift &fremdrift)
{
    return kobletFil(path, [&](QIODevice &ut) { return SkrivKobletTBE(nokler, totalt, ut, fremdrift); });
}

}  // namespace tj
