/*
 * Reads the toolbox's search expressions and turns a complete one into SQL with bound values.
 * LesElementer cuts the text into elements, which the bracket labels, the builder and OversettSok
 * share; OversettSok checks them against a small grammar and takes each parameter's column and way
 * of comparing from SokefeltFor. Reading is loose while an expression is being built, so that
 * half-finished text still gives elements, and strict for the search itself. Parameters are
 * recognised in Norwegian and in the language shown, but looked up by the Norwegian name.
 * LesUtvalg reads the rows of a selection and fixes them for those who share it.
 */
#include "toolbox/Sokeuttrykk.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"

#include <QHash>

#include <algorithm>

namespace tj {

namespace {

const QLatin1Char apostrof('\'');

bool erSlutt(const QString &t, int i) { return i >= t.size() || t[i] == QLatin1Char(' ') || t[i] == QLatin1Char(')'); }

// The end (exclusive) of the value whose apostrophe stands at `i`; -1 when it has none.
int verdiSlutt(const QString &t, int i, bool streng)
{
    // Strict: the first "]'" must end the value; one glued to the next word would let the
    // search run on into the next term and take its code.
    if (streng) {
        const int j = t.indexOf(QLatin1String("]'"), i + 1);
        return j >= 0 && erSlutt(t, j + 2) ? j + 2 : -1;
    }
    // Loose: a "]'" glued to more text is passed over until one stands before an end. Failing
    // that, the next apostrophe ends the value, and failing that the end of the text, so this path
    // never gives -1 and a half-written value still becomes an element.
    for (int j = t.indexOf(QLatin1String("]'"), i + 1); j >= 0; j = t.indexOf(QLatin1String("]'"), j + 1))
        if (erSlutt(t, j + 2))
            return j + 2;
    const int neste = t.indexOf(apostrof, i + 1);
    return neste < 0 ? t.size() : neste + 1;
}

// The names a parameter may stand under: the shown ones of the language and the Norwegian ones.
const QStringList &kjenteNavn()
{
    static QString sprak;
    static QStringList navn;
    // Kept until Spraak changes, because LesElementer comes here for each word it reads.
    if (navn.isEmpty() || sprak != Spraak) {
        sprak = Spraak;
        navn.clear();
        for (const QString &n : Parameternavn())
            navn << n << VistParameter(n);
        navn.removeDuplicates();
        // The longest first, so a name that begins another is not taken for it.
        std::stable_sort(navn.begin(), navn.end(),
                         [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }
    return navn;
}

}  // namespace

// SokefeltFor has a row for each of these names. A name added here alone would be read as a
// parameter and then refused by OversettSok.
const QStringList &Parameternavn()
{
    static const QStringList n{
        QStringLiteral("Institusjon"),
        QStringLiteral("Ringnummer"),
        QStringLiteral("Fargeringer"),
        QStringLiteral("Art"),
        QStringLiteral("ID-Metode"),
        QStringLiteral("Info.ang.ring"),
        QStringLiteral("Andre_merker"),
        QStringLiteral("Manipulert"),
        QStringLiteral("Transportert"),
        QStringLiteral("Lokkemetode"),
        QStringLiteral("Fangstmetode"),
        QStringLiteral("Forhold"),
        QStringLiteral("Omstendigheter"),
        QStringLiteral("Ang.omstendigheter"),
        QStringLiteral("Kjønn"),
        QStringLiteral("Alder"),
        QStringLiteral("Status"),
        QStringLiteral("Dato"),
        QStringLiteral("Tidspunkt-dato"),
        QStringLiteral("Tidspunkt-nøyaktighet"),
        QStringLiteral("Lokalitet"),
        QStringLiteral("Lokalitet_nøyaktighet"),
        QStringLiteral("Lokalitet_fritekstsøk"),
        QStringLiteral("Land"),
        QStringLiteral("Fylke/område"),
        QStringLiteral("Kommune"),
        QStringLiteral("Breddegrad"),
        QStringLiteral("Lengdegrad"),
        QStringLiteral("Kommentar"),
        QStringLiteral("Ringmerker"),
        QStringLiteral("Merkingsgruppe"),
        QStringLiteral("Avstand"),
        QStringLiteral("Retning"),
        QStringLiteral("Tid_merking-gjenfunn"),
        QStringLiteral("År"),
        QStringLiteral("Måned"),
        QStringLiteral("Ringserie"),
        QStringLiteral("Ringnummer_fritekstsøk"),
        QStringLiteral("Rapporteringsstatus"),
    };
    return n;
}

QString VistParameter(const QString &norsk)
{
    QString vist = T(norsk);
    return vist.remove(QLatin1Char('&'));
}

QString NorskParameternavn(const QString &vist)
{
    // A Norwegian name is tried before the shown ones, so a translation that equals another
    // parameter's Norwegian name does not redirect it. Among shown names the first in list order
    // wins. What is in neither list goes to OversettTilNorsk, whose answer is not checked here.
    const QString t = vist.trimmed();
    if (Parameternavn().contains(t))
        return t;
    for (const QString &n : Parameternavn())
        if (VistParameter(n) == t)
            return n;
    return OversettTilNorsk(t, Spraak);
}

const QStringList &Operatorer()
{
    // The positions are the indices Sokebygger::Operator receives, from 0 for "=" to 5 for "<=",
    // so a reordering changes what each button writes.
    static const QStringList o{QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral(">"),
                               QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<=")};
    return o;
}

bool ErBindeord(const QString &ord) { return !SqlBindeord(ord).isEmpty(); }

// Expressions with Norwegian or English words can be read whatever language is shown. The
// comparison is exact, so "OG" is no connective, and the empty answer is what ErBindeord tests
// for.
QString SqlBindeord(const QString &ord)
{
    if (ord == QLatin1String("og") || ord == QLatin1String("and") || ord == T(QStringLiteral("og")))
        return QStringLiteral("and");
    if (ord == QLatin1String("eller") || ord == QLatin1String("or") || ord == T(QStringLiteral("eller")))
        return QStringLiteral("or");
    return {};
}

// Elements come in text order without overlap, and the blanks between them are skipped. Each is at
// least one character long, which moves i forward on every turn. Loose reading reaches the end of
// the text; strict reading stops at a value without a proper end, with ulest at its apostrophe and
// the elements before it kept.
Elementlesning LesElementer(const QString &t, bool streng)
{
    Elementlesning r;
    int i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        // The starting type is also the fallback: a word that is no name, operator or connective
        // stays a Parameter, and OversettSok refuses it when no field answers to it.
        Element e{Elementtype::Parameter, i, 1, {}};
        if (c == QLatin1Char('('))
            e.type = Elementtype::Startparentes;
        else if (c == QLatin1Char(')'))
            e.type = Elementtype::Sluttparentes;
        else if (c == apostrof) {
            const int slutt = verdiSlutt(t, i, streng);
            if (slutt < 0) {
                r.ulest = i;
                return r;
            }
            e.type = Elementtype::Verdi;
            e.lengde = slutt - i;
        } else if (const auto navn =
                       std::find_if(kjenteNavn().cbegin(), kjenteNavn().cend(),
                                    [&](const QString &n) {
                                        // A name counts only before a blank or the end of the
                                        // text. "Art=" is therefore not Art but one unknown word,
                                        // so operators must stand free.
                                        return t.mid(i, n.size()) == n &&
                                               (i + n.size() >= t.size() || t[i + n.size()] == QLatin1Char(' '));
                                    });
                   navn != kjenteNavn().cend()) {
            e.lengde = navn->size();
        } else {
            int slutt = t.indexOf(QLatin1Char(' '), i);
            if (slutt < 0)
                slutt = t.size();
            e.lengde = slutt - i;
            const QString ord = t.mid(i, e.lengde);
            if (Operatorer().contains(ord))
                e.type = Elementtype::Operator;
            else if (ErBindeord(ord))
                e.type = Elementtype::Bindeord;
        }
        e.tekst = t.mid(e.start, e.lengde);
        r.elementer.append(e);
        i = e.slutt();
    }
    return r;
}

// The form decides how OversettSok compares and binds the value, and the column side is shaped
// here to match: the date column, for one, is turned into the same yyyymmdd text that Skrevetverdi
// builds. A name without a row gives nothing.
std::optional<Sokefelt> SokefeltFor(const QString &norsk)
{
    using namespace felt;
    static const QHash<QString, Sokefelt> kart = [] {
        const auto kode = [](Kolonne k) { return Sokefelt{Navn(k), Verdiform::Kode}; };
        const auto tall = [](const QString &k) { return Sokefelt{k, Verdiform::Tall}; };
        const QString sted = QStringLiteral("\"left\"(") + Navn(EUPLaceCode) + QStringLiteral(", 2)");
        return QHash<QString, Sokefelt>{
            {QStringLiteral("Institusjon"), kode(EUScheme)},
            {QStringLiteral("Ringnummer"), kode(EUIdentnum)},
            {QStringLiteral("Fargeringer"), {Navn(NOColorRing), Verdiform::Fritekst}},
            {QStringLiteral("Ringserie"), kode(EUIdentnum)},
            {QStringLiteral("Art"), kode(EUSpeciesP)},
            {QStringLiteral("ID-Metode"), kode(EUIdentMet)},
            {QStringLiteral("Info.ang.ring"), kode(EUMetalRi)},
            {QStringLiteral("Andre_merker"), kode(EUOtherMI)},
            {QStringLiteral("Manipulert"), kode(EUManipulated)},
            {QStringLiteral("Transportert"), kode(EUMoved)},
            {QStringLiteral("Lokkemetode"), kode(EUCatchingLur)},
            {QStringLiteral("Fangstmetode"), kode(EUCatchingMet)},
            {QStringLiteral("Forhold"), kode(EUCondition)},
            {QStringLiteral("Omstendigheter"), kode(EUCircumstances)},
            {QStringLiteral("Ang.omstendigheter"), kode(EUCircumstancesPres)},
            {QStringLiteral("Kjønn"), kode(EUSexP)},
            {QStringLiteral("Alder"), kode(EUAgeP)},
            {QStringLiteral("Status"), kode(EUStatus)},
            {QStringLiteral("Tidspunkt-dato"), kode(EUTime)},
            {QStringLiteral("Tidspunkt-nøyaktighet"), kode(EUAccDate)},
            {QStringLiteral("Lokalitet_nøyaktighet"),
             {QStringLiteral("rtrim(") + Navn(EUAccCoordinates) + QLatin1Char(')'), Verdiform::Kode}},
            {QStringLiteral("Lokalitet"),
             {QStringLiteral("rtrim(") + Navn(NOPlace) + QLatin1Char(')'), Verdiform::Fritekst}},
            {QStringLiteral("Lokalitet_fritekstsøk"), {Navn(NOPlace), Verdiform::Fritekst}},
            {QStringLiteral("Land"), {sted, Verdiform::Kode}},
            {QStringLiteral("Fylke/område"), {sted, Verdiform::Kode}},
            {QStringLiteral("Kommune"), kode(EUPLaceCode)},
            {QStringLiteral("Breddegrad"),
             tall(QStringLiteral("Val(\"left\"(") + Navn(EUCoordinates) + QStringLiteral(", 7))"))},
            {QStringLiteral("Lengdegrad"),
             tall(QStringLiteral("Val(\"right\"(") + Navn(EUCoordinates) + QStringLiteral(", 8))"))},
            {QStringLiteral("Kommentar"), {Navn(Free), Verdiform::Fritekst}},
            {QStringLiteral("Ringmerker"), kode(NOLicense)},
            {QStringLiteral("Merkingsgruppe"), kode(NOGroup)},
            // The stored figures are text; Val reads them as numbers, 0 for an empty one.
            {QStringLiteral("Avstand"), tall(QStringLiteral("Val(") + Navn(EUDistance) + QLatin1Char(')'))},
            {QStringLiteral("Retning"), tall(QStringLiteral("Val(") + Navn(EUDirection) + QLatin1Char(')'))},
            {QStringLiteral("Tid_merking-gjenfunn"),
             tall(QStringLiteral("Val(") + Navn(EUElapsedTime) + QLatin1Char(')'))},
            {QStringLiteral("År"), tall(QStringLiteral("Year(") + Navn(EUDate) + QLatin1Char(')'))},
            {QStringLiteral("Måned"), tall(QStringLiteral("Month(") + Navn(EUDate) + QLatin1Char(')'))},
            {QStringLiteral("Dato"),
             {QStringLiteral("Format(") + Navn(EUDate) + QStringLiteral(", 'yyyymmdd')"), Verdiform::Dato}},
            {QStringLiteral("Ringnummer_fritekstsøk"), kode(EUIdentnum)},
            {QStringLiteral("Rapporteringsstatus"), kode(NOReported)},
        };
    }();
    const auto it = kart.constFind(norsk);
    if (it == kart.constEnd())
        return std::nullopt;
    return *it;
}

QString SøkefeltForVariabel(const QString &navn)
{
    const QString trimmet = navn.trimmed();
    const auto f = SokefeltFor(NorskParameternavn(trimmet));
    // A name without a field gives a marked text instead of an error: " Xyz " becomes "Xyz
    // ikke_Funnet".
    return f ? f->kolonne : trimmet + QStringLiteral(" ikke_Funnet");
}

// The three conditions exclude each other: a metal ring value under 4 is a ringing, and from 4 up
// the condition value separates controls (over 3) from recoveries (3 or less). They are joined by
// "or", so the caller must put brackets round the result before adding an "and". With no kind
// chosen the result is empty, a case OversettSok turns away beforehand.
QString Artsvilkar(bool merkinger, bool kontroller, bool gjenfunn)
{
    QStringList deler;
    if (merkinger)
        deler << QStringLiteral("Val(EUMetalRi) < 4 ");
    if (kontroller)
        deler << QStringLiteral("(Val(EUMetalRi) >= 4 And Val(EUcondition) > 3)");
    if (gjenfunn)
        deler << QStringLiteral("(Val(EUMetalRi) >= 4 And Val(EUcondition) <= 3)");
    return deler.join(QStringLiteral(" or "));
}

// Counts elements, so a bracket inside a value is left out. "((Art = '[A]')" gives "(+1" and
// "-1)". Only the sum matters here: ")(" shows as balanced, while OversettSok also checks the
// order.
Parentestekster VisParentesbalanse(const QString &tekst)
{
    int balanse = 0;
    for (const Element &e : LesElementer(tekst, false).elementer) {
        if (e.type == Elementtype::Startparentes)
            ++balanse;
        else if (e.type == Elementtype::Sluttparentes)
            --balanse;
    }
    if (balanse > 0)
        return {QStringLiteral("(+%1").arg(balanse), QStringLiteral("-%1)").arg(balanse)};
    if (balanse < 0)
        return {QStringLiteral("(-%1").arg(-balanse), QStringLiteral("+%1)").arg(-balanse)};
    return {QStringLiteral("("), QStringLiteral(")")};
}

bool SlutterSomSok(const QString &tekst)
{
    int n = tekst.size();
    while (n > 0 && tekst[n - 1] == QLatin1Char(' '))
        --n;
    return n > 0 && (tekst[n - 1] == QLatin1Char(')') || tekst[n - 1] == apostrof);
}

namespace {

Sokeoversettelse avvist(const QString &melding, int ikon)
{
    Sokeoversettelse r;
    r.melding = melding;
    r.ikon = ikon;
    return r;
}

Sokeoversettelse ugyldig(const QString &uttrykk, int fra)
{
    QString m = T(QStringLiteral("Ugyldig søkestreng!"));
    if (fra >= 0 && fra < uttrykk.size())
        m += QLatin1Char('\n') + uttrykk.mid(fra).trimmed();
    return avvist(m, msg::vbInformation);
}

// A bare value as the number it is; nothing when it is none.
std::optional<QVariant> tall(const QString &kode)
{
    bool ok = false;
    const QString t = kode.trimmed();
    const qint64 heltall = t.toLongLong(&ok);
    if (ok)
        return QVariant(heltall);
    const double d = t.toDouble(&ok);
    if (ok)
        return QVariant(d);
    return std::nullopt;
}

bool bareSifre(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

// The checks go from the ending and the kinds chosen to readable values, bracket balance and last
// the grammar, term by term. Each failure returns at once with a message and without the
// half-built statement. Columns come from SokefeltFor, while the values go into verdier and not
// into the SQL text, one for each "?" and in the same order; adding a placeholder without its
// value would shift all that follow.
Sokeoversettelse OversettSok(const QString &uttrykk, bool merkinger, bool kontroller, bool gjenfunn)
{
    if (!SlutterSomSok(uttrykk))
        return ugyldig(uttrykk, -1);
    if (!merkinger && !kontroller && !gjenfunn)
        return avvist(T(QStringLiteral("Merkinger, kontroller eller gjenfunn må hakes av før det kan foretas søk.")),
                      msg::vbInformation);
    const Elementlesning lest = LesElementer(uttrykk, true);
    if (lest.ulest >= 0)
        return ugyldig(uttrykk, lest.ulest);
    int balanse = 0;
    for (const Element &e : lest.elementer) {
        // Stopping at the first negative sum catches brackets in the wrong order: ")(" adds up to
        // 0 but reaches -1 at once.
        balanse += e.type == Elementtype::Startparentes ? 1 : e.type == Elementtype::Sluttparentes ? -1 : 0;
        if (balanse < 0)
            break;
    }
    if (balanse != 0)
        return avvist(T(QStringLiteral("Ubalanse i bruk av parenteser.")), msg::vbExclamation);

    // term: "("* parameter operator value ")"*, terms joined by connectives.
    QString s = QStringLiteral("Select * from ringingdata where (") + Artsvilkar(merkinger, kontroller, gjenfunn) +
                QStringLiteral(") and (");
    QVariantList verdier;
    const QList<Element> &el = lest.elementer;
    int i = 0;
    while (true) {
        while (i < el.size() && el[i].type == Elementtype::Startparentes)
            s += el[i++].tekst;
        // Three elements of the right types must be left. In "Art = '[A]' og '[B]'" the second
        // term starts with a value, so the message shows "'[B]'"; with nothing left, the position
        // is the end and the message stands alone.
        if (i + 2 >= el.size() || el[i].type != Elementtype::Parameter || el[i + 1].type != Elementtype::Operator ||
            el[i + 2].type != Elementtype::Verdi)
            return ugyldig(uttrykk, i < el.size() ? el[i].start : uttrykk.size());
        const QString norsk = NorskParameternavn(el[i].tekst);
        const auto felt = SokefeltFor(norsk);
        if (!felt)
            return ugyldig(uttrykk, el[i].start);
        const QString op = el[i + 1].tekst;
        const QString kode = KodeFraListetekst(el[i + 2].tekst);
        if (kode.isEmpty())
            return ugyldig(uttrykk, el[i + 2].start);
        // A two-character region code keeps the field's own column expression; "NO12" compares
        // four characters, and a code of five or more the whole column.
        QString kolonne = felt->kolonne;
        if (felt->form == Verdiform::Kode && norsk == QStringLiteral("Fylke/område") && kode.size() != 2) {
            // A region entry of a lettered place code ("NO12") carries the whole code: as many
            // leading characters are compared.
            kolonne = kode.size() > 4
                          ? felt::Navn(felt::EUPLaceCode)
                          : QStringLiteral("\"left\"(%1, %2)").arg(felt::Navn(felt::EUPLaceCode)).arg(kode.size());
        }
        switch (felt->form) {
        case Verdiform::Kode:
            // "=" becomes like so that a "%" put in by Sokebygger works as a wildcard: "[1234%]"
            // matches codes beginning with 1234. The other operators go through unchanged.
            s += kolonne + QLatin1Char(' ') + (op == QLatin1String("=") ? QStringLiteral("like") : op) +
                 QStringLiteral(" ?");
            verdier << kode;
            break;
        case Verdiform::Fritekst: {
            // Jet compares text without regard to case; so does ucase of both sides, æ, ø and å included.
            const bool kommentar = kolonne == felt::Navn(felt::Free);
            s += QStringLiteral("ucase(") + kolonne + QStringLiteral(") ") +
                 (op == QLatin1String("=") ? QStringLiteral("like") : op) + QStringLiteral(" ucase(?)") +
                 (kommentar ? QStringLiteral(" ") : QString());
            // With "=", a comment matches anywhere in the text even when the value holds no
            // wildcard. A value that Skrevetverdi has already wrapped becomes "%%SKARV%%", which
            // matches the same as "%SKARV%".
            verdier << (kommentar ? QLatin1Char('%') + kode + QLatin1Char('%') : kode);
            break;
        }
        case Verdiform::Tall: {
            const auto v = tall(kode);
            if (!v)
                return ugyldig(uttrykk, el[i + 2].start);
            s += kolonne + QLatin1Char(' ') + op + QStringLiteral(" ? ");
            verdier << *v;
            break;
        }
        case Verdiform::Dato:
            // Both sides are yyyymmdd text, where text order is date order: "20201224" comes
            // before "20210101". A wildcard or a separator would break that, so only digits pass.
            if (!bareSifre(kode))
                return ugyldig(uttrykk, el[i + 2].start);
            s += kolonne + QLatin1Char(' ') + op + QStringLiteral(" ? ");
            verdier << kode;
            break;
        }
        i += 3;
        while (i < el.size() && el[i].type == Elementtype::Sluttparentes)
            s += el[i++].tekst;
        if (i >= el.size()) {
            s += QStringLiteral("  ");
            break;
        }
        if (el[i].type != Elementtype::Bindeord)
            return ugyldig(uttrykk, el[i].start);
        // No brackets are added, so SQL's own precedence applies: "A og B eller C" is taken as "(A
        // og B) eller C".
        s += QLatin1Char(' ') + SqlBindeord(el[i].tekst) + QLatin1Char(' ');
        ++i;
    }

    Sokeoversettelse r;
    r.ok = true;
    r.utvalg.sql = s;
    r.utvalg.verdier = verdier;
    r.utvalg.merkinger = merkinger;
    r.utvalg.kontroller = kontroller;
    r.utvalg.gjenfunn = gjenfunn;
    r.utvalg.beskrivelse = uttrykk;
    return r;
}

Utvalgsref LesUtvalg(Utvalg utvalg)
{
    // The parameter is taken by value, so this reading leaves the caller's object alone. The
    // identifiers are fetched and lest is set before the result becomes const; those who share the
    // pointer then hold one fixed set of rows, whatever the condition would find later.
    utvalg.ider = utvalg.lesIder(QLatin1String(UtvalgRekkefolge));
    utvalg.lest = true;
    return std::make_shared<const Utvalg>(std::move(utvalg));
}

}  // namespace tj
