/*
 * Converts rings between typed, stored and shown forms, steps them up or down, gathers stock rows
 * into runs and looks rings up in the database. Nearly all of it rests on splitting a text at its
 * last series character: what precedes is kept as text, and only the digits behind it are counted.
 * Ring carries the stored form, and its pluss() drives both searches for a next ring. Runbygger
 * must get its rows in ring order and gives its lines when ferdig() closes the last run.
 * NesteRingnummer also leaves its result in the shared rsRingserie.
 */
#include "common/Ringnummer.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "platform/msg/Dialogs.h"

#include <limits>

#include <utility>

namespace tj {

namespace {

// Index of the last character that is neither a digit nor "-"; -1 when there is none.
qsizetype sisteSerietegn(const QString &ring)
{
    // "-" is passed over as part of the number: "JA12345" gives 1, and so does "JA12-345".
    for (qsizetype i = ring.size() - 1; i >= 0; --i)
        if (!siffer(ring[i]) && ring[i] != QLatin1Char('-'))
            return i;
    return -1;
}

// Index of the last character that is "." or not a digit; -1 when there is none.
qsizetype sisteIkkeSiffer(const QString &ring10)
{
    for (qsizetype i = ring10.size() - 1; i >= 0; --i)
        if (!siffer(ring10[i]))
            return i;
    return -1;
}

// Capitals letter by letter, so that the length stays ("ß" has no one-letter capital).
QString storeBokstaver(const QString &s)
{
    QString ut = s;
    for (QChar &c : ut)
        c = c.toUpper();
    return ut;
}

// A run of digits changed by `steg`, zero-padded to the run's length (never cut); "" when the
// run is no whole number or the result would fall below 0.
QString endreTall(const QString &tall, qint64 steg)
{
    // Eighteen digits always fit in a qint64, whose largest value has nineteen.
    if (!baresiffer(tall) || tall.size() > 18)
        return {};
    const qint64 ny = tall.toLongLong() + steg;
    if (ny < 0)
        return {};
    // "0099" plus 1 gives "0100", while "99" plus 1 grows to "100", since rightJustified pads but
    // does not cut here.
    return QString::number(ny).rightJustified(tall.size(), QLatin1Char('0'));
}

// The ring of a ring text `steg` numbers on: series (left out when it is a digit) and number.
QString ringPluss(const QString &ring, qint64 steg)
{
    const QString serie = SerieFraRingnummer(ring);
    const QString tall = endreTall(TallFraRingnummer(ring), steg);
    if (tall.isEmpty())
        return {};
    return (baresiffer(serie) ? QString() : serie) + tall;
}

// Whether `tall` is the number right after `forrige`; the largest number has none after it.
bool nesteTall(qint64 forrige, qint64 tall)
{
    // The limit is tested first because forrige + 1 would overflow at the largest value.
    return forrige < std::numeric_limits<qint64>::max() && tall == forrige + 1;
}

// The ring as a run line shows it: "JA" and "JA...00123" give "JA00123". A series of digits is
// left out because it is already the number's first digit, so "1" and ".....12345" give "12345".
QString visRing(const QString &serie, const QString &nummer)
{
    const QString tall = TallFraEURINGNummer(nummer);
    return (baresiffer(serie) ? QString() : serie) + LedendeNuller(tall) + QString::number(TallVerdi(tall));
}

}  // namespace

QString EURINGRingnummer(const QString &ring, QString *renset)
{
    const QString r = storeBokstaver(ring.trimmed());
    if (renset)
        *renset = r;
    // An empty ring stays empty here instead of becoming ten dots, and a long one would give a
    // negative fill length below.
    if (r.isEmpty() || r.size() >= 10)
        return r;
    const QString fyll(10 - r.size(), QLatin1Char('.'));
    const qsizetype p = sisteSerietegn(r);
    // "12345" has no series character and becomes ".....12345"; for "JA12345" p is 1, and the
    // three dots go in after "JA".
    if (p < 0 || p == r.size() - 1)
        return fyll + r;
    return r.left(p + 1) + fyll + r.mid(p + 1);
}

QString SerieFraRingnummer(const QString &ring, QString *trimmet)
{
    const QString r = ring.trimmed();
    if (trimmet)
        *trimmet = r;
    const qsizetype p = sisteSerietegn(r);
    return p < 0 ? r.left(1) : r.left(p + 1);
}

QString TallFraRingnummer(const QString &ring, QString *trimmet)
{
    const QString r = ring.trimmed();
    if (trimmet)
        *trimmet = r;
    // Without a series character the index is -1, so mid(0) returns the whole ring.
    return r.mid(sisteSerietegn(r) + 1);
}

QString FjernPunktum(const QString &tekst)
{
    QString ut = tekst;
    return ut.remove(QLatin1Char('.'));
}

QString SerieFraEURINGNummer(const QString &ring10)
{
    // Dots are skipped as filler, so "JA...12345" gives "JA". Unlike in sisteSerietegn, "-" counts
    // as a series character here.
    for (qsizetype i = ring10.size() - 1; i >= 0; --i)
        if (!siffer(ring10[i]) && ring10[i] != QLatin1Char('.'))
            return ring10.left(i + 1);
    // Only digits and dots are left at this point: ".....12345" gives "1".
    return TallFraEURINGNummer(ring10).left(1);
}

QString TallFraEURINGNummer(const QString &ring10) { return ring10.mid(sisteIkkeSiffer(ring10) + 1); }

// visRing puts these zeros before the number's value, which has lost them: "00123" gives "00" and
// "000" gives "00", so the value's own "0" completes it.
QString LedendeNuller(const QString &tall)
{
    qsizetype n = 0;
    while (n < tall.size() && tall[n] == QLatin1Char('0'))
        ++n;
    // A number of zeros only keeps its last zero as the number itself.
    if (n > 0 && n == tall.size())
        --n;
    return QString(n, QLatin1Char('0'));
}

// Reads an optional "-" and the digits after it, and ignores the rest: "-12a" gives -12. A text
// without leading digits gives 0 with `ok` true; only a number too large for qint64 gives 0 with
// `ok` false.
qint64 TallVerdi(const QString &tall, bool *ok)
{
    if (ok)
        *ok = true;
    qsizetype i = 0;
    const bool minus = tall.startsWith(QLatin1Char('-'));
    if (minus)
        ++i;
    qsizetype j = i;
    while (j < tall.size() && siffer(tall[j]))
        ++j;
    if (j == i)
        return 0;
    bool lest = false;
    const qint64 v = tall.mid(i, j - i).toLongLong(&lest);
    if (!lest) {
        if (ok)
            *ok = false;
        return 0;
    }
    return minus ? -v : v;
}

QString NesteEllerForrigeRing(const QString &ring, const QString &fortegn)
{
    // The text is split as it stands, so everything before the number comes back unchanged: "ZAN
    // JA0099" with "+" gives "ZAN JA0100".
    const qsizetype p = sisteSerietegn(ring);
    const QString tall = endreTall(ring.mid(p + 1), fortegn == QLatin1String("+") ? 1 : -1);
    if (tall.isEmpty())
        return {};
    return ring.left(p + 1) + tall;
}

// The first four characters, scheme code and blank, are skipped unchecked.
QString RingnummerPluss(const QString &ringtekst, int n) { return ringPluss(ringtekst.mid(4), n); }

// Extends the open run when the row follows directly on the last one, else closes it and starts
// another. JA100, JA101 and JA103 give "JA100 - JA101" and "JA103 - JA103"; a repeated number also
// starts a new run.
void Runbygger::legg(const QString &inst, const QString &noSerie, const QString &noNumber)
{
    if (m_aktiv && inst == m_inst && noSerie == m_serie &&
        nesteTall(m_forrige, TallVerdi(TallFraEURINGNummer(noNumber)))) {
        ++m_forrige;
        m_siste = noNumber;
        return;
    }
    // The old run must be written out before its fields are overwritten below.
    avslutt();
    // A run takes its series from its first ring's number; the following rows must carry it.
    m_aktiv = true;
    m_inst = inst;
    m_serie = SerieFraEURINGNummer(noNumber);
    m_forrige = TallVerdi(TallFraEURINGNummer(noNumber));
    m_forste = m_siste = noNumber;
}

void Runbygger::avslutt()
{
    if (m_aktiv)
        m_linjer << m_inst + QLatin1Char(' ') + visRing(m_serie, m_forste) + QStringLiteral(" - ") +
                        visRing(m_serie, m_siste);
    // With the flag cleared, a second call adds no line, and a call before the first row does
    // nothing.
    m_aktiv = false;
}

QStringList Runbygger::ferdig()
{
    avslutt();
    // Hands the lines over and leaves the builder empty, ready for another series of rows.
    return std::exchange(m_linjer, {});
}

QStringList Ringintervaller(const QList<Ringrad> &rader)
{
    Runbygger b;
    for (const Ringrad &r : rader)
        b.legg(r.NoInst, r.NoSerie, r.NoNumber);
    return b.ferdig();
}

QStringList Ringintervaller(db::Recordset &rs)
{
    if (rs.eof())
        return {};
    QList<Ringrad> rader;
    // The walk starts from the first row, wherever the set stood when it came in.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        rader.append({rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoSerie")),
                      rs.text(QStringLiteral("NoNumber"))});
    rs.MoveLast();
    return Ringintervaller(rader);
}

bool ErRingenIBeholdning(const QString &ringtekst)
{
    // The stock holds the 10-character form, so the ring part is converted before the comparison.
    const QVariant n = cnRingdata.Scalar(QStringLiteral("Select count(*) from rings where NoInst = ? and NoNumber = ?"),
                                         {ringtekst.left(3), EURINGRingnummer(ringtekst.mid(4))});
    return n.toLongLong() > 0;
}

bool ErRingenMerket(const Ring &ring, db::Recordset &poster)
{
    poster.Open(cnRingdata,
                QStringLiteral("Select * from RingingData where EUidentnum = ? and EUScheme = ? order by EUDate"),
                {ring.lagret(), ring.ordning()});
    bool merket = false;
    // The walk goes on after a hit because the caller is promised a set at its end.
    for (; !poster.eof(); poster.MoveNext()) {
        const QVariant m = poster.value(felt::Navn(felt::EUMetalRi));
        if (!m.isNull() && ErMerking(m.toString()))
            merket = true;
    }
    return merket;
}

std::optional<Ring> NesteRingnummer(const Ring &ring)
{
    const Ring neste = ring.pluss(1);
    if (neste.tom()) {
        // Closing the shared set keeps rows from an earlier look-up from being taken for this
        // ring's.
        rsRingserie.Close();
        return std::nullopt;
    }
    rsRingserie.Open(cnRingdata, QStringLiteral("Select * from rings where NoInst = ? and NoNumber = ?"),
                     {ring.ordning(), neste.lagret()});
    if (rsRingserie.eof())
        return std::nullopt;
    return Ring::fraLagret(rsRingserie.text(QStringLiteral("NoInst")), rsRingserie.text(QStringLiteral("NoNumber")));
}

// Steps one number at a time. The ringing test comes before the stock test, so a ringed ring is
// passed even when the stock lacks it. From JA100, with JA101 and JA102 ringed, the answer is
// JA103 if the stock holds it, else nothing.
std::optional<Ring> NesteLedigeRing(const Ring &ring)
{
    for (Ring r = ring.pluss(1); !r.tom(); r = r.pluss(1)) {
        const bool merket = cnRingdata
                                .Scalar(QStringLiteral("Select count(*) from RingingData where EUScheme = ? and "
                                                       "EUIdentnum = ? and ") +
                                            QLatin1String(MerkingSql),
                                        {r.ordning(), r.lagret()})
                                .toLongLong() > 0;
        if (merket)
            continue;
        if (cnRingdata
                .Scalar(QStringLiteral("Select count(*) from rings where NoInst = ? and NoNumber = ?"),
                        {r.ordning(), r.lagret()})
                .toLongLong() == 0)
            return std::nullopt;
        return r;
    }
    return std::nullopt;
}

QString SerieSluttMelding(const Ring &siste)
{
    return T(QStringLiteral("Det er slutt på denne serien. Ny serie må velges. Siste innlagte ringnummer var")) +
           QLatin1Char(' ') + siste.tekst() + QStringLiteral(",  ");
}

db::Recordset HentMerkingForRing(const QString &ordning, const QString &ring10)
{
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? and ") +
                             QLatin1String(MerkingSql),
                         {ordning, ring10}, db::Lesing::Kort);
}

Ring Ring::fraTastet(const QString &ordning, const QString &tastet)
{
    Ring r;
    r.m_ordning = ordning.trimmed().toUpper();
    r.m_lagret = tastet.trimmed().isEmpty() ? QString() : EURINGRingnummer(tastet);
    return r;
}

Ring Ring::fraLagret(const QString &ordning, const QString &ring10)
{
    Ring r;
    r.m_ordning = ordning;
    r.m_lagret = ring10;
    return r;
}

Ring Ring::fraRingtekst(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // Five characters are the least that hold a three-letter code, the blank and one character of
    // ring.
    if (t.size() < 5 || t[3] != QLatin1Char(' '))
        return {};
    return fraTastet(t.left(3), t.mid(4));
}

Ring Ring::fraSammenskrevet(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.size() < 4)
        return {};
    return fraTastet(t.left(3), t.mid(3));
}

QString Ring::utenPunktum() const { return FjernPunktum(m_lagret); }

QString Ring::tekst() const { return tom() ? QString() : m_ordning + QLatin1Char(' ') + utenPunktum(); }

// The dots are taken out before the step and filled in again after it, so the number may grow into
// their place: "JA....9999" plus 1 goes by way of "JA10000" to "JA...10000".
Ring Ring::pluss(qint64 n) const
{
    if (n == 0 || tom())
        return *this;
    const QString ring = utenPunktum();
    const qsizetype p = sisteSerietegn(ring);
    const QString tall = endreTall(ring.mid(p + 1), n);
    if (tall.isEmpty())
        return {};
    return fraTastet(m_ordning, ring.left(p + 1) + tall);
}

// The length test matters after pluss() too: "ABCDE99999" plus 1 has eleven characters, which
// EURINGRingnummer passes through uncut. Letters outside A to Z, such as "Å", are refused.
bool Ring::gyldig() const
{
    if (m_lagret.size() != 10)
        return false;
    for (const QChar c : m_lagret)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              c == QLatin1Char('.') || c == QLatin1Char('-')))
            return false;
    return true;
}

}  // namespace tj
