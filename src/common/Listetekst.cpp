/*
 * Takes keys out of list entries, finds entries by key, and adds or removes the letter of
 * short-list lines. It is plain text work without shared changing state. KodeFraListetekst reads
 * one key per entry, bracket first, while KomboTekstForKode goes through barerKode, which accepts
 * either form.
 */
#include "common/Listetekst.h"

namespace tj {

QString KlammeInnhold(const QString &tekst)
{
    if (tekst.size() <= 2)
        return {};
    const qsizetype start = tekst.lastIndexOf(QLatin1Char('['));
    const qsizetype slutt = tekst.lastIndexOf(QLatin1Char(']'));
    if (start < 0 || slutt < start)
        return {};
    return tekst.mid(start + 1, slutt - start - 1);
}

QString TekstIKlammer(const QString &tekst) { return KlammeInnhold(tekst); }

QString KodeFraListetekst(const QString &oppforing)
{
    if (oppforing.size() <= 2)
        return {};
    // A "[" anywhere takes precedence over "=", even when the "]" is missing and the result is "".
    if (oppforing.contains(QLatin1Char('[')))
        return KlammeInnhold(oppforing);
    const qsizetype lik = oppforing.indexOf(QLatin1Char('='));
    if (lik < 1)
        return {};
    // For "12 = Text" the "=" is at 3, so two characters are kept: "12". Without the blank a
    // character of the key is lost: "A=Text" gives "".
    return oppforing.left(lik - 1);
}

namespace {

// Tests both forms, so "2 = Hann [M]" is found by "2" and by "M".
bool barerKode(const QString &oppforing, const QString &kode)
{
    const qsizetype lik = oppforing.indexOf(QStringLiteral(" = "));
    if (lik >= 0 && oppforing.left(lik) == kode)
        return true;
    const qsizetype start = oppforing.lastIndexOf(QLatin1Char('['));
    const qsizetype slutt = oppforing.lastIndexOf(QLatin1Char(']'));
    return start >= 0 && slutt > start && oppforing.mid(start + 1, slutt - start - 1) == kode;
}

}  // namespace

QString KomboTekstForKode(const QString &kode, const QStringList &liste)
{
    for (const QString &o : liste)
        if (barerKode(o, kode))
            return o;
    return {};
}

int IndeksIKombo(const QString &tekst, const QStringList &liste)
{
    const qsizetype i = liste.indexOf(tekst);
    return i < 0 ? 0 : int(i);
}

bool FinnesIKombo(const QString &tekst, const QStringList &liste) { return liste.contains(tekst); }

bool FinnesIListe(const QString &tekst, const QStringList &liste) { return liste.contains(tekst); }

bool HarDuplikatIListe(const QString &tekst, const QStringList &liste)
{
    const QString start = tekst.left(4);
    int treff = 0;
    for (const QString &o : liste)
        if (KodeFraListetekst(o).left(4) == start && ++treff > 1)
            return true;
    return false;
}

QString TekstFørParentes(const QString &tekst)
{
    const qsizetype p = tekst.indexOf(QLatin1Char('('));
    return p < 0 ? tekst : tekst.left(p);
}

const QStringList &Alfabet()
{
    static const QStringList bokstaver = [] {
        QStringList b;
        for (char c = 'A'; c <= 'Z'; ++c)
            b << QString(QLatin1Char(c));
        b << QStringLiteral("Æ") << QStringLiteral("Ø") << QStringLiteral("Å");
        return b;
    }();
    return bokstaver;
}

// An index outside the alphabet gives an empty letter, not a failure.
QString Bokstavlinje(int i, const QString &oppforing) { return Alfabet().value(i) + QStringLiteral(" - ") + oppforing; }

// Drops four characters, one letter and " - ", so "A - Text" gives "Text".
QString UtenBokstav(const QString &bokstavlinje) { return bokstavlinje.mid(4); }

}  // namespace tj
