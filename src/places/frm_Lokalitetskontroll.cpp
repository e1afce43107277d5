/*
 * Offers the upkeep tasks for the locality register, one button for each. Changing and removing
 * both start in velgRegistrert, which lets the user pick from the locality list and then reads the
 * row afresh by its key, so they work on the register's present content and not on the list's
 * copy. Registering goes straight to NyLokalitet, and the table update hands the work to
 * OppdaterFraRegistreringer and reports its counts.
 */
#include "places/frm_Lokalitetskontroll.h"

#include "common/Oversett.h"
#include "common/ui/Kontrollbygger.h"
#include "places/Lokalitet.h"
#include "places/frm_Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Lokalitetskontroll::frm_Lokalitetskontroll()
{
    setObjectName(QStringLiteral("frm_Lokalitetskontroll"));
    setWindowTitle(QStringLiteral("Lokaliteter"));
    Frame1 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    auto *l1 = new QVBoxLayout(Frame1);
    const ui::Kontrollbygger b(this);
    Command1 = b.knapp({"Command1", "&Registrer ny lokalitet"}, Frame1, l1);
    Command2 = b.knapp({"Command2", "&Editer lokalitet"}, Frame1, l1);
    Command3 = b.knapp({"Command3", "Stryk lokalitet"}, Frame1, l1);
    Command5 = b.knapp({"Command5", "Oppdater tabell",
                        "Oppdaterer lokalitetsfila med utgangspunkt i merkinger, kontroller og gjenfunn"},
                       Frame1, l1);
    Command4 = b.knapp({"Command4", "&Avslutt"}, Frame1, l1);
    // Just the frame is named here; the buttons gave their names to the builder above.
    Navngi({{Frame1, "Frame1"}});
    (new QVBoxLayout(this))->addWidget(Frame1);
    Koble(Command1, &QPushButton::clicked, &frm_Lokalitetskontroll::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Lokalitetskontroll::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Lokalitetskontroll::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Lokalitetskontroll::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Lokalitetskontroll::Command5_Click);
}

// The hourglass over this window only: the editor is in use meanwhile.
void frm_Lokalitetskontroll::Command1_Click()
{
    setCursor(Qt::WaitCursor);
    // The returned line is not needed, as nothing is picked here.
    NyLokalitet();
    unsetCursor();
}

std::optional<Lokalitet> frm_Lokalitetskontroll::velgRegistrert()
{
    // The button for a new locality is hidden because a new one has no key, and the lookup below
    // needs valgt->id.
    const std::optional<Lokalitet> valgt =
        VisVelger<frm_Lokaliteter>([](frm_Lokaliteter &f) { f.Bruk({.nyLokalitet = false}); });
    // Cancelling gives nothing without a message, whereas a missing row is reported below. The
    // callers treat both alike and simply stop.
    if (!valgt)
        return std::nullopt;
    // The row is found by its key, so twins and names of the same length cannot be mixed up.
    std::optional<Lokalitet> rad = LesLokalitet(valgt->id);
    if (!rad)
        msg::MsgBox(T(QStringLiteral("Det har oppstått en feil med denne lokaliteten. Feilen kan skyldes at "
                                     "lokaliteten er importert fra den forrige VADE-versjonen og inneholder æ, ø eller "
                                     "å. Meld fra om denne feilen for å få hjelp.")),
                    msg::vbInformation);
    return rad;
}

void frm_Lokalitetskontroll::Command2_Click()
{
    if (const std::optional<Lokalitet> rad = velgRegistrert())
        RedigerLokalitet(*rad);
}

void frm_Lokalitetskontroll::Command3_Click()
{
    // The row, and not the list's copy, supplies both the name in the question and the key for the
    // removal, so what the user confirms is what goes.
    const std::optional<Lokalitet> rad = velgRegistrert();
    if (!rad)
        return;
    // Anything but a clear yes leaves the register as it was. The name is trimmed so that padding
    // does not open a gap in the sentence.
    if (msg::MsgBox(T(QStringLiteral("Vil du fjerne lokaliteten")) + QLatin1Char(' ') + rad->navn.trimmed() +
                        QLatin1Char(' ') + T(QStringLiteral("fra lista?")),
                    msg::vbYesNo) != msg::vbYes)
        return;
    // Removal goes by key, so another locality with the same name stays.
    StrykLokalitet(rad->id);
    msg::MsgBox(T(QStringLiteral("Den valgte lokaliteten er fjernet fra lokalitetstabellen.")), msg::vbInformation);
}

void frm_Lokalitetskontroll::Command5_Click()
{
    if (msg::MsgBox(T(QStringLiteral("Vil du starte oppdateringa av lokalitetstabellen med data fra alle registrerte "
                                     "merkinger, kontroller og gjenfunn?")),
                    msg::vbYesNo) != msg::vbYes)
        return;
    Tabelloppdatering r;
    {
        // The inner block ends the hourglass before a message box opens; r is declared outside it
        // to outlive the block.
        ui::Hourglass h;
        r = OppdaterFraRegistreringer();
    }
    // Zero records read is a different answer from zero added: with 12 records and none new, the
    // text below says that 0 localities were imported.
    if (r.poster == 0) {
        msg::MsgBox(T(QStringLiteral("Ingen lokaliteter funnet.")), msg::vbInformation);
        return;
    }
    QString tekst = T(QStringLiteral("Det ble importert")) + QLatin1Char(' ') + QString::number(r.lagtTil) +
                    QLatin1Char(' ') + T(QStringLiteral("nye lokaliteter inn i tabellen."));
    // The second line appears only when places were left out. With lagtTil 3 and utelatt 2, the
    // message reports 3 new localities and then ends in 2.
    if (r.utelatt > 0)
        tekst += QLatin1Char('\n') +
                 T(QStringLiteral("Steder med tomt eller for langt navn, eller med feil lengde på posisjon, "
                                  "nøyaktighet eller stedkode, ble utelatt:")) +
                 QLatin1Char(' ') + QString::number(r.utelatt);
    msg::MsgBox(tekst, msg::vbInformation);
}

void frm_Lokalitetskontroll::Command4_Click() { close(); }

}  // namespace tj
