#pragma once
// One ringing of the national ring table, shown so that the look-up may take it over as the
// start of a new control or recovery. Its texts stay Norwegian in every language; the values
// come translated from the look-up.
#include "common/ui/Vindu.h"
#include "rings/Ringoppslag.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tj {

class frm_Merking_Norge : public Skjema {
    Q_OBJECT
public:
    explicit frm_Merking_Norge(const MerkingNorge &merking, QWidget *parent = nullptr);

    QGroupBox *frm_Merkedata_Norgestabellen;  // "Merkedata"
    QFrame *Line1;                            // between the names and the values
    // The names, and the values beside them.
    QLabel *Label1, *Label2, *Label21, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label23, *Label24,
        *Label9, *Label10;
    QLabel *Label11;        // "Institusjon + ringnummer"
    QLabel *Label12;        // "Art"
    QLabel *Label22;        // "Dato"
    QLabel *Label13;        // "Kjønn"
    QLabel *Label14;        // "Alder"
    QLabel *Label15;        // "Status"
    QLabel *Label16;        // "Kommune"
    QLabel *Label17;        // "Fylke/område"
    QLabel *Label18;        // "Land"
    QLabel *Label25;        // "Vingelengde (mm)"
    QLabel *Label26;        // "Vekt (g)"
    QLabel *Label19;        // "Ringmerker"
    QLabel *Label20;        // "Gruppe"
    QPushButton *Command2;  // "&Registrer som kontroll/gjenfunn"
    QPushButton *Command1;  // "&Avslutt"
    QGroupBox *Frame1;      // "Biometriske data"
    QLabel *Label27;        // the note on publishing biometric data

    // Whether the ringing was taken over ("&Registrer som kontroll/gjenfunn").
    bool Registrert() const { return m_registrert; }

    void Command1_Click();
    void Command2_Click();
    // The close box and Esc leave like "&Avslutt".
    void reject() override;

protected:
    void Form_Load() override;
    // The window has no loading of its own in the design, so nothing translates it.
    void OversettVindu() override {}

private:
    MerkingNorge m_merking;
    bool m_registrert = false;
};

}  // namespace tj
