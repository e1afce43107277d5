#pragma once
// The ring look-up: the stored encounters of a ring (also through a ring that replaced it, the
// archive and the national ring table), from which the user picks one or starts a new control
// or recovery. Asked through VelgRingnummer.
#include "common/Ringnummer.h"
#include "common/ui/Vindu.h"
#include "platform/db/Recordset.h"

#include <QVector>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

// The look-up's choice: a stored record, or a ring for a new control or recovery.
struct Ringnummervalg {
    std::optional<qint64> postId;  // the record picked
    Ring ring;                     // the ring of a new control or recovery; empty with a record
    QString artskode;              // the species of a ringing taken from the national table
};

// What the look-up hands back once it has closed.
struct Ringoppslagsresultat {
    std::optional<Ringnummervalg> valg;      // nothing without a choice
    QString valgtVerdi;                      // "" without a choice, "[ID]" of a record, or "ZAN AB1234"
    std::optional<int16_t> nyKontroll;       // -1 a new control, 0 a new recovery
    QString funnetArtskode;                  // the species of a ringing taken from the national table
    std::optional<QString> soketabell;       // "Arkiv" or "RingingData" after an archive search
    std::optional<db::Recordset> merkedata;  // the rows of the last search among the records
};

class frm_Hent_Ringnummer : public Skjema {
    Q_OBJECT
public:
    frm_Hent_Ringnummer();

    QGroupBox *Frame1;                 // "Oppgi ring  (Institusjon og/eller ringnummer)"
    QPushButton *Command5;             // "Søk institusjon"
    QPushButton *Command10;            // "ZAB"/"ZAN": switches between the two national schemes
    QComboBox *Combo1;                 // the institutions
    QLabel *Label2;                    // "+"
    QLineEdit *Text2;                  // the ring as typed
    QPushButton *Command7;             // "Eksakt"
    QPushButton *Command4;             // "Frisøk"
    QGroupBox *Frame2;                 // "Velg forekomst ..."
    QVector<ui::ClickLabel *> Label1;  // the occurrence lines 0-19
    QPushButton *Command6;             // "Søk arkiv"
    QPushButton *Command8;             // "&Sjekk om fuglen har byttet ring"
    QPushButton *Command3;             // "S&øk i Norgestabellen"
    QPushButton *Command9;             // "N&ytt gjenfunn"
    QPushButton *Command2;             // "&Ny kontroll"
    QPushButton *Command1;             // "&Avslutt"

    const Ringoppslagsresultat &Resultat() const { return m_resultat; }

    // Empties the occurrence lines.
    void NullstillSkjema();
    // Fills the occurrence lines from a result; an empty one leaves them as they are.
    void VisForekomster(db::Recordset &rs);

    void Text2_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Label1_Click(int i);
    // The close box and Esc leave like "&Avslutt".
    void reject() override;

protected:
    void Form_Load() override;
    // The window sees every key first: Ctrl + a line's letter, and Enter.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The first three characters of the chosen institution entry.
    QString Institusjon() const;
    // The scheme a new ring or a national-table key needs; nothing when its choice was cancelled.
    std::optional<QString> EnOrdning();
    void Enter(bool iRingfeltet);
    void NyRing(int16_t kontroll);
    // Shows the records that name the ring as their new ring, with the notice; false for none.
    bool VisByttetRing(db::Recordset &byttet);
    void Lukk(std::optional<Ringnummervalg> valg);

    bool m_myeData = false;
    Ringoppslagsresultat m_resultat;
};

// Shows the ring look-up and returns its choice, nothing without one. Sets ValgtVerdi ("" without
// a choice, "[ID]" for a record, or the ring text for a new control or recovery), FunnetArtskode, NyKontroll after a
// new ring, ValgtPostID -1 without a choice, Søketabell after an archive search and rsMerkedata after a search among
// the records.
std::optional<Ringnummervalg> VelgRingnummer();

}  // namespace tj
