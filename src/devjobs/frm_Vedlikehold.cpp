/*
 * Builds the maintenance window and connects its numbered buttons to the jobs. A click goes
 * through kjor, which fills a Vedlikeholdshjelp with callbacks to this window's lists, button
 * caption and dialogs, runs the job and shows its outcome; two file jobs use a simpler wrapper and
 * report for themselves. Jobs run on the window's own thread and let events through while they
 * count, so m_jobb is shared by all entry points to keep a second job, the print and exit buttons
 * and closing out until the first has ended.
 */
#include "devjobs/frm_Vedlikehold.h"

#include "common/Globals.h"
#include "common/SkrivListe.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "devjobs/Vedlikeholdsjobber.h"
#include "devjobs/ui/Utviklerjobber.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace tj {

namespace {

// The number is the button's index in Command and part of its object name. The texts are UTF-8 and
// are decoded as such; an empty tips gives no tooltip.
struct Knapp {
    int nr;
    const char *tekst;
    const char *tips;
};

// Captions as designed; a button the design tells by its role gets a short caption of that role.
const Knapp kKnapper[] = {
    {1, "Oppdater tabell", ""},
    {2, "Sjekk ID", ""},
    {3, "Oppdater", ""},
    {4, "Oppdater ringmerker", ""},
    {5, "Oppdater serie", ""},
    {6, "Oppdater sekunder", ""},
    {7, "Oppdater kvadrant", ""},
    {8, "Putt inn ringer", ""},
    {9, "Lisens", ""},
    {10, "Avslutt", ""},
    {11, "Oppdater initialer", ""},
    {12, "Harddiskplass", ""},
    {13, "Lokaliteter", ""},
    {14, "Oppdater Cabaret", "Oppdater cabaret"},
    {15, "Sett stedsnøy = 1", ""},
    {16, "Command16", ""},
    {17, "Utenlandske", "Importerer utenlandske merkiner i utenlandsdatabasen"},
    {18, "Sett ID", ""},
    {19, "dBase", ""},
    {20, "Ringnummer i beholdningen", ""},
    {21, "Import stasjonsdatabase", ""},
    {22, "Sentralens ringdatabase", ""},
    {23, "Trim gruppekoder", ""},
    {24, "Annen tabell", ""},
    {25, "Kongeørn", ""},
    {26, "Opprydding", ""},
    {27, "Gyldige nummer", ""},
    {28, "Duplikater", ""},
    {29, "EURING", ""},
    {30, "Import polardatabase 2011", ""},
    {31, "Skriv ut", ""},
    {32, "Populate språk", ""},
    {33, "Ødelagte TBE-filer", ""},
    {34, "Dubletter", ""},
    {35, "Import utenlandsk database", ""},
    {36, "Trim stedsnavn", ""},
    {37, "EURING oppretting", ""},
    {38, "Polarmåke", ""},
    {39, "Nye tabeller", ""},
    {40, "Import polardatabase 2009", ""},
    {41, "Oppdater Circumstans", ""},
    {42, "Import kortnebbgås", ""},
};

using Jobb = Utfall (*)(const Vedlikeholdshjelp &);

// The jobs built so far, by button; the buttons of the others stay disabled.
struct Jobbknapp {
    int nr;
    Jobb jobb;
};
const Jobbknapp kJobber[] = {
    {4, OppdaterRingmerkere},
    {13, Lokaliteter},
    {15, SettStedsnoyaktighet},
    {16, KoordinaterFraLokaliteter},
    {18, SettID},
    {20, Ringnummerform},
    {23, TrimGruppekoder},
    {25, Kongeorn},
    {26, Opprydding},
    {27, GyldigeNummer},
    {28, Duplikater},
    {34, Dubletter},
    {36, TrimStedsnavn},
    {37, EuringOppretting},
    {38, Polarmake},
};

// Both functions hold the bare pointer to the list, so the list has to outlive the job that uses
// them.
Listesluk sluk(QListWidget *liste)
{
    return {[liste](const QString &linje) { liste->addItem(linje); }, [liste] { return liste->count(); }};
}

}  // namespace

frm_Vedlikehold::frm_Vedlikehold(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Vedlikehold"));
    setWindowTitle(QStringLiteral("Vedlikehold"));

    Frame1 = new QGroupBox(QStringLiteral("Vedlikeholdsrutiner"), this);
    Frame2 = new QGroupBox(QStringLiteral("Frame2"), this);
    List2 = new QListWidget(Frame2);
    List1 = new QListWidget(Frame2);
    Navngi({{Frame1, "Frame1"}, {Frame2, "Frame2"}, {List1, "List1"}, {List2, "List2"}});

    // Sized so that the index is the button number, 1 to 42; index 0 is unused.
    Command.resize(43);
    for (const Knapp &k : kKnapper) {
        auto *b = new QPushButton(QString::fromUtf8(k.tekst), this);
        b->setObjectName(QStringLiteral("Command%1").arg(k.nr));
        // In a dialog, Enter presses an auto-default button, and these jobs start without a
        // question.
        b->setAutoDefault(false);
        if (*k.tips)
            b->setToolTip(QString::fromUtf8(k.tips));
        // Every button starts disabled and is enabled further down, so a caption without a job
        // cannot be pressed.
        b->setEnabled(false);
        Command[k.nr] = b;
    }

    // Twenty jobs in two columns in the frame, the rest on the right, the two commands below.
    auto *rutiner = new QGridLayout(Frame1);
    int plass = 0;
    auto *hoyre = new QVBoxLayout;
    for (int nr = 1; nr <= 42; ++nr) {
        // Exit and print are left out of both columns; they get the row at the bottom.
        if (nr == 10 || nr == 31)
            continue;
        if (plass < 20) {
            // Fills row by row: place 0 is row 0 left, place 1 is row 0 right, place 19 is row 9
            // right. With button 10 left out, the frame takes 1 to 21 and the right-hand column
            // starts at 22.
            rutiner->addWidget(Command[nr], plass / 2, plass % 2);
            ++plass;
        } else {
            hoyre->addWidget(Command[nr]);
        }
    }
    hoyre->addStretch();
    auto *lister = new QHBoxLayout(Frame2);
    lister->addWidget(List2);
    lister->addWidget(List1);

    auto *venstre = new QVBoxLayout;
    venstre->addWidget(Frame1);
    venstre->addWidget(Frame2, 1);
    auto *midt = new QHBoxLayout;
    midt->addLayout(venstre, 3);
    midt->addLayout(hoyre, 1);
    auto *top = new QVBoxLayout(this);
    top->addLayout(midt);
    top->addLayout(Knapperad({Command[31], Command[10]}));

    for (int nr : {2, 10, 31})
        Command[nr]->setEnabled(true);
    Koble(Command[10], &QPushButton::clicked, [this] {
        // Needed because a running job processes events to update its caption, so this click can
        // arrive in the middle of it.
        if (!m_jobb)
            Command10_Click();
    });
    Koble(Command[31], &QPushButton::clicked, [this] {
        if (!m_jobb)
            Command31_Click();
    });
    for (const Jobbknapp &j : kJobber) {
        Command[j.nr]->setEnabled(true);
        const Jobb jobb = j.jobb;
        // Number and function are captured by value, as the loop is long over when the button is
        // clicked.
        Koble(Command[j.nr], &QPushButton::clicked, [this, nr = j.nr, jobb] { kjor(nr, jobb); });
    }
    // "Harddiskplass" measures the file system of the program folder.
    Command[12]->setEnabled(true);
    // Harddiskplass also takes a folder, so it does not fit the job table and is wrapped here.
    Koble(Command[12], &QPushButton::clicked,
          [this] { kjor(12, [](const Vedlikeholdshjelp &h) { return Harddiskplass(h, AppPath); }); });
    // The two file jobs gather their own paths and show their own outcome; the guard holds while
    // they run, and their lines go to the lists as the core jobs' do.
    const auto linje = [](QListWidget *l) { return [l](const QString &t) { l->addItem(t); }; };
    const auto tekst = [this](int nr) {
        return [b = Command[nr]](const QString &t) {
            b->setText(t);
            // Lets the new caption be painted while the job still occupies the thread.
            ui::DoEvents();
        };
    };
    const auto filjobb = [this](int nr, const std::function<void()> &jobb) {
        Command[nr]->setEnabled(true);
        Koble(Command[nr], &QPushButton::clicked, [this, jobb] {
            if (m_jobb)
                return;
            m_jobb = true;
            // Releases the guard however the job ends, also by an exception; otherwise the window
            // could neither start another job nor be closed.
            const auto ferdig = qScopeGuard([this] { m_jobb = false; });
            jobb();
        });
    };
    filjobb(32, [this, linje, tekst] {
        // The last argument lets this job empty List2; the lists otherwise keep their lines from
        // one job to the next.
        KjorOversettelsesbygger(this, linje(List1), linje(List2), tekst(32), [this] { List2->clear(); });
    });
    filjobb(33, [this, linje, tekst] { KjorTBEReparasjon(this, linje(List1), linje(List2), tekst(33)); });
}

// Ignores the click when another job is running. The caption of the button doubles as the running
// count and keeps the last number after the job is done.
void frm_Vedlikehold::kjor(int nr, const std::function<Utfall(const Vedlikeholdshjelp &)> &jobb)
{
    if (m_jobb)
        return;
    // Sets the flag on construction and clears it on destruction, so it is also cleared if the job
    // throws.
    struct Vakt {
        bool &jobb;
        explicit Vakt(bool &j) : jobb(j) { jobb = true; }
        ~Vakt() { jobb = false; }
    };
    Utfall u;
    {
        const Vakt vakt(m_jobb);
        const ui::Hourglass timeglass;
        QPushButton *knapp = Command[nr];
        Vedlikeholdshjelp h;
        h.spor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };
        // Processing events here is what lets clicks and close requests in during a job, and so
        // the reason for the m_jobb tests.
        h.teller = [knapp](qint64 n) {
            knapp->setText(QString::number(n));
            ui::DoEvents();
        };
        h.list1 = sluk(List1);
        h.list2 = sluk(List2);
        h.pip = [] { QApplication::beep(); };
        // Keeps a cancelled box apart from an empty answer: the first gives no value, the second
        // an empty text.
        h.inndata = [](const QString &tekst, const QString &forslag) -> std::optional<QString> {
            bool avbrutt = false;
            const QString svar = msg::InputBox(tekst, QString(), forslag, false, &avbrutt);
            if (avbrutt)
                return std::nullopt;
            return svar;
        };
        // The unknown code becomes the title of the ringer finder, so the user sees which code is
        // to be replaced.
        h.velgRingmerker = [](const QString &kode) {
            FinnRingmerkerValg valg;
            valg.tittel = kode;
            return VelgRingmerker(valg);
        };
        u = jobb(h);
    }
    VisUtfall(u);
}

void frm_Vedlikehold::SkrivTilFil(const QString &Fil, const QString &Streng)
{
    // The tj:: is required: without it the name would mean this method, which would then call
    // itself.
    VisUtfall(tj::SkrivTilFil(Fil, Streng));
}

// close() passes through closeEvent below, which has the final say.
void frm_Vedlikehold::Command10_Click() { close(); }

void frm_Vedlikehold::Command31_Click()
{
    // Prints List2 only; the lines in List1 are not included.
    VisUtfall(SkrivListeTilSkriver(QStringLiteral("Rapporterte feilmeldinger ved innlegging av merkedata"),
                                   Oppforinger(List2)));
}

// Esc closes a dialog through reject() and not through closeEvent, so the running job has to be
// tested in both.
void frm_Vedlikehold::reject()
{
    if (!m_jobb)
        Skjema::reject();
}

void frm_Vedlikehold::closeEvent(QCloseEvent *e)
{
    // A running job still holds pointers to this window's lists and button, so the window must
    // stay until it has finished.
    if (m_jobb) {
        e->ignore();
        return;
    }
    Skjema::closeEvent(e);
}

}  // namespace tj
