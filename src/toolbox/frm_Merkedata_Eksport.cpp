/*
 * Starts the statistics, ringing lists and file exports for a selection, one button for each. The
 * job handlers run their work through jobb(), which lets one job run at a time, because several
 * writers process window events while they work. The handlers share two pieces of state:
 * m_rekkefolge, the sort order, which some jobs change for those that follow, and m_filnavn, the
 * last file name. File jobs first ask for a path, then write under an hourglass, and show the
 * outcome after the hourglass has ended.
 */
#include "toolbox/frm_Merkedata_Eksport.h"

#include "common/Feilliste.h"
#include "common/Feilmelding.h"
#include "common/Oversett.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_VelgAvsender.h"
#include "common/ui/Kontrollbygger.h"
#include "common/ui/VisUtfall.h"
#include "exchange/Euring2000.h"
#include "exchange/GisDbase.h"
#include "exchange/GisEksport.h"
#include "exchange/KobletTBE.h"
#include "exchange/Rapportering.h"
#include "exchange/TekstfilEksport.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Statistikk.h"
#include "toolbox/Eksportmeny.h"
#include "toolbox/frm_GISEksport.h"

#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// The question callback shared by the exchange writers, which can thus ask the user without
// opening message boxes themselves.
const Sporsmal kSpor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

// The running count as the caption of the button that started the job; painting goes on,
// input waits.
Eksportfremdrift tellerPa(QPushButton *knapp)
{
    // The pointer to the button is captured, so the button must outlive the job. The second number
    // is not used, and the return value is always true: this callback does not stop a job.
    return [knapp](qint64 antall, qint64) {
        knapp->setText(QString::number(antall));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
}

}  // namespace

// Each null reference is replaced by TomtUtvalg(), so the handlers can dereference the three
// selections without a test.
frm_Merkedata_Eksport::frm_Merkedata_Eksport(Utvalgsref utvalg, Utvalgsref merkinger, Utvalgsref gjenfunn,
                                             const QString &rekkefolge, QWidget *parent)
        : Skjema(parent), m_utvalg(utvalg ? std::move(utvalg) : TomtUtvalg()),
          m_merkinger(merkinger ? std::move(merkinger) : TomtUtvalg()),
          m_gjenfunn(gjenfunn ? std::move(gjenfunn) : TomtUtvalg()), m_rekkefolge(rekkefolge)
{
    setObjectName(QStringLiteral("frm_Merkedata_Eksport"));
    setWindowTitle(QStringLiteral("Statistikk og utskriftsformater"));
    Frame1 = new QGroupBox(QStringLiteral("Velg format"), this);
    const ui::Kontrollbygger b(this);
    Command1 = b.knapp({"Command1", "&Grupper og lisenser"}, Frame1);
    Command3 = b.knapp({"Command3", "&Merkelister (til fil)"}, Frame1);
    Command6 = b.knapp({"Command6", "&Art og dag"}, Frame1);
    Command9 = b.knapp({"Command9", "Merkelister (til skriver)"}, Frame1);
    Command5 = b.knapp({"Command5", "A&rt og måneder"}, Frame1);
    Command2 = b.knapp({"Command2", "TBE-&format"}, Frame1);
    Command7 = b.knapp({"Command7", "Ar&t og år"}, Frame1);
    Command11 = b.knapp({"Command11", "&TBE-format (koblet)"}, Frame1);
    Command11->setToolTip(QStringLiteral("Eksport av fil til koblet TBE-format"));
    Command8 = b.knapp({"Command8", "Art &og alder"}, Frame1);
    Command10 = b.knapp({"Command10", "G&IS-format (ArcView)"}, Frame1);
    Command10->setToolTip(QStringLiteral("Eksport av fil til ArcView ver. 3.3"));
    Command12 = b.knapp({"Command12", "A&nvendte ringserier"}, Frame1);
    Command13 = b.knapp({"Command13", "&Euring 2000 format"}, Frame1);
    Command14 = b.knapp({"Command14", "Ta&b-Datafil"}, Frame1);
    Command4 = b.knapp({"Command4", "A&vslutt"}, Frame1);
    Navngi({{Frame1, "Frame1"}});
    auto *g = new QGridLayout(Frame1);
    // One table of left and right buttons drives both the grid and the tab order. A button added
    // here gets its place in both.
    const QList<std::pair<QPushButton *, QPushButton *>> rader{
        {Command1, Command3},  {Command6, Command9},   {Command5, Command2}, {Command7, Command11},
        {Command8, Command10}, {Command12, Command13}, {Command14, Command4}};
    for (int r = 0; r < rader.size(); ++r) {
        g->addWidget(rader[r].first, r, 0);
        g->addWidget(rader[r].second, r, 1);
    }
    (new QVBoxLayout(this))->addWidget(Frame1);
    // The tab order runs down the left column, then down the right.
    QWidget *forrige = nullptr;
    // The column is the outer loop, so the chain runs Command1, Command6 and on to Command14
    // before it goes over to Command3.
    for (int kolonne = 0; kolonne < 2; ++kolonne)
        for (const auto &[v, h] : rader) {
            QWidget *w = kolonne == 0 ? v : h;
            // The very first button has no predecessor to be chained to.
            if (forrige)
                setTabOrder(forrige, w);
            forrige = w;
        }

    Koble(Command1, &QPushButton::clicked, &frm_Merkedata_Eksport::Command1_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Merkedata_Eksport::Command3_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Merkedata_Eksport::Command6_Click);
    Koble(Command9, &QPushButton::clicked, &frm_Merkedata_Eksport::Command9_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Merkedata_Eksport::Command5_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Merkedata_Eksport::Command2_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Merkedata_Eksport::Command7_Click);
    Koble(Command11, &QPushButton::clicked, &frm_Merkedata_Eksport::Command11_Click);
    Koble(Command8, &QPushButton::clicked, &frm_Merkedata_Eksport::Command8_Click);
    Koble(Command10, &QPushButton::clicked, &frm_Merkedata_Eksport::Command10_Click);
    Koble(Command12, &QPushButton::clicked, &frm_Merkedata_Eksport::Command12_Click);
    Koble(Command13, &QPushButton::clicked, &frm_Merkedata_Eksport::Command13_Click);
    Koble(Command14, &QPushButton::clicked, &frm_Merkedata_Eksport::Command14_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Merkedata_Eksport::Command4_Click);
}

// Defined here, where frm_GISEksport is a complete type, as the unique_ptr m_gis needs when it
// deletes the window.
frm_Merkedata_Eksport::~frm_Merkedata_Eksport() = default;

// Runs one job with the buttons disabled. A call made while another job is running is dropped
// without a message, not queued.
void frm_Merkedata_Eksport::jobb(const std::function<void()> &arbeid)
{
    if (m_opptatt)
        return;
    // A writer lets window events through: a second job would read the selection under it.
    m_opptatt = true;
    Frame1->setEnabled(false);
    // The destructor opens the window again on every way out of the job: a normal end, an early
    // return inside the work, or an exception passing through to the caller.
    struct Slutt {
        frm_Merkedata_Eksport *m;
        ~Slutt()
        {
            m->Frame1->setEnabled(true);
            m->m_opptatt = false;
        }
    } slutt{this};
    arbeid();
}

// Gives an empty string when the dialog is cancelled, and then keeps the earlier name. A chosen
// name is remembered and handed to the next dialog.
QString frm_Merkedata_Eksport::lagreSom(const QString &filter)
{
    const QString valgt = msg::SaveFileName(QString(), m_filnavn, filter);
    if (!valgt.isEmpty())
        m_filnavn = valgt;
    return valgt;
}

// The name from the sender window replaces the remembered one; if it gives none, the file dialog
// still opens, with an empty name. TBEFilnavn is applied to the returned path only, so m_filnavn
// keeps the name as the user chose it.
QString frm_Merkedata_Eksport::tbeFil()
{
    m_filnavn = VelgAvsenderFilnavn().value_or(QString());
    const QString valgt = lagreSom(QStringLiteral("*.TBE-filer (*.TBE)"));
    return valgt.isEmpty() ? QString() : TBEFilnavn(valgt);
}

// The rejected lines must be in the error list before VisHvisFeil is called, or they would be
// missing from the window it shows. The outcome of the job itself comes first.
void frm_Merkedata_Eksport::visJobb(const Eksportjobb &j)
{
    for (const QString &l : j.avviste)
        feilliste::LeggTil(l);
    VisUtfall(j.utfall);
    frm_Feilmeldinger::VisHvisFeil();
}

void frm_Merkedata_Eksport::Command1_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        VisMerkingsoversikt(*m_utvalg);
    });
}

void frm_Merkedata_Eksport::Command5_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        // Uses the order in force, which is the constructor's or the one left by the last job that
        // set it.
        VisMånedsfordeling(*m_utvalg, m_rekkefolge);
    });
}

void frm_Merkedata_Eksport::Command6_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        // The date order stays after this job: a TBE file or a text file written later from this
        // window follows it until another job sets the ring order.
        m_rekkefolge = QLatin1String(DatoRekkefolge);
        VisDagsfordeling(*m_utvalg, m_rekkefolge);
    });
}

void frm_Merkedata_Eksport::Command7_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        m_rekkefolge = QLatin1String(DatoRekkefolge);
        VisÅrsfordeling(*m_utvalg, m_rekkefolge);
    });
}

void frm_Merkedata_Eksport::Command8_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        m_rekkefolge = QLatin1String(DatoRekkefolge);
        VisAldersfordeling(*m_utvalg, m_rekkefolge);
    });
}

void frm_Merkedata_Eksport::Command12_Click()
{
    jobb([this] {
        ui::Hourglass vent;
        VisAnvendteRingserier(*m_utvalg, QStringLiteral("Anvendte ringer."));
    });
}

void frm_Merkedata_Eksport::Command3_Click()
{
    jobb([this] {
        const QString fil = lagreSom(QStringLiteral("*.RES-filer (*.RES)"));
        if (fil.isEmpty())
            return;
        ui::Hourglass vent;
        // Set only after a file name has been given, so a cancelled dialog leaves the order as it
        // was.
        m_rekkefolge = QLatin1String(RingRekkefolge);
        VisMerkedataTilFil(*m_utvalg, fil);
    });
}

void frm_Merkedata_Eksport::Command9_Click()
{
    jobb([this] {
        // The question stands before the hourglass and the change of order, so answering No leaves
        // no trace.
        if (msg::MsgBox(QStringLiteral("Vil du starte utskriften til skriver?"), msg::vbQuestion | msg::vbYesNo) !=
            msg::vbYes)
            return;
        ui::Hourglass vent;
        m_rekkefolge = QLatin1String(RingRekkefolge);
        VisMerkelisterTilSkriver(*m_utvalg);
    });
}

void frm_Merkedata_Eksport::Command2_Click()
{
    jobb([this] {
        const QString path = tbeFil();
        if (path.isEmpty())
            return;
        // Lets waiting paint events through after the dialogs have closed, before the writer takes
        // over; user input is held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        activateWindow();
        TBEJobbresultat r;
        {
            ui::Hourglass vent;
            // This progress callback shows no count. It only lets the window repaint and tells the
            // writer to go on.
            TBESpor s{kSpor, [](qint64, qint64) {
                          QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                          return true;
                      }};
            const Utvalg &u = *m_utvalg;
            // The row count is taken from the selection's id list and goes to the writer beside
            // the query.
            r = SkrivTBEFil(u.sporring(QStringLiteral("*"), m_rekkefolge), u.ider.size(), path, 0, s);
        }
        // The closing line follows a whole file only.
        if (r.utfall == Jobbutfall::skrevet)
            msg::MsgBox(QStringLiteral("De utvalgte postene ble skrevet til fila ") + path + QLatin1Char('.'),
                        msg::vbInformation);
        else if (r.utfall == Jobbutfall::feil)
            VisUtfall(Standardfeil(Feil(r.feilnummer, r.feil), 0, QStringLiteral("SkrivTBEFil")));
    });
}

void frm_Merkedata_Eksport::Command11_Click()
{
    jobb([this] {
        // The rows are read in m_rekkefolge and the order is not changed here. The condition about
        // ring numbers is therefore put to the user before a file name is asked for.
        if (msg::MsgBox(T(QStringLiteral("For å kjøre denne rutinene må utvalget enten bestå av merkedata eller "
                                         "kontroll-/gjenfunnsdata. Utvalget må også være sortert etter ringnummer. "
                                         "Vil du fortsette?")),
                        msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return;
        const QString path = tbeFil();
        if (path.isEmpty())
            return;
        Eksportjobb j;
        {
            ui::Hourglass vent;
            const Utvalg &u = *m_utvalg;
            // The count runs on the button that started the job, as its caption.
            j = SkrivUtvalgetsKobletTBE(u, m_rekkefolge, path, tellerPa(Command11));
        }
        if (j.utfall)
            msg::MsgBox(T(QStringLiteral("Koblingen er ferdig.")), msg::vbOKOnly);
        else
            VisUtfall(j.utfall);
    });
}

void frm_Merkedata_Eksport::Command10_Click()
{
    jobb([this] {
        // The choice window is kept in m_gis between clicks, so that a choice can survive a job
        // that found no data. Its two flags are those counted when it was created.
        if (!m_gis)
            m_gis = std::make_unique<frm_GISEksport>(TellDel(*m_merkinger) > 0, TellDel(*m_gjenfunn) > 0, this);
        if (m_gis->Vis() != QDialog::Accepted) {
            // Cancelling discards the window, and the next GIS job starts without a choice.
            m_gis.reset();
            return;
        }
        // OK accepts the dialog only when a choice is made, so the fallback merely satisfies the
        // optional.
        const int valg = m_gis->Valgt().value_or(frm_GISEksport::KunMerkedata);
        // The parts are counted again, as the kept window may hold older flags and does not test
        // the single choices. With encounters chosen and 0 of them found, the dialog accepts and
        // the job stops here.
        const bool merkinger = TellDel(*m_merkinger) > 0, gjenfunn = TellDel(*m_gjenfunn) > 0;
        if ((valg == frm_GISEksport::MerkingOgGjenfunn && (!merkinger || !gjenfunn)) ||
            (valg == frm_GISEksport::KunGjenfunn && !gjenfunn) ||
            (valg == frm_GISEksport::KunMerkedata && !merkinger)) {
            // The choice stays for the next GIS job.
            msg::MsgBox(T(QStringLiteral("Ingen data å eksportere. Les brukermanulen for mer detaljert informasjon "
                                         "om hvordan du søker ut data.")),
                        msg::vbInformation);
            return;
        }
        QString path;
        // Repeats until the name is short enough or the user cancels. The remembered name is
        // cleared in each round, so neither a refused name nor one from another export is
        // suggested.
        for (;;) {
            m_filnavn.clear();
            path = lagreSom(QStringLiteral("*.DBF-filer (*.DBF)"));
            if (path.isEmpty()) {
                m_gis.reset();
                return;
            }
            if (!GisNavnForLangt(path))
                break;
            msg::MsgBox(T(QStringLiteral("Filnavnet kan ikke være lenger enn 8 tegn.")), msg::vbInformation);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        Eksportjobb j;
        Steg = 10;
        if (valg == frm_GISEksport::MerkingOgGjenfunn) {
            // Only the combined export is tested for the template file. A missing file ends the
            // job before anything is written and leaves m_gis with its choice.
            if (!QFile::exists(GisMal())) {
                msg::MsgBox(T(QStringLiteral("Du mangler en fil (Template.dbf) for å kunne utføre denne eksporten.")),
                            msg::vbInformation);
                return;
            }
            ui::Hourglass vent;
            j = EksporterGisDbase(*m_merkinger, *m_gjenfunn, path, kSpor, tellerPa(Command10));
        } else {
            // Each branch has its own hourglass, so that the message about the template above is
            // shown without one and VisUtfall below comes after it has ended.
            ui::Hourglass vent;
            j = valg == frm_GISEksport::KunMerkedata
                    ? EksporterGisMerkinger(*m_merkinger, path, kSpor, tellerPa(Command10))
                    : EksporterGisGjenfunn(*m_gjenfunn, path, kSpor, tellerPa(Command10));
        }
        // Once an export has been run, whatever its outcome, the choice is discarded and the next
        // GIS job asks afresh.
        m_gis.reset();
        VisUtfall(j.utfall);
    });
}

void frm_Merkedata_Eksport::Command13_Click()
{
    jobb([this] {
        const QString path = lagreSom(QStringLiteral("*.TXT-filer (*.TXT)"));
        if (path.isEmpty())
            return;
        // This writer can ask for typed text as well as put questions, so it gets an input box
        // beside the message box. The last member is left empty.
        Euring2000Spor s{
            kSpor, [](const QString &tekst, const QString &tittel) { return msg::InputBox(tekst, tittel); }, {}};
        Eksportjobb j;
        {
            ui::Hourglass vent;
            // Neither m_utvalg nor m_rekkefolge is passed on: the call takes the path, a flag and
            // the callbacks.
            j = EksporterEuring2000Gjenfunn(path, true, s);
        }
        visJobb(j);
    });
}

void frm_Merkedata_Eksport::Command14_Click()
{
    jobb([this] {
        const QString path = lagreSom(QStringLiteral("*.TXT-filer (*.TXT)"));
        if (path.isEmpty())
            return;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        activateWindow();
        Eksportjobb j;
        {
            ui::Hourglass vent;
            const Utvalg &u = *m_utvalg;
            // The rows are read as a stream while the file is written. The stream lives inside
            // this block and is gone before the outcome is shown.
            db::Strom rader = u.sporring(QStringLiteral("*"), m_rekkefolge).strom(cnRingdata);
            j = SkrivTekstfil(rader, path, kSpor);
        }
        visJobb(j);
    });
}

// Runs outside jobb(), since closing is no job; closeEvent has the final say.
void frm_Merkedata_Eksport::Command4_Click() { close(); }

void frm_Merkedata_Eksport::keyPressEvent(QKeyEvent *e)
{
    // Esc presses "&TBE-format (koblet)", the window's cancel button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // The base class does not see a plain Esc, so the key does not close the dialog. While a
        // job is running, jobb() drops the call; with a modifier held, the key goes on to Skjema.
        Vakt([this] { Command11_Click(); });
        return;
    }
    Skjema::keyPressEvent(e);
}

void frm_Merkedata_Eksport::closeEvent(QCloseEvent *e)
{
    // A running job works on this window's selections and buttons, and a close event can arrive
    // while it processes events. The close is refused, not postponed: the user has to close again
    // when the job is done.
    if (m_opptatt) {
        e->ignore();
        return;
    }
    Skjema::closeEvent(e);
}

}  // namespace tj
