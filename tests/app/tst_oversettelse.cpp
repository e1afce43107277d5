/*
 * Tests that the program's texts follow the interface language, with the Langu table as the
 * reference. A list of closures builds each window on demand, so a test can make the same window
 * twice, in Norwegian and in English, and compare the texts position by position. A second path
 * scans the C++ sources for literals handed to the translation calls and looks them up in the
 * table. Both paths reduce a text to the same key before the look-up. The language is a global and
 * is also stored in the profile, so it must be set before a window is built; it is put back after
 * each test.
 */
#include "Fixture.h"
#include "TestMain.h"
#include "Vinduliste.h"

#include "app/Frm_Hmeny.h"
#include "app/Oppstart.h"
#include "app/frmAbout.h"
#include "app/frm_Oppdateringer.h"
#include "app/frm_Profil.h"
#include "centre/frm_DodeFugler.h"
#include "centre/frm_Dupletter.h"
#include "centre/frm_FinnerInformasjon.h"
#include "centre/frm_Koblinger.h"
#include "centre/frm_Merkingsgrupper.h"
#include "centre/frm_Ringmerkere.h"
#include "centre/frm_Sentralen.h"
#include "centre/frm_Sentraler.h"
#include "centre/frm_VisReferanse.h"
#include "centre/frm_finnere.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/frm_Adobe.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_FinnInstitusjon.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_Institusjon.h"
#include "common/frm_VelgAvsender.h"
#include "common/frm_VelgRingInnehaver.h"
#include "common/frm_Velg_Ringmerker.h"
#include "devjobs/frm_Vedlikehold.h"
#include "entry/Frm_Merkedata.h"
#include "entry/frm_BrukerProfiler.h"
#include "entry/frm_LikeRingnummer.h"
#include "entry/frm_Like_Ringer.h"
#include "entry/frm_Mal.h"
#include "entry/frm_SentralData.h"
#include "exchange/frm_Import_Eksport.h"
#include "exchange/frm_SokEtterRingnummer.h"
#include "exchange/frm_TBE_Eksport.h"
#include "exchange/frm_TBE_Import.h"
#include "exchange/frm_TBE_Utvalg_II.h"
#include "exchange/frm_VelgFiler.h"
#include "marks/Fargekode.h"
#include "marks/frm_Biometri.h"
#include "marks/frm_Biometri2.h"
#include "marks/frm_Fargemerking.h"
#include "marks/frm_Fargemerking_Hals.h"
#include "marks/frm_Kalender.h"
#include "marks/frm_TegnPaFarge.h"
#include "marks/frm_Valg_Biometri.h"
#include "places/frm_Bilde.h"
#include "places/frm_Dokumentasjon.h"
#include "places/frm_LandValg.h"
#include "places/frm_Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "places/frm_Lokalitetskontroll.h"
#include "places/frm_RegDokumentasjon.h"
#include "places/frm_Retning_Avstand.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Display.h"
#include "reports/frm_Hurtigmeny.h"
#include "reports/frm_Rapport.h"
#include "reports/frm_Soking_Utskrift.h"
#include "reports/frm_Utskriftsvalg.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringbeholdning.h"
#include "rings/frm_ByttetRing.h"
#include "rings/frm_Fjern_Ringer.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Merking_Norge.h"
#include "rings/frm_Nye_Ringer.h"
#include "rings/frm_Overforing_Av_ringer.h"
#include "rings/frm_Overforing_Sentral.h"
#include "rings/frm_PuttInnRinger.h"
#include "rings/frm_RingDetaljer.h"
#include "rings/frm_RingNummer.h"
#include "rings/frm_Ringlister.h"
#include "rings/frm_SokRingnummer.h"
#include "rings/frm_VelgRingSerier.h"
#include "rings/frm_Velg_Ringserie.h"
#include "rings/frm_forste_ring2.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/frm_Fangstplasser.h"
#include "station/frm_Fangstplasser_Apne_Lukke.h"
#include "station/frm_Stasjonsdata.h"
#include "station/frm_Statistikk.h"
#include "station/frm_Tidsjustering.h"
#include "station/frm_Tidsjustering2.h"
#include "toolbox/frm_DataEksport.h"
#include "toolbox/frm_GISEksport.h"
#include "toolbox/frm_GruppeEditering.h"
#include "toolbox/frm_Join.h"
#include "toolbox/frm_Merkedata_Eksport.h"
#include "toolbox/frm_Sokestreng.h"
#include "toolbox/frm_Sokevariabel.h"
#include "toolbox/frm_TabellOppdatering.h"
#include "toolbox/frm_Verktoyboks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <memory>

using namespace tj;
using tj::test::Testvindu;

namespace {

// How the program makes a window and runs its load step: the one place to change when that does.
template <typename W, typename... A> std::function<std::unique_ptr<QWidget>()> apne(A... args)
{
    // The arguments are captured by value because the closures live on in a static list after apne
    // has returned. Each call builds a fresh window from the same arguments.
    return [=] {
        auto w = std::make_unique<W>(args...);
        // Decided at compile time: a window with Last() gets only that, one with just Form_Load()
        // gets that, and one with neither is only constructed. What Last() returns is dropped, so
        // a test that needs the result has to call it itself.
        if constexpr (requires { w->Last(); })
            w->Last();
        else if constexpr (requires { w->Form_Load(); })
            w->Form_Load();
        // The pointer is handed over as QWidget, which the list needs to hold all windows in one
        // type. Deleting through it still runs the window's own destructor, since QWidget's is
        // virtual.
        return std::unique_ptr<QWidget>(std::move(w));
    };
}

// The registers read the centre's database, which only the centre's profile opens.
std::function<std::unique_ptr<QWidget>()> iSentralen(std::function<std::unique_ptr<QWidget>()> lag)
{
    // The centre's data is opened when the closure is called, not when the list is built, and
    // before lag(), since the window's load step already reads from it.
    return [lag] {
        app::apneSentraldata();
        return lag();
    };
}

// The dead-bird register wants a ringer in the profile, or it says so before it opens.
std::function<std::unique_ptr<QWidget>()> medRingmerker(std::function<std::unique_ptr<QWidget>()> lag)
{
    // The ringer is added first, then the profile is pointed at code 1001, and only then is the
    // window built. The update has no condition, so it sets the code in every row of Profiltabell.
    return [lag] {
        tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = '1001'"));
        return lag();
    };
}

// The ring run given to the windows that need one as an argument. It is parsed on the first call
// and then reused; apne takes its arguments by value, so each closure still keeps its own copy.
const Ringserielinje &enRun()
{
    static const Ringserielinje r = DelRingserielinje(QStringLiteral("ZAN JA12345 - JA12399"));
    return r;
}

}  // namespace

// Every window the program builds.
const QList<Testvindu> &tj::test::vinduer()
{
    // Holds closures, not windows, so no window opens until a test calls lag. The arguments, such
    // as enRun(), are however evaluated while the list is built. The names double as test row
    // names and as keys into kAlltidNorsk and kSattSammen, so a renamed entry must be renamed
    // there too.
    static const QList<Testvindu> v{
        {"Frm_Hmeny", apne<Frm_Hmeny>()},
        {"frmAbout", apne<frmAbout>()},
        {"frm_Adobe", apne<frm_Adobe>()},
        {"frm_Oppdateringer", apne<frm_Oppdateringer>()},
        {"frm_Feilmeldinger", apne<frm_Feilmeldinger>()},
        {"frm_Profil", apne<frm_Profil>()},
        {"frm_FinnInstitusjon", apne<frm_FinnInstitusjon>()},
        {"frm_FinnRingmerker", apne<frm_FinnRingmerker>()},
        {"frm_Institusjon", apne<frm_Institusjon>()},
        {"frm_VelgAvsender", apne<frm_VelgAvsender>()},
        {"frm_VelgRingInnehaver", apne<frm_VelgRingInnehaver>()},
        {"frm_Velg_Ringmerker", apne<frm_Velg_Ringmerker>()},
        {"frm_Retning_Avstand", apne<frm_Retning_Avstand>()},
        {"frm_Lokaliteter", apne<frm_Lokaliteter>()},
        {"frm_Lokalitet", apne<frm_Lokalitet>()},
        {"frm_LandValg", apne<frm_LandValg>()},
        {"frm_Lokalitetskontroll", apne<frm_Lokalitetskontroll>()},
        {"frm_Arter", apne<frm_Arter>()},
        {"frm_Dokumentasjon", apne<frm_Dokumentasjon>()},
        {"frm_RegDokumentasjon", apne<frm_RegDokumentasjon>()},
        {"frm_RegDokumentasjon editing", apne<frm_RegDokumentasjon>(QString(), qint64(1), std::function<void()>())},
        {"frm_Bilde", apne<frm_Bilde>()},
        {"frm_Rapport", apne<frm_Rapport>()},
        {"frm_Display", apne<frm_Display>(QList<qint64>{}, 0)},
        {"frm_Utskriftsvalg", apne<frm_Utskriftsvalg>()},
        {"Frm_Ringbeholdning", apne<Frm_Ringbeholdning>()},
        {"frm_Fjern_Ringer", apne<frm_Fjern_Ringer>(enRun(), QString())},
        {"frm_Nye_Ringer", apne<frm_Nye_Ringer>()},
        {"frm_Overforing_Av_ringer", apne<frm_Overforing_Av_ringer>(enRun(), QString())},
        {"frm_RingDetaljer", apne<frm_RingDetaljer>(QStringList{QStringLiteral(
                                 "ZAN JA12345 - JA12399 (A). Innehaver: Ola [1001] Totalt: 55 ringer")})},
        {"frm_Ringlister", apne<frm_Ringlister>(QList<Beholdningsrad>{})},
        {"frm_SokRingnummer", apne<frm_SokRingnummer>()},
        {"frm_Hent_Ringnummer", apne<frm_Hent_Ringnummer>()},
        {"frm_Merking_Norge", apne<frm_Merking_Norge>(MerkingNorge{})},
        {"frm_ByttetRing", apne<frm_ByttetRing>()},
        {"frm_RingNummer",
         [] {
             // Filled as the entry form fills it: the shown ring after a blank.
             auto w = std::make_unique<frm_RingNummer>();
             // Fyll has to come between construction and Last(). apne goes straight from one to
             // the other, which is why this window has a closure of its own.
             w->Fyll(QStringLiteral("ZAN"), QStringLiteral(" JA12345"), QStringLiteral("ZAN"),
                     EURINGRingnummer(QStringLiteral("JA12345")));
             w->Last();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"frm_Overforing_Sentral", apne<frm_Overforing_Sentral>()},
        {"frm_PuttInnRinger", apne<frm_PuttInnRinger>()},
        {"frm_Velg_Ringserie", apne<frm_Velg_Ringserie>()},
        {"frm_Forste_Ring", apne<frm_Forste_Ring>(QString())},
        {"frm_forste_ring2", apne<frm_forste_ring2>()},
        {"frm_TegnPaFarge", apne<frm_TegnPaFarge>()},
        {"frm_Fargemerking", apne<frm_Fargemerking>()},
        {"frm_Fargemerking_Hals", apne<frm_Fargemerking_Hals>()},
        {"frm_Biometri", apne<frm_Biometri>()},
        {"frm_Valg_Biometri", apne<frm_Valg_Biometri>()},
        {"frm_Biometri2", apne<frm_Biometri2>()},
        {"Frm_Merkedata", apne<Frm_Merkedata>()},
        {"Frm_Merkedata_Stasjon", apne<Frm_Merkedata_Stasjon>()},
        {"frm_Stasjonsdata", apne<frm_Stasjonsdata>()},
        {"frm_Fangstplasser", apne<frm_Fangstplasser>()},
        {"frm_Fangstplasser editing", apne<frm_Fangstplasser>(QString(), true, QString())},
        {"frm_Fangstplasser_Åpne_Lukke", apne<frm_Fangstplasser_Apne_Lukke>()},
        {"frm_Tidsjustering", apne<frm_Tidsjustering>(QString(), QStringLiteral("Lukket 21.05.2013 10:00:00"))},
        {"frm_Tidsjustering2", apne<frm_Tidsjustering2>()},
        {"frm_Statistikk", apne<frm_Statistikk>(QStringLiteral("Store Færder +590600+0102300 0 NO07"))},
        {"frm_BrukerProfiler",
         apne<frm_BrukerProfiler>(QString(), false, false, std::function<void(const QString &)>())},
        {"frm_Mal", apne<frm_Mal>(QStringList(), QStringList())},
        {"frm_Kalender", apne<frm_Kalender>()},
        {"frm_Talltastatur", apne<frm_Talltastatur>()},
        {"frm_Like_Ringer", apne<frm_Like_Ringer>(QStringLiteral("AB01234"), QStringLiteral("AB01235"))},
        {"frm_LikeRingnummer", apne<frm_LikeRingnummer>()},
        {"frm_SentralData", apne<frm_SentralData>(Sentralgrunnlag{}, QStringList{}, QStringList{}, QString())},
        {"frm_Import_Eksport", apne<frm_Import_Eksport>()},
        {"frm_VelgFiler", apne<frm_VelgFiler>()},
        {"frm_TBE_Utvalg_II", apne<frm_TBE_Utvalg_II>(TBEOversikt{})},
        {"frm_TBE_Import", apne<frm_TBE_Import>()},
        {"frm_TBE_Eksport", apne<frm_TBE_Eksport>()},
        {"frm_SøkEtterRingnummer", apne<frm_SokEtterRingnummer>()},
        {"frm_VelgRingSerier", apne<frm_VelgRingSerier>()},
        {"frm_Verktoyboks", apne<frm_Verktoyboks>()},
        {"frm_Sokevariabel", apne<frm_Sokevariabel>()},
        {"frm_GruppeEditering", apne<frm_GruppeEditering>()},
        {"frm_TabellOppdatering", apne<frm_TabellOppdatering>()},
        {"frm_Sokestreng", apne<frm_Sokestreng>()},
        {"frm_Soking_Utskrift", apne<frm_Soking_Utskrift>()},
        {"frm_Hurtigmeny", apne<frm_Hurtigmeny>()},
        {"frm_Merkedata_Eksport", apne<frm_Merkedata_Eksport>(Utvalgsref(), Utvalgsref(), Utvalgsref(), QString())},
        {"frm_GISEksport", apne<frm_GISEksport>(false, false)},
        {"frm_Join", apne<frm_Join>(Utvalgsref(), Utvalgsref())},
        {"frm_DataEksport", apne<frm_DataEksport>()},
        {"frm_Sentralen", apne<frm_Sentralen>()},
        {"frm_Merkingsgrupper", iSentralen(apne<frm_Merkingsgrupper>())},
        {"frm_Ringmerkere", iSentralen(apne<frm_Ringmerkere>())},
        {"frm_Sentraler", iSentralen(apne<frm_Sentraler>())},
        {"frm_Koblinger", apne<frm_Koblinger>()},
        {"frm_VisReferanse", apne<frm_VisReferanse>(QString())},
        {"frm_Vedlikehold", apne<frm_Vedlikehold>()},
        {"frm_finnere", iSentralen(apne<frm_finnere>())},
        {"frm_FinnerInformasjon", iSentralen(apne<frm_FinnerInformasjon>(qint64(-1)))},
        {"frm_DodeFugler", medRingmerker(apne<frm_DodeFugler>())},
        // Built without loading: the load asks which kind to search.
        {"frm_Dupletter", [] { return std::unique_ptr<QWidget>(new frm_Dupletter); }},
        {"frm_DublettListe", apne<frm_DublettListe>(Dublettgruppe{}, Dublettart::Merkinger)},
    };
    return v;
}

namespace {

using tj::test::vinduer;

// Not language: names, codes, the language names (each in its own language), words English
// shares, design placeholders and signs.
const QStringList kIkkeSpraak{
    QStringLiteral("Tjeldbok"), QStringLiteral("Norsk"),  QStringLiteral("English"), QStringLiteral("OK"),
    QStringLiteral("server"),   QStringLiteral("ZAN"),    QStringLiteral("ZAB"),     QStringLiteral("ZAC"),
    QStringLiteral("Label1"),   QStringLiteral("Form1"),  QStringLiteral("Form2"),   QStringLiteral("+"),
    QStringLiteral("-"),        QStringLiteral("Status"),
};
// The colour editors' codes: the palette letters (also "S"/"V" of show and hide), the positions
// and the flag mark.
const QStringList kFargekoder = [] {
    // These are taken out as whole words only, so the "F" here does not eat the first letter of
    // "Farge".
    QStringList l{QStringLiteral("LA"), QStringLiteral("LB"), QStringLiteral("RA"),
                  QStringLiteral("RB"), QStringLiteral("NC"), QStringLiteral("F")};
    // Reading the letters from the palette exempts a new colour without an edit here.
    for (const Palettfarge &p : Palett())
        l << QString(p.bokstav);
    return l;
}();

// Windows shown as designed, in Norwegian, whatever the interface language.
const QSet<QString> kAlltidNorsk{QStringLiteral("frm_RingNummer"),    QStringLiteral("frm_Overforing_Sentral"),
                                 QStringLiteral("frm_PuttInnRinger"), QStringLiteral("frm_Merking_Norge"),
                                 QStringLiteral("frm_Vedlikehold"),   QStringLiteral("frm_Dupletter"),
                                 QStringLiteral("frm_DublettListe")};

// Texts a window puts together before it translates itself, so no row can match them; each
// waits for its window to translate the parts. Take an entry out when its window does.
const QHash<QString, QStringList> kSattSammen{};

// The key the look-up compares: without "&" and apostrophes, trimmed.
QString nokkel(QString tekst)
{
    // The marks go first and the blanks last, because removing a mark can leave a blank at the
    // edge: "& Lukk" becomes " Lukk" and then "Lukk". Upper and lower case are kept, so "Lukk" and
    // "lukk" are different keys.
    tekst.remove(QLatin1Char('&'));
    tekst.remove(QLatin1Char('\''));
    return tekst.trimmed();
}

// The English of every row of the language table, by its Norwegian key.
QHash<QString, QString> tabellen()
{
    // Needs cnLanguages open. The keys are only trimmed here, not passed through nokkel;
    // tableRowsAreLookUpKeys checks that they are stored in that form. If two rows share a key the
    // later one replaces the earlier. The English keeps its outer blanks, because
    // codeTextsHaveEnglishRows compares them.
    QHash<QString, QString> rader;
    db::Recordset rs(cnLanguages, QStringLiteral("Select Norwegian, English from Langu"));
    for (; !rs.eof(); rs.MoveNext())
        rader.insert(rs.text(QStringLiteral("Norwegian")).trimmed(), rs.text(QStringLiteral("English")));
    return rader;
}

// --- texts the code translates -------------------------------------------------------------

struct Kildetekst {
    // The text as the running program sees it, with escapes resolved and adjacent literals joined.
    QString tekst;
    QString sted;  // file:line
};

// The string literals of the first argument of a call, adjacent literals joined; `i` stands after
// the opening parenthesis.
QStringList literaler(const QString &kode, qsizetype i)
{
    // gjeldende collects a run of adjacent literals, and iGruppe tells whether a run is open,
    // which an empty literal could not show by its text. For T("Antall " "ringer", x) the result
    // is the single text "Antall ringer". For T(a ? "Ja" : "Nei") it is two texts, because the
    // colon ends the first run.
    QStringList ut;
    QString gjeldende;
    bool iGruppe = false;
    int dybde = 0;
    for (; i < kode.size(); ++i) {
        const QChar c = kode.at(i);
        if (c == QLatin1Char('"')) {
            QString s;
            for (++i; i < kode.size() && kode.at(i) != QLatin1Char('"'); ++i) {
                // The escaped character is consumed together with its backslash. Otherwise the
                // quote in \" would be taken for the end of the literal and the rest of the file
                // would be read inside out.
                if (kode.at(i) == QLatin1Char('\\') && i + 1 < kode.size()) {
                    const QChar e = kode.at(++i);
                    s += e == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                         : e == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                                 : e;
                } else {
                    s += kode.at(i);
                }
            }
            gjeldende += s;
            iGruppe = true;
            continue;
        }
        if (c == QLatin1Char('\'')) {  // a character literal, which may hold a parenthesis
            for (++i; i < kode.size() && kode.at(i) != QLatin1Char('\''); ++i)
                if (kode.at(i) == QLatin1Char('\\'))
                    ++i;
            continue;
        }
        // Blanks and line breaks are skipped before the run is closed below, so literals on
        // consecutive lines still count as adjacent.
        if (c.isSpace())
            continue;
        // Reaching this point means something other than a blank or a literal, and that ends the
        // run. It happens before the parenthesis and comma are looked at, so the last literal is
        // stored before the loop breaks.
        if (iGruppe) {
            ut << gjeldende;
            gjeldende.clear();
            iGruppe = false;
        }
        // dybde counts the parentheses opened inside the argument. In T(QStringLiteral("X"), y)
        // the first ")" finds dybde at 1 and lowers it to 0, after which the comma ends the
        // argument. The decrement is part of the comparison, so the order of these tests matters.
        if (c == QLatin1Char('('))
            ++dybde;
        else if (c == QLatin1Char(')') && dybde-- == 0)
            break;
        else if (c == QLatin1Char(',') && dybde == 0)
            break;
    }
    // Only reached with an open run when the text ends before the argument does; a closing
    // parenthesis or comma has already stored it.
    if (iGruppe)
        ut << gjeldende;
    return ut;
}

// Every literal text given to T(...) or Oversett(...) under src/, also through a helper of a
// file whose parameter goes straight into T(...).
QList<Kildetekst> oversatteTekster()
{
    // Finds a function or lambda whose first parameter is a const QString & or const char * and is
    // passed on to T or Oversett before the first closing brace. In auto knapp = [&](const char
    // *tekst) { b->setText(T(tekst)); } group 1 is "knapp" and group 2 is "tekst", so
    // knapp("Lukk") then counts as a translated text. Only the first parameter is considered,
    // because literaler reads only the first argument.
    static const QRegularExpression hjelper(QStringLiteral(
        R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(\s*const\s+(?:QString\s*&|char\s*\*)\s*(\w+)[^)]*\)\s*\{[^}]*?)"
        R"(\b(?:T|Oversett)\(\s*(?:QString::fromUtf8\(\s*)?\2\s*[,)])"));
    QList<Kildetekst> ut;
    // TJ_SOURCE_DIR must expand to a string literal, since the compiler joins it with "/src".
    const QString src = QStringLiteral(TJ_SOURCE_DIR "/src");
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fil = it.next();
        QFile f(fil);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString kode = QString::fromUtf8(f.readAll());
        // Started anew for each file, so a helper's name counts only in the file that defines it
        // and cannot catch an unrelated function of the same name elsewhere.
        QStringList navn{QStringLiteral("T"), QStringLiteral("Oversett")};
        for (auto m = hjelper.globalMatch(kode); m.hasNext();)
            navn << m.next().captured(1);
        // The look-behind demands that the name stands alone: GET( does not match as T(, and calls
        // made through an object, a pointer or a scope are passed over. The definition of a helper
        // matches as well, but its parameter list normally holds no literal and so adds nothing.
        const QRegularExpression kall(QStringLiteral(R"((?<![\w:.>])(?:%1)\()").arg(navn.join(QLatin1Char('|'))));
        for (auto m = kall.globalMatch(kode); m.hasNext();) {
            const auto treff = m.next();
            // The line number is the count of line breaks before the call plus one, so a call on
            // the first line gives 0 + 1 = 1.
            const QString sted = QDir(src).relativeFilePath(fil) + QLatin1Char(':') +
                                 QString::number(kode.left(treff.capturedStart()).count(QLatin1Char('\n')) + 1);
            // capturedEnd stands just after the opening parenthesis, which is where literaler has
            // to start with its depth at zero.
            for (const QString &t : literaler(kode, treff.capturedEnd()))
                ut.append({t, sted});
        }
    }
    return ut;
}

// The blanks at one end of a text, returned as text and not as a count, so that a line break and a
// space are told apart. For " ringer" the front gives " " and the back gives an empty string; a
// text of blanks alone is returned whole from either end.
QString ytre(const QString &s, bool foran)
{
    qsizetype n = 0;
    if (foran)
        while (n < s.size() && s.at(n).isSpace())
            ++n;
    else
        while (n < s.size() && s.at(s.size() - 1 - n).isSpace())
            ++n;
    return foran ? s.left(n) : s.right(n);
}

// --- texts of a window ---------------------------------------------------------------------

struct Vindustekst {
    // Names the widget in the messages only; the texts of two runs are paired by their position in
    // the list.
    QString hvor;
    QString tekst;
};

// The texts the window shows that its translation covers: caption, captions of buttons, labels
// and group boxes, and every tooltip.
QList<Vindustekst> vindustekster(QWidget *w)
{
    // Empty captions are kept, so the length depends on the widgets and not on what they say.
    // windowsSpeakEnglish relies on this when it pairs the lists of two builds by index. Tooltips
    // are added only when set, so one that exists in a single language shows up as a difference in
    // length.
    QList<Vindustekst> ut{{QStringLiteral("caption"), w->windowTitle()}};
    const auto barn = w->findChildren<QWidget *>();
    for (qsizetype i = 0; i < barn.size(); ++i) {
        QWidget *c = barn[i];
        // Widgets without a name are told apart by their position among the children, for example
        // "QLabel #7".
        const QString hvor = c->objectName().isEmpty()
                                 ? QStringLiteral("%1 #%2").arg(QLatin1String(c->metaObject()->className())).arg(i)
                                 : c->objectName();
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            ut.append({hvor, b->text()});
        else if (auto *l = qobject_cast<QLabel *>(c))
            ut.append({hvor, l->text()});
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            ut.append({hvor, g->title()});
        if (!c->toolTip().isEmpty())
            ut.append({hvor + QStringLiteral(" (tooltip)"), c->toolTip()});
    }
    return ut;
}

// A text without language once names, codes and the values of this run are taken out.
bool utenSpraak(QString tekst)
{
    // The access key mark goes first, since it would split a word: "S&tatus" is recognised as
    // "Status" only without it.
    tekst.remove(QLatin1Char('&'));
    // Ring numbers and codes (capitals and digits, "JA12345", "ZAN") are not language.
    static const QRegularExpression kode(QStringLiteral(R"(^[A-ZÆØÅ]{0,4}[0-9.\- ]*[0-9][0-9.\- ]*$)"));
    // At least one digit is required. "JA12345" and "12.5 - 3" end here, while "ZAN" goes on to
    // the word list below and "Ring 1" fails on its small letters.
    if (kode.match(tekst.trimmed()).hasMatch())
        return true;
    // Put together on each call, because the version, the program folder and the server name
    // belong to the running program and cannot stand in a constant list.
    QStringList verdier = kIkkeSpraak + kFargekoder;
    verdier << Versjon << QDir::toNativeSeparators(AppPath);
    if (SqlServerModus != 0)
        verdier << app::servernavn();
    // Each value is removed only as a whole word, and escaped so that "+" or the dots of a version
    // are taken literally. "Status: ZAN" is left with a colon and blanks and counts as without
    // language; "Status for ringer" still holds letters and does not.
    for (const QString &v : verdier)
        if (!v.isEmpty())
            tekst.replace(QRegularExpression(QStringLiteral(R"((?<!\w)%1(?!\w))").arg(QRegularExpression::escape(v))),
                          QStringLiteral(" "));
    // One remaining letter is enough to call it language. An empty text has none, so blank
    // captions are never reported.
    for (QChar c : tekst)
        if (c.isLetter())
            return false;
    return true;
}

// Names every fault on a line of its own: one message would be cut short.
QByteArray liste(const QStringList &feil)
{
    // Prints nothing for an empty list, so it can stand in a QVERIFY2 that succeeds. The result is
    // returned by value and lives until the end of the calling statement, which is as long as
    // constData() is needed.
    for (const QString &f : feil)
        qWarning().noquote() << f;
    return QByteArrayLiteral("the texts are listed above");
}

// Every text a window shows, those it builds at run time too: captions, list and table entries,
// the contents of boxes.
QList<Vindustekst> alleTekster(QWidget *w)
{
    // The order and length of this list carry no meaning, unlike those of vindustekster, because
    // its texts are only searched for words.
    QList<Vindustekst> ut = vindustekster(w);
    for (QWidget *c : w->findChildren<QWidget *>()) {
        const QString hvor = c->objectName().isEmpty() ? QLatin1String(c->metaObject()->className()) : c->objectName();
        if (auto *l = qobject_cast<QListWidget *>(c))
            for (int i = 0; i < l->count(); ++i)
                ut.append({hvor, l->item(i)->text()});
        else if (auto *b = qobject_cast<QComboBox *>(c))
            for (int i = 0; i < b->count(); ++i)
                ut.append({hvor, b->itemText(i)});
        else if (auto *t = qobject_cast<QTableWidget *>(c))
            for (int r = 0; r < t->rowCount(); ++r)
                for (int k = 0; k < t->columnCount(); ++k)
                    if (t->item(r, k))
                        ut.append({hvor, t->item(r, k)->text()});
        // Stands outside the chain above. The inner field of an editable combo box is a child
        // widget of its own and is picked up here as a line edit.
        if (auto *e = qobject_cast<QLineEdit *>(c))
            ut.append({hvor, e->text()});
    }
    return ut;
}

// The words of the Norwegian rows that have another English and that no English row uses:
// found in an English window, each is Norwegian left over.
QSet<QString> norskeOrd(const QHash<QString, QString> &rader)
{
    // Splits at everything that is not a letter in any alphabet, so words with æ, ø and å stay
    // whole. runTimeTextsSpeakEnglish must split in the same way, or its words would not compare
    // with these.
    static const QRegularExpression skille(QStringLiteral(R"([^\p{L}]+)"));
    QSet<QString> engelske, norske;
    // All English words are gathered before a Norwegian one is judged, because a word in one row
    // may be the English of another.
    for (const QString &en : rader)
        for (const QString &o : en.split(skille, Qt::SkipEmptyParts))
            engelske << o.toLower();
    // A row whose English gives the same key is left out, as are words under four letters. From
    // "Antall merker" with "Number of marks" come "antall" and "merker", unless either also occurs
    // in the English of some row.
    for (auto it = rader.cbegin(); it != rader.cend(); ++it)
        if (nokkel(*it) != it.key())
            for (const QString &o : it.key().split(skille, Qt::SkipEmptyParts))
                if (o.size() >= 4 && !engelske.contains(o.toLower()))
                    norske << o.toLower();
    return norske;
}

// Sets the language in both places it is read from. It needs the profile connection open and has
// to run before the window is built, since windows translate themselves as they load.
void brukSpraak(const QString &sprak)
{
    Spraak = sprak;
    // The main window takes the language stored in the profile.
    cnProfil.Execute(QStringLiteral("Update Profiltabell set Spraak = ?"), {sprak});
}

}  // namespace

class TestOversettelse : public QObject {
    Q_OBJECT
    // One program folder for the cases that only read its tables and open windows on it: a
    // folder for each of the many windows would be most of the class's time.
    std::unique_ptr<tj::test::ProgramFolder> m_felles;
    // Called first by the tests that use the shared folder. The folder is made on the first call;
    // the connections are checked separately because they may be closed while the folder still
    // exists, and cnLanguages stands for all of them.
    void felles()
    {
        if (!m_felles)
            m_felles = std::make_unique<tj::test::ProgramFolder>();
        if (!cnLanguages.isOpen())
            m_felles->openConnections();
    }

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after every test and every data row, also when a check has failed and left the test
    // early, so a language or profile set by one row does not reach the next.
    void cleanup()
    {
        ui::Forms::unloadAll();
        Spraak = QStringLiteral("NOR");
        AktivProfil = Profil::Ingen;
    }
    // Releases the shared folder after the last test instead of leaving it to the destructor of
    // the test object.
    void cleanupTestCase() { m_felles.reset(); }

    // Checks what the look-up takes for granted: each key is stored in reduced form, has an
    // English text and occurs once. It reads the rows directly, because tabellen() would hide a
    // duplicate by overwriting it.
    void tableRowsAreLookUpKeys()
    {
        felles();
        QStringList feil;
        QHash<QString, int> antall;
        db::Recordset rs(cnLanguages, QStringLiteral("Select Norwegian, English from Langu"));
        for (; !rs.eof(); rs.MoveNext()) {
            const QString no = rs.text(QStringLiteral("Norwegian"));
            if (no != nokkel(no))
                feil << QStringLiteral("not stored as its key: \"%1\"").arg(no);
            if (rs.text(QStringLiteral("English")).trimmed().isEmpty())
                feil << QStringLiteral("no English: \"%1\"").arg(no);
            // Compared with 2 and not with "more than 1", so a key found three times is still
            // reported once. Counting by the trimmed key matches how tabellen() stores it.
            if (++antall[no.trimmed()] == 2)
                feil << QStringLiteral("twice: \"%1\"").arg(no);
        }
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

    // Covers texts in the sources whether or not a window in the list ever shows them, such as
    // messages that appear only after an error.
    void codeTextsHaveEnglishRows()
    {
        felles();
        const QHash<QString, QString> rader = tabellen();
        const QList<Kildetekst> tekster = oversatteTekster();
        QVERIFY(tekster.size() > 1);  // the scan found the sources
        QStringList feil;
        for (const Kildetekst &k : tekster) {
            // The key drops the outer blanks, so only the English cell can supply them. If the
            // code joins "Antall: " with 5 and the row says "Number:", the user would read
            // "Number:5"; that row is reported.
            const auto rad = rader.constFind(nokkel(k.tekst));
            if (rad == rader.cend() || rad->trimmed().isEmpty())
                feil << QStringLiteral("%1: no English row for \"%2\"").arg(k.sted, k.tekst);
            // The English replaces the whole text, so it brings the blanks the code joins it with.
            else if (ytre(*rad, true) != ytre(k.tekst, true) || ytre(*rad, false) != ytre(k.tekst, false))
                feil << QStringLiteral("%1: \"%2\" and \"%3\" differ in their outer blanks").arg(k.sted, k.tekst, *rad);
        }
        // The same text translated twice on one source line gives two identical messages.
        feil.removeDuplicates();
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

    // Each row is a first and last ring number that SjekkNySerie must refuse, and the row's name
    // says what sets the pair apart. "other series", for instance, starts in AB and ends in AC.
    void validationMessagesHaveEnglishRows_data()
    {
        // QFETCH finds the columns by these names and needs the same type, so the three have to be
        // changed together.
        QTest::addColumn<QString>("forste");
        QTest::addColumn<QString>("siste");
        QTest::newRow("short") << "AB1"
                               << "AB12345";
        QTest::newRow("full stop") << "AB1.234"
                                   << "AB1.240";
        QTest::newRow("comma") << "AB1,234"
                               << "AB1,240";
        QTest::newRow("sign") << "AB-1234"
                              << "AB-1240";
        QTest::newRow("blank") << "AB 1234"
                               << "AB 1240";
        QTest::newRow("long") << "AB123456789"
                              << "AB123456790";
        QTest::newRow("no number") << "ABCD"
                                   << "ABCE";
        QTest::newRow("other series") << "AB1234"
                                      << "AC1240";
        QTest::newRow("too many") << "AB100000"
                                  << "AB200000";
    }
    // The new-series window shows these through T(), from a function rather than a literal.
    void validationMessagesHaveEnglishRows()
    {
        QFETCH(QString, forste);
        QFETCH(QString, siste);
        felles();
        const QString melding = SjekkNySerie(forste, siste);
        // An empty message would mean the pair was accepted, leaving nothing to look up.
        QVERIFY(!melding.isEmpty());
        // value() gives an empty string for a missing key, so a missing row and a row without
        // English both fail here.
        QVERIFY2(!tabellen().value(nokkel(melding)).isEmpty(), qPrintable(melding));
    }

    // The names choose the branch in the test. Any name without a branch of its own ends up in the
    // last one, the distance window, so a new name needs a new branch.
    void runTimeTextsSpeakEnglish_data()
    {
        QTest::addColumn<QString>("vindu");
        for (const char *v : {"main window", "ring stock", "ring list", "distance"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    // The texts a window builds after it loads (counts, lists, the caption, what a calculation
    // writes back), with data in it, hold no Norwegian word that has an English row.
    void runTimeTextsSpeakEnglish()
    {
        QFETCH(QString, vindu);
        // This test saves a ring series, so it makes its own setup and leaves the folder shared by
        // the reading tests alone.
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}}, {"1001"}, Profil::Fuglestasjon);
        tj::test::Dialogs d;
        // Saved before any window opens, so that the load step finds five rings, JA12345 to
        // JA12349, and the counts and lists have something to show.
        QVERIFY(LagreNySerie(QStringLiteral("ZAN"), QStringLiteral("JA12345"), QStringLiteral("JA12349"),
                             QStringLiteral("1001")) > 0);
        brukSpraak(QStringLiteral("ENG"));

        std::unique_ptr<QWidget> w;
        if (vindu == QLatin1String("main window")) {
            // The first pair of parentheses makes the closure and the second runs it.
            w = apne<Frm_Hmeny>()();
        } else if (vindu == QLatin1String("ring stock")) {
            w = apne<Frm_Ringbeholdning>()();
        } else if (vindu == QLatin1String("ring list")) {
            QList<Beholdningsrad> rader;
            // Two numbers in sequence, one after a gap and one with other letters, so the list is
            // not filled from a single unbroken run.
            for (const char *ring : {"JA12345", "JA12346", "JA12350", "XX100"}) {
                const QString ring10 = EURINGRingnummer(QLatin1String(ring));
                rader.append({QStringLiteral("ZAN"), SerieFraEURINGNummer(ring10), ring10, QStringLiteral("1001")});
            }
            w = apne<frm_Ringlister>(rader)();
        } else {
            // Made by hand because the test needs the window's own type to reach its fields, and
            // wants to check the result of Last(). The unique_ptr takes it over at once, so a
            // failing check below does not leak it.
            auto *a = new frm_Retning_Avstand;
            w.reset(a);
            QVERIFY(a->Last());
            const QStringList bokser{"5955N", "1045E", "6023N", "0520W"};
            const QList<QLineEdit *> felt{a->Text1, a->Text2, a->Text3, a->Text4};
            for (int i = 0; i < 4; ++i)
                QTest::keyClicks(felt[i], bokser[i]);
            QTest::mouseClick(a->Command1, Qt::LeftButton);
            // Read after the calculation has run: the fields for east and west must still carry
            // the letters as typed.
            QCOMPARE(a->Text2->text(), QStringLiteral("1045E"));
            QCOMPARE(a->Text4->text(), QStringLiteral("0520W"));
        }
        // A message shown while loading or calculating means the window did not get as far as the
        // texts checked below.
        QVERIFY(d.shown.isEmpty());

        static const QRegularExpression skille(QStringLiteral(R"([^\p{L}]+)"));
        const QHash<QString, QString> rader = tabellen();
        const QSet<QString> norske = norskeOrd(rader);
        QStringList feil;
        for (const Vindustekst &t : alleTekster(w.get()))
            for (const QString &o : t.tekst.split(skille, Qt::SkipEmptyParts))
                if (norske.contains(o.toLower()))
                    feil << QStringLiteral("%1: \"%2\" holds the Norwegian \"%3\"").arg(t.hvor, t.tekst, o);
        feil.removeDuplicates();
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

    // The place table names its places in English; in Norwegian the lists show the Norwegian of
    // every name that has a row.
    void placeListsSpeakNorwegian()
    {
        // The other direction of the check: here the table's English cells are the words that must
        // not appear.
        felles();
        tj::test::Dialogs d;
        brukSpraak(QStringLiteral("NOR"));
        const QHash<QString, QString> rader = tabellen();
        QHash<QString, QString> norsk;  // the Norwegian of each English cell
        for (auto it = rader.cbegin(); it != rader.cend(); ++it)
            norsk.insert(nokkel(*it), it.key());
        // Built after the language is set, as the lists are filled while the window loads.
        const auto w = apne<frm_Lokalitet>()();
        QStringList feil;
        for (QComboBox *c : w->findChildren<QComboBox *>())
            for (int i = 0; i < c->count(); ++i) {
                // Takes the name in front of the code: "Norway [NO--]" gives "Norway", which is
                // reported if the table has it as the English of "Norge". An entry without a
                // bracket is compared whole, and names that are alike in both languages pass.
                const QString navn = c->itemText(i).section(QStringLiteral(" ["), 0, 0);
                if (norsk.contains(navn) && norsk.value(navn) != navn)
                    feil << QStringLiteral("%1: \"%2\" is English for \"%3\"")
                                .arg(c->objectName(), c->itemText(i), norsk.value(navn));
            }
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
        // The loop above would also pass with empty lists; this proves that the countries were
        // loaded and are shown in Norwegian.
        QVERIFY(w->findChild<QComboBox *>(QStringLiteral("Combo1"))->findText(QStringLiteral("Norge [NO--]")) >= 0);
        QVERIFY(d.shown.isEmpty());
    }

    void windowsSpeakEnglish_data()
    {
        QTest::addColumn<int>("vindu");
        // The row carries the index into vinduer(), and the window's name becomes the row's name,
        // so a failure names its window.
        for (int i = 0; i < vinduer().size(); ++i)
            QTest::newRow(vinduer()[i].navn) << i;
    }
    void windowsSpeakEnglish()
    {
        QFETCH(int, vindu);
        const Testvindu &v = vinduer()[vindu];
        felles();
        tj::test::Dialogs d;
        const QHash<QString, QString> rader = tabellen();

        // The same window in both languages: a text that reads alike in both was not translated.
        brukSpraak(QStringLiteral("NOR"));
        // The window is a temporary that lives until the end of this statement. Its texts are
        // copied out first, and it is gone before the English one is built.
        const QList<Vindustekst> norsk = vindustekster(v.lag().get());
        brukSpraak(QStringLiteral("ENG"));
        const QList<Vindustekst> engelsk = vindustekster(v.lag().get());
        // The loops below pair the two lists by index, so they must be equally long before any
        // element is read.
        QCOMPARE(engelsk.size(), norsk.size());
        // For these windows the rule is turned round: any text that changes with the language is a
        // fault, and the checks for missing English do not apply.
        if (kAlltidNorsk.contains(QLatin1String(v.navn))) {
            for (qsizetype i = 0; i < engelsk.size(); ++i)
                QVERIFY2(engelsk[i].tekst == norsk[i].tekst,
                         qPrintable(QStringLiteral("%1: \"%2\" became \"%3\"")
                                        .arg(norsk[i].hvor, norsk[i].tekst, engelsk[i].tekst)));
            return;
        }

        // feil fails the test at once; venter holds the texts that are known to wait for their
        // window and are expected to fail.
        QStringList feil, venter;
        for (qsizetype i = 0; i < engelsk.size(); ++i) {
            const QString &tekst = engelsk[i].tekst;
            if (tekst.contains(QLatin1Char('&')) && !norsk[i].tekst.contains(QLatin1Char('&')))
                feil << QStringLiteral("%1: \"%2\" shows its access key's \"&\"").arg(engelsk[i].hvor, tekst);
            // A text that differs has been translated. One that reads alike is accepted only if it
            // holds no language.
            if (tekst != norsk[i].tekst || utenSpraak(tekst))
                continue;
            const QString key = nokkel(tekst);
            // Without a row value() is empty, and the key here is not, since the text holds a
            // letter; a missing row is therefore not excused by this test.
            if (nokkel(rader.value(key)) == key)
                continue;  // a row that keeps the word
            const QString linje = QStringLiteral("%1: \"%2\" %3")
                                      .arg(engelsk[i].hvor, tekst,
                                           rader.contains(key) ? QStringLiteral("has a row but stays Norwegian")
                                                               : QStringLiteral("has no English row"));
            // A window without an entry gives an empty list, for which any_of is false, so its
            // untranslated texts all count as faults. With an entry, a text waits if it begins
            // with one of the listed parts.
            const QStringList deler = kSattSammen.value(QLatin1String(v.navn));
            if (std::any_of(deler.cbegin(), deler.cend(), [&](const QString &d) { return tekst.startsWith(d); }))
                venter << linje;
            else
                feil << linje;
        }
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
        if (kSattSammen.contains(QLatin1String(v.navn))) {
            // Applies to the next check only. If nothing is waiting any more, that check passes
            // unexpectedly and Qt Test counts it as a failure, which is the signal to remove the
            // window's entry.
            QEXPECT_FAIL("", "put together before the window translates itself", Continue);
            QVERIFY2(venter.isEmpty(), liste(venter).constData());
        }
    }
};

// The moc file is included below because a class with Q_OBJECT that is declared in a .cpp file
// needs its generated code in the same file, after the class.
TJ_TEST(TestOversettelse)
#include "tst_oversettelse.moc"
