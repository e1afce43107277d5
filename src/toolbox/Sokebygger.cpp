/*
 * Builds a search expression click by click and keeps the enabled frames in step with the text.
 * The usual round is VelgParameter, Operator, then VelgVerdi or LeggTilSkrevetVerdi, then Bindeord
 * back to the parameters; each step changes tekst and sets the frames for the next. No parsed form
 * is kept: steps that must find a place in the text read it anew with LesElementer. A step that
 * changes the text clears resultat, and Angre uses the enabled frames to tell which step came
 * last.
 */
#include "toolbox/Sokebygger.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Utvalg.h"

#include <QHash>

namespace tj {

namespace {

const Element *siste(const QList<Element> &el, Elementtype type)
{
    for (auto it = el.crbegin(); it != el.crend(); ++it)
        if (it->type == type)
            return &*it;
    return nullptr;
}

QString utenSlutteblanke(const QString &t)
{
    int n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' '))
        --n;
    return t.left(n);
}

}  // namespace

void Sokebygger::Apne(bool filFinnes)
{
    tekst.clear();
    rammer = Rammer{};
    rammer.lagrede = filFinnes;
    resultat = false;
    oppdaterParenteser();
}

void Sokebygger::Nullstill()
{
    tekst.clear();
    PubliserUtvalgSQL(Utvalg());
    AktiverParametere();
    rammer.parenteser = true;
    resultat = false;
    oppdaterParenteser();
}

// Leaves parenteser as it is, since Bindeord comes here too. Nullstill can follow a VelgParameter
// that turned the brackets off, so it turns them on itself.
void Sokebygger::AktiverParametere()
{
    rammer.parametere = true;
    rammer.lagrede = !lagrede.isEmpty();
    rammer.operatorer = rammer.verdier = rammer.bindeord = false;
    resultat = false;
}

void Sokebygger::VelgParameter(const QString &vist)
{
    // The parameter frame stays on until an operator comes, so choosing again replaces the earlier
    // choice: "(Art " with Alder chosen becomes "(Alder ". With neither bracket nor connective the
    // whole text is replaced.
    const QList<Element> el = LesElementer(tekst, false).elementer;
    const Element *grense = nullptr;
    for (auto it = el.crbegin(); it != el.crend() && !grense; ++it)
        if (it->type == Elementtype::Startparentes || it->type == Elementtype::Bindeord)
            grense = &*it;
    if (!grense)
        tekst = vist + QLatin1Char(' ');
    else if (grense->type == Elementtype::Startparentes)
        tekst = tekst.left(grense->slutt()) + vist + QLatin1Char(' ');
    else
        tekst = tekst.left(grense->slutt()).trimmed() + QLatin1Char(' ') + vist + QLatin1Char(' ');
    valgtParameter = vist;
    rammer.operatorer = true;
    rammer.bindeord = rammer.parenteser = rammer.verdier = rammer.lagrede = false;
    // Emptied so that the old parameter's values are not taken for the new one's; Operator reads
    // an empty list as a value to be typed.
    verdiliste.clear();
    resultat = false;
}

bool Sokebygger::Operator(int indeks)
{
    const QString op = Operatorer().value(indeks);
    tekst += op + (op == QLatin1String("=") ? QStringLiteral("  ") : QStringLiteral(" "));
    rammer.parametere = rammer.operatorer = rammer.bindeord = false;
    rammer.verdier = true;
    resultat = false;
    return verdiliste.isEmpty();
}

void Sokebygger::LeggTilSkrevetVerdi(const QString &verdi)
{
    tekst += verdi;
    rammer.parametere = rammer.operatorer = rammer.verdier = false;
    rammer.bindeord = rammer.parenteser = true;
    resultat = false;
}

Verdivalg Sokebygger::VelgVerdi(const QString &oppforing, const std::function<bool()> &alleUnderarter)
{
    const QString kode = KodeFraListetekst(oppforing);
    if (kode.isEmpty())
        return Verdivalg::UtenKode;
    QString verdi = oppforing;
    // The question is asked only when the earlier tests hold. On yes, the last character of the
    // code gives way to a wildcard: an entry ending in "[12340]" is stored ending in "[1234%]".
    if (NorskParameter() == QLatin1String("Art") && HarDuplikatIListe(kode, verdiliste) && alleUnderarter &&
        alleUnderarter())
        verdi = oppforing.left(oppforing.size() - 2) + QStringLiteral("%]");
    // The value frame stays on after a picked value, so a second click lands here and swaps it.
    // What follows the closing apostrophe survives: "(Art = '[A]') " becomes "(Art = '[B]') ".
    if (tekst.endsWith(QLatin1String("' ")) || tekst.endsWith(QLatin1String(") "))) {
        const QList<Element> el = LesElementer(tekst, false).elementer;
        const Element *v = siste(el, Elementtype::Verdi);
        if (!v)
            return Verdivalg::Ingenting;
        tekst = tekst.left(v->start) + QLatin1Char('\'') + verdi + tekst.mid(v->slutt() - 1);
        resultat = false;
        return Verdivalg::Erstattet;
    }
    tekst += QLatin1Char('\'') + verdi + QStringLiteral("' ");
    rammer.parametere = rammer.operatorer = false;
    rammer.bindeord = rammer.parenteser = true;
    resultat = false;
    return Verdivalg::LagtTil;
}

void Sokebygger::LagretTerm(const QString &term)
{
    tekst += term;
    rammer.lagrede = rammer.parametere = rammer.operatorer = false;
    rammer.bindeord = rammer.verdier = true;
    resultat = false;
}

void Sokebygger::Bindeord(const QString &ord)
{
    tekst += ord + QLatin1Char(' ');
    AktiverParametere();
}

bool Sokebygger::Startparentes()
{
    const bool ok = rammer.parametere;
    if (ok) {
        tekst += QLatin1Char('(');
        resultat = false;
    }
    oppdaterParenteser();
    return ok;
}

bool Sokebygger::Sluttparentes()
{
    if (!rammer.bindeord) {
        oppdaterParenteser();
        return true;
    }
    if (!VisParentesbalanse(tekst).apen())
        return false;
    // The bracket is set close to the value and a blank follows, an ending that VelgVerdi looks
    // for: "'[A]' " becomes "'[A]') ".
    tekst = utenSlutteblanke(tekst) + QStringLiteral(") ");
    resultat = false;
    oppdaterParenteser();
    return true;
}

QString Sokebygger::Angre()
{
    if (tekst.trimmed().isEmpty())
        return {};
    // Loose reading makes at least one element of a text that is not blank, so last() has one to
    // return.
    QList<Element> el = LesElementer(tekst, false).elementer;
    const Element sist = el.last();
    resultat = false;
    if (sist.type == Elementtype::Sluttparentes) {
        tekst = tekst.left(sist.start) + QLatin1Char(' ');
        oppdaterParenteser();
        return {};
    }
    if (sist.type == Elementtype::Startparentes) {
        tekst = tekst.left(sist.start);
        oppdaterParenteser();
        return {};
    }
    Rammer &r = rammer;
    // The order of these tests matters, as two frames can be on at once: operatorer and parametere
    // after a parameter, bindeord and verdier after a picked value. Testing parametere first would
    // take a fresh parameter for a connective.
    if (r.operatorer) {
        r.operatorer = false;
        r.parametere = r.parenteser = true;
        r.lagrede = !lagrede.isEmpty();
    } else if (r.bindeord) {
        r.bindeord = false;
        r.verdier = true;
        r.lagrede = false;
    } else if (r.verdier && sist.type != Elementtype::Verdi) {
        r.verdier = false;
        r.operatorer = r.parametere = true;
        r.lagrede = false;
    } else if (r.parametere) {
        r.bindeord = r.verdier = true;
        r.parametere = r.lagrede = false;
        // Back to the value before the connective (and past any ")" between them).
        const Element *v = siste(el, Elementtype::Verdi);
        tekst = v ? tekst.left(v->slutt()) + QLatin1Char(' ') : QString();
    }

    el = LesElementer(tekst, false).elementer;
    if (!el.isEmpty()) {
        const Element &e = el.last();
        int p = e.start;
        // A picked value goes alone: "Art =  '[A]' " becomes "Art =  ". With an empty value list,
        // "Avstand > '[100]' " goes back to "Avstand ".
        if (e.type == Elementtype::Verdi && verdiliste.isEmpty() && el.size() >= 2 &&
            el[el.size() - 2].type == Elementtype::Operator) {
            // A typed value takes its operator with it: the value is typed right after it.
            p = el[el.size() - 2].start;
            r.operatorer = r.parametere = true;
        }
        tekst = tekst.left(p);
    }

    if (r.operatorer || r.verdier) {
        // el still describes the text before the last cut, hence the test of start against the
        // shortened length. The nearest remaining parameter that the list shows decides: its name
        // is returned if it is not the chosen one, otherwise nothing.
        for (auto it = el.crbegin(); it != el.crend(); ++it) {
            if (it->type == Elementtype::Parameter && it->start < tekst.size() && parametere.contains(it->tekst)) {
                if (it->tekst != valgtParameter)
                    return it->tekst;
                break;
            }
        }
    }
    return {};
}

QString Sokebygger::NorskParameter() const { return NorskParameternavn(valgtParameter); }

QString Skrevetverdi(const QString &norsk, const QString &verdi, QString *feil)
{
    const QString c = KodeFraListetekst(verdi);
    const auto mellom = [](const QString &s) { return QStringLiteral("'[") + s + QStringLiteral("]' "); };
    if (norsk == QLatin1String("Ringnummer"))
        return mellom(Ring::fraTastet(Ordning, c).lagret());
    if (norsk == QLatin1String("Ringserie")) {
        // A number gets "%." in front: the code "7" gives "'[%.7%]' ", while "ca" gives "'[CA%]'
        // ".
        bool tall = false;
        c.trimmed().toDouble(&tall);
        return mellom((tall ? QStringLiteral("%.") : QString()) + c.toUpper() + QLatin1Char('%'));
    }
    if (norsk == QStringLiteral("Ringnummer_fritekstsøk") || norsk == QStringLiteral("Lokalitet_fritekstsøk") ||
        norsk == QLatin1String("Kommentar") || norsk == QLatin1String("Fargeringer"))
        return mellom(QLatin1Char('%') + c.toUpper() + QLatin1Char('%'));
    if (norsk == QLatin1String("Dato")) {
        QString omskrevet;
        if (!ErGyldigDato(c, &omskrevet)) {
            if (feil)
                *feil = T(QStringLiteral("Ugyldig dato"));
            return {};
        }
        // omskrevet is cut by position, with the day first, the month at 3 and the year at 6:
        // 24.12.2020 becomes 20201224, the form SokefeltFor gives the date column.
        return mellom(omskrevet.mid(6, 4) + omskrevet.mid(3, 2) + omskrevet.left(2));
    }
    return mellom(c);
}

int Inputlengde(const QString &vist)
{
    static const QHash<QString, int> lengder{
        {QStringLiteral("Avstand"), 6},
        {QStringLiteral("Retning"), 5},
        {QStringLiteral("Tid_merking-gjenfunn"), 5},
        {QStringLiteral("Breddegrad"), 7},
        {QStringLiteral("Lengdegrad"), 8},
        {QStringLiteral("År"), 4},
        {QStringLiteral("Måned"), 2},
        {QStringLiteral("Dato"), 10},
        {QStringLiteral("Ringnummer"), 10},
        {QStringLiteral("Ringserie"), 2},
        {QStringLiteral("Kommentar"), 15},
        {QStringLiteral("Ringnummer_fritekstsøk"), 10},
        {QStringLiteral("Fargeringer"), 15},
    };
    return lengder.value(vist, 0);
}

// For a text ending in a finished value this is the closing apostrophe and what follows it: "Art =
// '[A]' " gives "' ".
QString TekstFraSisteApostrof(const QString &tekst)
{
    const int i = tekst.lastIndexOf(QLatin1Char('\''));
    return i < 0 ? QString() : tekst.mid(i);
}

}  // namespace tj
