/*
 * Runs the downloads and the upkeep of the database files from one window, with a handler per
 * button. The handlers leave the work to functions that return an Utfall, and supply the callbacks
 * for progress, folder choice and yes/no questions. Progress windows are scoped so that they are
 * gone before the outcome is shown. VisInformasjonFraSentralen stands outside the class and also
 * follows a download of the national table when news came along.
 */
#include "app/frm_Oppdateringer.h"

#include "app/Databasefiler.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Vedlikehold.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace tj {

namespace {

// A job's outcome as the user sees it: a failure as a warning, anything else as information.
void visUtfall(const Utfall &u)
{
    // An empty text means there is nothing to tell, so no box is shown.
    if (!u.tekst.isEmpty())
        msg::MsgBox(u.tekst, u.erFeil() ? msg::vbExclamation : msg::vbInformation);
}

// Gives TaBackup its folder question, so the job itself decides when to ask.
QString velgMappe(const QString &tittel, const QString &forslag) { return msg::ExistingFolder(tittel, forslag); }

}  // namespace

frm_Oppdateringer::frm_Oppdateringer()
{
    setObjectName(QStringLiteral("frm_Oppdateringer"));
    setWindowTitle(QStringLiteral("Oppdateringer"));
    auto *fra = new QGroupBox(QStringLiteral("Fra sentralen"), this);
    auto *filer = new QGroupBox(QStringLiteral("Databasefilene"), this);
    Command1 = new QPushButton(QStringLiteral("Hent &basisdata"), fra);
    Command2 = new QPushButton(QStringLiteral("Hent &Norgestabellen"), fra);
    Command3 = new QPushButton(QStringLiteral("&Sikkerhetskopi av databasene"), filer);
    Command4 = new QPushButton(QStringLiteral("&Importer databaser"), filer);
    Command5 = new QPushButton(QStringLiteral("&Komprimer databasene"), filer);
    Command6 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{fra, "Frame1"},
            {filer, "Frame2"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command5, "Command5"},
            {Command6, "Command6"}});
    auto *fl = new QVBoxLayout(fra);
    fl->addWidget(Command1);
    fl->addWidget(Command2);
    auto *dl = new QVBoxLayout(filer);
    dl->addWidget(Command3);
    dl->addWidget(Command4);
    dl->addWidget(Command5);
    auto *l = new QVBoxLayout(this);
    l->addWidget(fra);
    l->addWidget(filer);
    l->addLayout(Knapperad({Command6}));
    Koble(Command1, &QPushButton::clicked, &frm_Oppdateringer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Oppdateringer::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Oppdateringer::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Oppdateringer::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Oppdateringer::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Oppdateringer::Command6_Click);
}

void frm_Oppdateringer::Command1_Click()
{
    Steg = 10;
    Utfall u;
    {
        // Both objects live only to the end of this block, so they are gone before the message box
        // below opens.
        ui::Hourglass h;
        msg::Fremdrift fremdrift(T(QStringLiteral("Henter basisdata fra sentralen")));
        // The lambda borrows fremdrift by reference and hands its answer back to the job.
        u = app::HentBasisdata({}, [&](qint64 f, qint64 t) { return fremdrift(f, t); });
    }
    visUtfall(u);
}

void frm_Oppdateringer::Command2_Click()
{
    if (msg::MsgBox(T(QStringLiteral("Norgestabellen er stor (omtrent 60 MB, omtrent 1,3 millioner merkinger), og "
                                     "nedlastingen kan ta lang tid. Vil du hente den nå?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 10;
    Utfall u;
    {
        ui::Hourglass h;
        msg::Fremdrift fremdrift(T(QStringLiteral("Henter Norgestabellen")));
        // The window's member, not the constant in app, is passed, so a limit set on the window
        // takes effect.
        u = app::HentNorgestabell(MinsteNorgestabell, {}, [&](qint64 f, qint64 t) { return fremdrift(f, t); });
    }
    // Only a completed download goes on to the confirmation and the news; a failed or cancelled
    // job ends here, with its own text if it has one.
    if (!u.ok()) {
        visUtfall(u);
        return;
    }
    msg::MsgBox(T(QStringLiteral("Norgestabellen er hentet.")), msg::vbInformation);
    Steg = 20;
    // The centre's news travel with the table.
    if (app::HentInformasjon())
        VisInformasjonFraSentralen();
}

void frm_Oppdateringer::Command3_Click()
{
    Steg = 10;
    Utfall u;
    {
        // Shown from the first copy on, after the folder has been chosen.
        std::optional<msg::Fremdrift> fremdrift;
        u = app::TaBackup(velgMappe, [&](qint64 f, qint64 t) {
            // The first progress call makes the window and later calls reuse it; a job that
            // reports no progress never opens it.
            if (!fremdrift)
                fremdrift.emplace(T(QStringLiteral("Sikkerhetskopierer databasene")));
            return (*fremdrift)(f, t);
        });
    }
    visUtfall(u);
}

void frm_Oppdateringer::Command4_Click()
{
    // Opens where the backups go, without asking for that folder first.
    const QString mappe = msg::ExistingFolder(T(QStringLiteral("Velg mappen med databasene som skal importeres")),
                                              app::LagretBackupmal());
    // An empty path means no folder was chosen.
    if (mappe.isEmpty())
        return;
    Steg = 10;
    // Questions the import raises come as yes/no boxes; anything but Yes answers false.
    visUtfall(app::ImporterDatabaser(mappe, [](const QString &sporsmal) {
        return msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) == msg::vbYes;
    }));
}

void frm_Oppdateringer::Command5_Click()
{
    if (SqlServerModus != 0) {
        msg::MsgBox(T(QStringLiteral("Databasene ligger på databaseserveren, som komprimerer dem selv.")),
                    msg::vbInformation);
        return;
    }
    setCursor(Qt::WaitCursor);
    bool ok = true;
    // Goes through the seven connections in turn and passes over those that are not open.
    for (const db::Connection *cn :
         {&cnProfil, &cnRingdata, &cnBasisdata, &cnLocalities, &cnStasjoner, &cnLanguages, &cnSentraldata})
        if (cn->isOpen()) {
            const Utfall u = KomprimerDatabase(*cn);
            VisUtfall(u);
            // Once false it stays false: when the second of three files fails, the third is still
            // compacted, but the closing message is left out.
            ok = u && ok;
        }
    unsetCursor();
    if (ok)
        msg::MsgBox(T(QStringLiteral("Databasene er komprimert.")), msg::vbInformation);
}

void frm_Oppdateringer::Command6_Click()
{
    hide();
    ui::Forms::unload(this);
}

void VisInformasjonFraSentralen()
{
    const auto info = app::LesInformasjon();
    if (!info) {
        msg::MsgBox(T(QStringLiteral("Det er ingen informasjon fra sentralen.")), msg::vbInformation);
        return;
    }
    auto *w = ui::Forms::get<frm_Rapport>();
    // When Last gives false the report is neither filled nor shown, but the window is still
    // unloaded below.
    if (w->Last()) {
        w->setWindowTitle(T(info->tittel));
        w->Fyll(info->tittel, info->linjer);
        w->setListFontSize(10);
        w->Vis();
    }
    ui::Forms::unload<frm_Rapport>();
}

}  // namespace tj
