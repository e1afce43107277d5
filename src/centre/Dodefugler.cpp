/*
 * Keeps the register of dead birds, supplies its choice lists and checks, and exports one year of
 * it to a TBD file. A DodFugl holds one record as texts: Vist fills it from the current row,
 * KontrollerDodFugl tests it, and LeggTil or Endre stores it. Dodfuglregister works on a single
 * recordset, so Apne comes first, and showing, changing or deleting concerns the row the recordset
 * stands on. Dates are stored in ISO form and turned into display form on the way out.
 */
#include "centre/Dodefugler.h"

#include "common/DatoTid.h"
#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Tegn.h"
#include "entry/Datofelt.h"
#include "entry/Merkedata.h"
#include "exchange/Eksportfil.h"
#include "exchange/TBE.h"

#include <QBuffer>
#include <QIODevice>

namespace tj {

namespace {

// format gives the dates as digits, year first, so their text order is the order of time; Forrige,
// Neste and GaTil walk the rows in this order.
const QString tabellSql = QStringLiteral("Select * from DødeFugler order by format(dato, 'YYYYMMDD'), tid");

// The number a text begins with ("." the point); 0 when it begins with none.
double tallverdi(const QString &tekst)
{
    // Reads a sign, then digits with at most one point, and stops at the first other character:
    // "12.5C" gives n = 4 and 12.5, while "-" has no digit and gives 0.
    const QString s = UtenBlanke(tekst);
    int n = 0;
    if (n < s.size() && (s.at(n) == QLatin1Char('+') || s.at(n) == QLatin1Char('-')))
        ++n;
    bool punktum = false, harSiffer = false;
    for (; n < s.size(); ++n) {
        if (siffer(s.at(n)))
            harSiffer = true;
        else if (s.at(n) == QLatin1Char('.') && !punktum)
            punktum = true;
        else
            break;
    }
    return harSiffer ? s.left(n).toDouble() : 0.0;
}

QStringList kodeliste(const QList<std::pair<int, const char *>> &rader, const QStringList &tillegg = {})
{
    QStringList l;
    for (int i = 0; i < rader.size(); ++i)
        l << QString::number(rader[i].first) + QStringLiteral(" = ") + T(QString::fromUtf8(rader[i].second)) +
                 tillegg.value(i);
    return l;
}

// Turns a displayed date into yyyy-MM-dd; an invalid date gives an empty text.
QString lagretDato(const QString &vist) { return LesDatotekst(vist).toString(Qt::ISODate); }

QString vistDato(const QVariant &v, QChar skilletegn)
{
    // The column may come as a date or as text; of a text such as "2021-05-17T00:00:00" only the
    // first ten characters are read. A value that is no date is shown as it stands.
    const QDate d =
        v.metaType().id() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? Datotekst(d, skilletegn) : v.toString();
}

// A name holds the mark from its third character on.
bool fraTredje(const QString &navn, const QString &merke) { return navn.indexOf(merke, 2) >= 0; }

}  // namespace

// The number before " = " is the code, not the row's place: 0 comes after 1, and 99 for unknown
// leads the list.
QStringList Dodsarsaker()
{
    return kodeliste({{99, "Ingen data eller ukjent"},
                      {1, "Funnet død i nett (skriv eventuelt kommentar)"},
                      {0, "Funnet død i annen fangstredskap enn nett (skriv kommentar)"},
                      {2, "Tatt av katt i nett"},
                      {3, "Tatt av annet pattedyr enn katt (art som kommentar)"},
                      {4, "Tatt av rovfugl i nett (art som kommentar)"},
                      {5, "Drept av samme art"},
                      {6, "Funnet død i merkepose"},
                      {7, "Døde ved merking"},
                      {8, "Funnet død etter merking"},
                      {9, "Annen dødsårsak (skriv kommentar)"}});
}

QStringList Vindstyrker()
{
    // The speeds pair with the rows by position, the empty one belonging to 99; a row added here
    // needs its entry at the same place in the second list.
    return kodeliste({{99, "Ikke angitt eller ukjent"},
                      {0, "Stille"},
                      {1, "Flau vind"},
                      {2, "Svak vind"},
                      {3, "Lett bris"},
                      {4, "Laber bris"},
                      {5, "Frisk bris"},
                      {6, "Liten kuling"},
                      {7, "Stiv kuling"},
                      {8, "Sterk kuling"},
                      {9, "Liten storm"},
                      {10, "Full storm"},
                      {11, "Sterk storm"},
                      {12, "Orkan"}},
                     {QString(), QStringLiteral(" (0-0.3 m/s)"), QStringLiteral(" (0.3-1.5 m/s)"),
                      QStringLiteral(" (1.5-3.5 m/s)"), QStringLiteral(" (3.5-5.5 m/s)"),
                      QStringLiteral(" (5.5-8 m/s)"), QStringLiteral(" (8-11 m/s)"), QStringLiteral(" (11-14 m/s)"),
                      QStringLiteral(" (14-17 m/s)"), QStringLiteral(" (17-21 m/s)"), QStringLiteral(" (21-25 m/s)"),
                      QStringLiteral(" (25-29 m/s)"), QStringLiteral(" (29-33 m/s)"), QStringLiteral(" (> 33 m/s)")});
}

QStringList Nedborsforhold()
{
    return kodeliste({{99, "Ikke angitt eller ukjent"},
                      {1, "Opphold"},
                      {2, "Yr"},
                      {3, "Lett regn"},
                      {4, "Regnvær"},
                      {5, "Styrtregn"},
                      {6, "Hagl"},
                      {7, "Lett snø"},
                      {8, "Snøvær"},
                      {9, "Tett snø"},
                      {10, "Byge (snø eller regn)"}});
}

QStringList LesKjonnliste(const QString &sprak)
{
    return LesKodeliste({"Sex", "SexLang", "SexCode", "Sextxt", "Combo1", 0, false}, sprak);
}

QStringList LesAlderliste(const QString &sprak)
{
    return LesKodeliste({"Age", "AgeLang", "AgeCode", "AgeText", "Combo2", 0, false}, sprak);
}

QStringList LesDodfuglRingmerkere()
{
    QStringList l;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (kode.trimmed().isEmpty())
            continue;
        const QString navn = LisensTekst(kode);
        // The three marks count only from the third character: "12 OS" is left out and "OS 12"
        // stays. "Sentralen" excludes a name wherever it stands.
        if (fraTredje(navn, QStringLiteral("OS")) || fraTredje(navn, QStringLiteral("FS")) ||
            fraTredje(navn, QStringLiteral("RG")) || navn.contains(QStringLiteral("Sentralen")))
            continue;
        l << navn + QStringLiteral(" [") + kode + QLatin1Char(']');
    }
    return l;
}

QString DodfuglRingmerkerlinje(const QString &kode)
{
    return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']');
}

QString DodfuglArtslinje(const QString &art)
{
    return ArtsnavnFraEUNr(art, Spraak) + QStringLiteral(" (") + ArtsnavnFraEUNr(art, QStringLiteral("LAT")) +
           QStringLiteral(") [") + art + QLatin1Char(']');
}

// Tests the fields one after the other and gathers the messages instead of stopping at the first;
// an empty list means that the record passed.
QStringList KontrollerDodFugl(const DodFugl &f, const QDate &idag, QChar skilletegn)
{
    QStringList m;
    if (KodeFraListetekst(f.art).isEmpty())
        m << T(QStringLiteral("Art ikke angitt."));
    const QString sted = f.lokalitet.trimmed();
    if (sted.isEmpty() || !siffer(sted.back()))
        m << T(QStringLiteral("Lokalitet ikke angitt."));
    if (!ErGyldigDato(f.dato, idag, skilletegn))
        m << T(QStringLiteral("Ulovlig dato!"));
    // The time rule warns of a time out of range itself; a malformed one it refuses silently.
    const bool feilform = f.tid.size() == 5 && f.tid.at(2) != QLatin1Char(':');
    if (!feilform) {
        const QString t = f.tid.left(2), mm = f.tid.right(2);
        // With "24:10" the form is right but 24 exceeds 23, which gives two messages; "12.30" has
        // a wrong third character and gives only the last one. A time without a colon, such as
        // "0730", is read by its first and last two characters.
        const bool ok = f.tid.size() >= 2 && baresiffer(t) && baresiffer(mm) && t.toInt() <= 23 && mm.toInt() <= 59;
        if (!ok)
            m << T(QStringLiteral("Ulovlig tid")) << T(QStringLiteral("Ulovlig tid!"));
    } else
        m << T(QStringLiteral("Ulovlig tid!"));
    const double grader = tallverdi(f.lufttemperatur);
    // tallverdi gives 0 for an empty text, and 0 is within the limits, so emptiness is tested by
    // itself. Both -40 and 52 are accepted.
    if (f.lufttemperatur.isEmpty() || grader < -40 || grader > 52)
        m << T(QStringLiteral("Ulovlig temperatur"));
    const double minutter = tallverdi(f.tidSisteSjekk);
    if (f.tidSisteSjekk.trimmed().isEmpty() || minutter < 0 || minutter > 500)
        m << T(QStringLiteral("Ulovlig angitt tid siden siste sjekk"));
    return m;
}

// ---- The register ------------------------------------------------------------------------------

void Dodfuglregister::Apne() { m_rs.Open(cnRingdata, tabellSql); }

int Dodfuglregister::Antall() { return TellPoster(m_rs); }

qint64 Dodfuglregister::Id() const { return m_rs.value(QStringLiteral("ID")).toLongLong(); }

// Copies the current row. The codes for sex, age, cause, wind and weather are trimmed, while the
// other texts come as stored; skilletegn shapes the date.
DodFugl Dodfuglregister::Vist(QChar skilletegn) const
{
    DodFugl f;
    f.art = m_rs.text(QStringLiteral("Art"));
    f.kjonn = m_rs.text(QStringLiteral("Kjønn")).trimmed();
    f.alder = m_rs.text(QStringLiteral("Alder")).trimmed();
    f.dato = vistDato(m_rs.value(QStringLiteral("Dato")), skilletegn);
    f.tid = m_rs.text(QStringLiteral("Tid"));
    f.lokalitet = m_rs.text(QStringLiteral("Lokalitet"));
    f.dodsarsak = m_rs.text(QStringLiteral("Dødsårsak")).trimmed();
    f.lufttemperatur = m_rs.text(QStringLiteral("Lufttemperatur"));
    f.vindstyrke = m_rs.text(QStringLiteral("Vindstyrke")).trimmed();
    f.nedborsforhold = m_rs.text(QStringLiteral("Nedbørsforhold")).trimmed();
    f.tidSisteSjekk = m_rs.text(QStringLiteral("TidSisteSjekk"));
    f.ringmerker = m_rs.text(QStringLiteral("Ringmerker"));
    f.kommentar = m_rs.text(QStringLiteral("Kommentar"));
    return f;
}

void Dodfuglregister::Forste()
{
    if (m_rs.RecordCount() > 0)
        m_rs.MoveFirst();
}

Dodfuglsteg Dodfuglregister::Forrige()
{
    // eof before any move means there is no current row, as in an empty register.
    if (m_rs.eof())
        return Dodfuglsteg::Ingenting;
    m_rs.MovePrevious();
    if (m_rs.bof()) {
        // Steps back onto the first row after running past it, so that the register keeps a
        // current row; Pip tells the caller that the step led nowhere.
        m_rs.MoveFirst();
        return Dodfuglsteg::Pip;
    }
    return Dodfuglsteg::Vis;
}

Dodfuglsteg Dodfuglregister::Neste()
{
    if (m_rs.eof())
        return Dodfuglsteg::Ingenting;
    m_rs.MoveNext();
    if (m_rs.eof()) {
        m_rs.MoveLast();
        return Dodfuglsteg::Pip;
    }
    return Dodfuglsteg::Vis;
}

bool Dodfuglregister::GaTil(qint64 id)
{
    if (m_rs.RecordCount() == 0)
        return false;
    for (m_rs.MoveFirst(); !m_rs.eof(); m_rs.MoveNext())
        if (m_rs.value(QStringLiteral("ID")).toLongLong() == id)
            return true;
    // An ID that is not found leaves the register on the first row, not on the row it came from.
    m_rs.MoveFirst();
    return false;
}

// Fills the columns of the row being added or changed; the caller's Update stores them. Art is
// written as it stands and loggtekst looks it up as a species number, so f.art must hold the bare
// code here. LeggTil keeps the minutes as given, Endre trims them.
void Dodfuglregister::settKolonner(const DodFugl &f, bool trimMinutter)
{
    m_rs.setValue(QStringLiteral("Art"), f.art);
    m_rs.setValue(QStringLiteral("Kjønn"), f.kjonn);
    m_rs.setValue(QStringLiteral("Alder"), f.alder);
    m_rs.setValue(QStringLiteral("Dato"), lagretDato(f.dato));
    m_rs.setValue(QStringLiteral("Tid"), f.tid);
    m_rs.setValue(QStringLiteral("Lokalitet"), f.lokalitet);
    m_rs.setValue(QStringLiteral("Dødsårsak"), f.dodsarsak);
    m_rs.setValue(QStringLiteral("Nedbørsforhold"), f.nedborsforhold);
    m_rs.setValue(QStringLiteral("Vindstyrke"), f.vindstyrke);
    m_rs.setValue(QStringLiteral("TidSisteSjekk"), trimMinutter ? f.tidSisteSjekk.trimmed() : f.tidSisteSjekk);
    m_rs.setValue(QStringLiteral("Lufttemperatur"), f.lufttemperatur);
    m_rs.setValue(QStringLiteral("Ringmerker"), f.ringmerker);
    m_rs.setValue(QStringLiteral("Kommentar"), f.kommentar);
}

namespace {

QString loggtekst(const QString &hode, const QString &art, const QString &sted, const QString &dato)
{
    return T(hode) + QStringLiteral(" (") + ArtsnavnFraEUNr(art, Spraak) + QStringLiteral(", ") + sted +
           QStringLiteral(", ") + dato + QLatin1Char(')');
}

}  // namespace

void Dodfuglregister::LeggTil(const DodFugl &f)
{
    m_rs.AddNew();
    settKolonner(f, false);
    SkrivTilLoggfil(loggtekst(QStringLiteral("Registrering av død fugl"), f.art, f.lokalitet.trimmed(), f.dato));
    try {
        m_rs.Update();
    } catch (...) {
        // Gives up the pending new row before the same error is passed on to the caller.
        m_rs.CancelUpdate();
        throw;
    }
}

void Dodfuglregister::Endre(const DodFugl &f)
{
    settKolonner(f, true);
    try {
        m_rs.Update();
    } catch (...) {
        m_rs.CancelUpdate();
        throw;
    }
    // Logged after Update, so a change that failed leaves no line.
    SkrivTilLoggfil(loggtekst(QStringLiteral("Editering av død fugl"), f.art, f.lokalitet.trimmed(), f.dato));
}

void Dodfuglregister::Stryk()
{
    // Read before Delete, while the row is still the current one; the log text needs its values.
    const DodFugl f = Vist(Datoskilletegn());
    SkrivTilLoggfil(loggtekst(QStringLiteral("Stryking av død fugl"), f.art, f.lokalitet, f.dato));
    m_rs.Delete();
    if (m_rs.RecordCount() > 0)
        m_rs.MoveFirst();
    else
        m_rs.MoveLast();
}

QStringList LesDodfuglplukkliste(QChar skilletegn)
{
    QStringList l;
    // Sorted by date alone; the ID in brackets ends each line and is the key by which GaTil finds
    // the row.
    for (db::Recordset rs(cnRingdata, QStringLiteral("Select * from DødeFugler order by dato")); !rs.eof();
         rs.MoveNext())
        l << ArtsnavnFraEUNr(rs.text(QStringLiteral("Art")), Spraak) + QStringLiteral(", ") +
                 rs.text(QStringLiteral("Lokalitet")).trimmed() + QStringLiteral(", ") +
                 vistDato(rs.value(QStringLiteral("Dato")), skilletegn) + QStringLiteral(" [") +
                 rs.text(QStringLiteral("ID")) + QLatin1Char(']');
    return l;
}

// ---- The TBD file ------------------------------------------------------------------------------

int TolkDodfuglaar(const QString &svar)
{
    const double v = tallverdi(svar);
    // Fractions are cut, so "2021.7" gives 2021; a text without a number gives 0. The upper bound
    // keeps the value within an int.
    return v > 0 && v < 100000 ? int(v) : 0;
}

int TellDodfugler(int aar)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from DødeFugler where year(Dato) = ?"), {aar}).toInt();
}

int SkrivTBD(int aar, QIODevice &ut, QChar skilletegn)
{
    // The fields of a line are known by their place alone, since no heading is written; changing
    // this order changes the file format.
    static const char *const kolonner[] = {"Art",        "Kjønn",          "Alder",         "Dato",
                                           "Tid",        "Lokalitet",      "Dødsårsak",     "Lufttemperatur",
                                           "Vindstyrke", "Nedbørsforhold", "TidSisteSjekk", "Ringmerker",
                                           "Kommentar"};
    int n = 0;
    for (db::Recordset rs(cnRingdata, QStringLiteral("Select * from DødeFugler where year(Dato) = ? order by ID"),
                          {aar});
         !rs.eof(); rs.MoveNext()) {
        QString linje;
        for (const char *k : kolonner) {
            const QString navn = QString::fromUtf8(k);
            const QString verdi = navn == QLatin1String("Dato") ? vistDato(rs.value(navn), skilletegn) : rs.text(navn);
            // A ";" or a line break inside a value would give the line more fields or break it.
            linje += Feltverdi(verdi) + QLatin1Char(';');
        }
        SkrivLinje(ut, linje);
        ++n;
    }
    return n;
}

Utfall EksporterDodeFugler(const QString &aarSvar, const std::function<QString()> &fil, const Sporsmal &spor,
                           QChar skilletegn)
{
    if (aarSvar.isEmpty())
        return Utfall::stoppet();
    int steg = 10;
    QString path;
    int n = 0;
    try {
        const int aar = TolkDodfuglaar(aarSvar);
        // Counted first, so the user is not asked for a file when there is nothing to write.
        if (TellDodfugler(aar) == 0)
            return Utfall::mislykket(T(QStringLiteral("Ingen poster å eksportere")), msg::vbInformation);
        steg = 20;
        path = fil ? fil() : QString();
        if (path.isEmpty())
            return Utfall::stoppet();
        steg = 30;
        // The whole text is built in memory first; if reading the table fails halfway, the chosen
        // file has not been touched.
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        n = SkrivTBD(aar, b, skilletegn);
        steg = 40;
        QString aarsak;
        if (!SkrivHeleFila(path, b.data(), &aarsak))
            throw Feil(75, Skrivefeiltekst(path, aarsak));
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("Command9_Click"));
    }
    Spor(spor,
         T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
             T(QStringLiteral("poster til fila")) + QLatin1Char(' ') + path,
         msg::vbInformation);
    // The text is left empty because the count and the path have just been given through Spor.
    return Utfall::ferdig({}, path);
}

}  // namespace tj
