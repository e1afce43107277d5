/*
 * Reads the file of saved search terms, cuts an expression into single terms and appends those the
 * file lacks. LesLagredesok reports a missing file through finnes and an unreadable one through
 * feil, so a caller can tell them apart. DelSøkeuttrykk fills a list that NyeSok can compare with
 * the lines read, and LagreNyeSok writes what is left.
 */
#include "toolbox/Lagredesok.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "common/Tekstfil.h"
#include "toolbox/Sokeuttrykk.h"

#include <QFile>

namespace tj {

namespace {

QString utenLedendeBlanke(const QString &t)
{
    int i = 0;
    while (i < t.size() && t[i] == QLatin1Char(' '))
        ++i;
    return t.mid(i);
}

}  // namespace

QString Sokekriteriefil() { return iProgrammappa(QStringLiteral("Søkekriterier.txt")); }

Lagredesok LesLagredesok(const QString &fil)
{
    Lagredesok r;
    r.finnes = QFile::exists(fil);
    // Read as written: a term such as "[Ã¥]" is also valid UTF-8 and would come back changed.
    if (r.finnes && !lesAnsiLinjer(fil, r.linjer)) {
        r.linjer.clear();
        r.feil = T(QStringLiteral("Kan ikke lese de lagrede søkene fra fila")) + QLatin1Char(' ') + fil;
    }
    return r;
}

void DelSøkeuttrykk(const QString &uttrykk, QStringList &liste)
{
    // Read by elements, so a bracket or a connective inside a value stays part of it.
    const QList<Element> el = LesElementer(uttrykk, false).elementer;
    // For example, "(Art = '[A]' og Alder = '[2]')" gives "Art = '[A]' " and "Alder = '[2]'". The
    // blank before the connective stays, and repeats are found by exact text, so terms that differ
    // in a trailing blank count as two.
    QStringList deler;
    QString del;
    int pos = 0;
    for (int k = 0; k < el.size(); ++k) {
        const Element &e = el[k];
        del += uttrykk.mid(pos, e.start - pos);
        pos = e.slutt();
        if (e.type == Elementtype::Startparentes || e.type == Elementtype::Sluttparentes)
            continue;
        if (e.type == Elementtype::Bindeord && (e.tekst == QLatin1String("og") || e.tekst == QLatin1String("eller")) &&
            k > 0 && el[k - 1].type == Elementtype::Verdi) {
            deler << del;
            del.clear();
            continue;
        }
        del += e.tekst;
    }
    deler << del + uttrykk.mid(pos);
    for (const QString &d : deler) {
        const QString term = utenLedendeBlanke(d);
        if (!liste.contains(term))
            liste << term;
    }
}

QStringList NyeSok(const QStringList &liste, const QStringList &fillinjer)
{
    // One removal per line, not per text: a list of A, A, B against a file holding A once leaves
    // A, B.
    QStringList igjen = liste;
    for (const QString &l : fillinjer)
        igjen.removeOne(l);
    return igjen;
}

QString LagreNyeSok(const QString &fil, const QStringList &nye)
{
    // Entries go one at a time, so a failure partway leaves the earlier ones written.
    try {
        for (const QString &s : nye)
            LeggLinjeTilFil(fil, utenLedendeBlanke(s));
    } catch (const Feil &) {
        return T(QStringLiteral("Kan ikke lagre de nye søkene i fila")) + QLatin1Char(' ') + fil;
    }
    return {};
}

void SorterLagredesok(QStringList &liste) { NorskSorter(liste); }

}  // namespace tj
