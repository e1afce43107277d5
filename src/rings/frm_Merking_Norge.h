#pragma once
// One ringing of the national ring table, shown so that the look-up may take it over as the
// start of a new control or recovery.
#include "common/ui/Vindu.h"
#include "rings/Ringoppslag.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace tj {

class frm_Merking_Norge : public Skjema {
    Q_OBJECT
public:
    explicit frm_Merking_Norge(const MerkingNorge &merking, QWidget *parent = nullptr);

    // The values beside their names.
    QLabel *Label11;        // "Institusjon + ringnummer"
    QLabel *Label12;        // "Art"
    QLabel *Label22;        // "Dato"
    QLabel *Label13;        // "Kjønn"
    QLabel *Label14;        // "Alder"
    QLabel *Label15;        // "Status"
    QLabel *Label16;        // "Kommune"
    QLabel *Label17;        // "Fylke/område"
    QLabel *Label18;        // "Land"
    QLabel *Label19;        // "Ringmerker"
    QLabel *Label20;        // "Gruppe"
    QGroupBox *Frame1;      // "Biometriske data"
    QLabel *Label25;        // "Vingelengde (mm)"
    QLabel *Label26;        // "Vekt (g)"
    QPushButton *Command1;  // "&Registrer som kontroll/gjenfunn"
    QPushButton *Command2;  // "&Avslutt"

    // Whether the ringing was taken over ("&Registrer som kontroll/gjenfunn").
    bool Registrert() const { return m_registrert; }

    void Command1_Click();
    void Command2_Click();
    // The close box and Esc leave like "&Avslutt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    MerkingNorge m_merking;
    bool m_registrert = false;
};

}  // namespace tj
