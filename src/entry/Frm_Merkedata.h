#pragma once
// The general entry form: a ringing, a control or a recovery, one RingingData row at a time. The
// row being entered lives in the controls until "Lagre data" hands it to the validator and the
// writer (entry/Registrering); the mode, the rings, the record's key and the locks live in the
// form's model (entry/Skjemamodell), from which the state colours are painted.
#include "common/ui/Vindu.h"
#include "entry/Registrering.h"
#include "entry/Skjemamodell.h"
#include "entry/ui/Datotidfelt.h"
#include "entry/ui/Laaspanel.h"
#include "entry/ui/Tastetabell.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tj {

class Fokusfelt;
namespace ui {
class ClickLabel;
class Kontrollbygger;
}  // namespace ui

class Frm_Merkedata : public Skjema {
    Q_OBJECT
public:
    Frm_Merkedata();

    // Mode buttons and the ring.
    QPushButton *Command6;                           // "'Nymerking"
    QPushButton *Command10;                          // "'Ringmerket fugl"
    QPushButton *Command13, *Command14;              // "+", "-" of the ring looked up
    QPushButton *Command52, *Command53, *Command54;  // "-", "+", "-->" of a new ringing
    QGroupBox *Frame9;                               // "Ny registrering for …"
    QPushButton *Command37, *Command64;              // "Kontroll", "Gjenfunn"
    QPushButton *Command38;                          // "Alle reg."

    // Record fields.
    QPushButton *Command7;  // species
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9, *Combo10, *Combo11,
        *Combo12, *Combo13, *Combo14, *Combo15, *Combo16, *Combo17, *Combo18, *Combo19;
    QGroupBox *Frame6;       // "Ungedata"
    Fokusfelt *Text1;        // date
    Fokusfelt *Text2;        // time
    QPushButton *Command8;   // locality
    QPushButton *Command4;   // "'Endre"
    QPushButton *Command9;   // biometrics
    QPushButton *Command59;  // "Fargekode"
    QPlainTextEdit *Text6;   // comment
    QLineEdit *Text5;        // hidden
    QCheckBox *Check2;       // "Husk kommentar"
    QCheckBox *UtenomRing;   // hidden
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label12, *Label13, *Label14, *Label15,
        *Label16, *Label17, *Label18, *Label19, *Label24, *Label25, *Label26, *Label27, *Label28, *Label29, *Label31,
        *Label32, *Label33, *Label34, *Label35, *Label36;
    QLabel *Label20, *Label21, *Label22;  // the locality's place, coordinates and accuracy

    // Field aids.
    QPushButton *Command41, *Command42, *Command43;  // "Hunn", "Hann", "Ukjent"
    QPushButton *Command44, *Command45, *Command46, *Command47, *Command48, *Command49, *Command50, *Command51;
    QPushButton *Command11, *Command12;  // date "+", "-"
    QPushButton *Command39, *Command40;  // hour "+", "-"

    // Record buttons.
    QPushButton *Command1;   // "Lagre data"
    QPushButton *Command2;   // "Like merkinger"
    QPushButton *Command5;   // "Avbryt"
    QPushButton *Command15;  // "R&ediger data"
    QPushButton *Command3;   // "A&vslutt registrering"

    // Lock boxes, templates, recent lists, help and side buttons.
    QVector<QPushButton *> Laaseknapper;  // Command16 … Command32, Command34 … Command36
    QPushButton *Command33, *Command62;
    QPushButton *Command58, *Command65, *Command57, *Command60, *Command56, *Command55, *Command66;
    QVector<QPushButton *> Command63;  // "?" 0-16
    ui::ClickLabel *Label8;
    QGroupBox *Frame7, *Frame8, *Frame5;
    QVector<ui::ClickLabel *> Label10, Label11;
    QListWidget *List1, *List2, *List3, *List4;
    QComboBox *Combo20;

    // Form variables.
    QString Biometristreng;
    QString prev_date, prev_time;
    bool Utenom = false;
    bool UtenomTarsus = false;

    void Reset_form();
    void SettFargerPå();
    void SettFargerAv();
    void ÅpneForEditering();
    bool ErKontrollEllerGjenfunn() const;
    void VisRegistrering();
    void SettMistetRing(const QString &art);

    // The two halves of one shape: the fields filled from a record value, and read back into one.
    void SettFelter(const Registrering &r);
    Registrering Felter() const;
    // The form's state: mode, rings, the record's key, the locks.
    const Skjemamodell &Modell() const { return m_modell; }
    // The stored rows of the ring on display, standing on the record shown.
    const db::Recordset &Poster() const { return m_poster; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command59_Click();
    void Command55_Click();
    void Command56_Click();
    // "F2 - Hurtigmeny ...", and F2: the year quick menu of a later folder.
    void Label8_Click();
    void Command57_Click();
    // "?": the EURING code manual at the page of the field row `i`.
    void Command63_Click(int i);
    void Text6_Change();
    void Text6_LostFocus();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command37_Click();
    void Command38_Click();
    void Command64_Click();
    void Command39_Click();
    void Command40_Click();
    void Command52_Click();
    void Command53_Click();
    void Command54_Click();
    void Command60_Click();
    void Command66_Click();
    void Combo20_Click();
    void Text1_GotFocus();
    void Text1_Change();
    void Text1_LostFocus();
    void Text1_DblClick();
    void Text2_GotFocus();
    void Text2_LostFocus();
    void Text2_DblClick();
    void Text2_Pluss();
    Datotidfelt datotid();

    // Lock boxes.
    void Laas_Click(int rad);
    void Command33_Click();
    void Command62_Click();
    void LagreLåsboksPreferanser();
    void SettLåsboksPreferanser();

    // Recent species and localities.
    void LeggTilSisteArt();
    void LeggTilSisteLokalitet();
    void Label10_Click(int k);
    void Label11_Click(int k);
    void Command4_Click();
    // "Ringmerker" and "Gruppe": the centre picks any ringer or group for the list.
    void Lisensetikett_Click(bool gruppe);

    // Templates.
    void Command58_Click();
    void Command65_Click();
    void BrukMal(const QString &linje);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override;
    void OversettVindu() override;

private:
    // Chooses entry `i` of a list, and runs its reaction also when the entry stays the same.
    void Velg(QComboBox *liste, int i);
    // Chooses the entry that carries the code (none when no entry does).
    void VelgKode(QComboBox *liste, const QString &kode);
    void Reaksjon(QComboBox *liste);
    void Combo1_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Combo9_Click();
    void Combo12_Click();
    // Opens or closes the entry fields with their labels, quick buttons and steppers, and the
    // save, cancel, locality, biometrics and colour-code buttons.
    void Feltene(bool apne);
    void VisLokalitetsdata(const QString &linje);
    void Kontrollmodus(QPushButton *knapp, const QString &metall, const QString &forhold, const QString &omstendighet);
    void StegRing(const QString &fortegn);
    void StegNyRing(const QString &fortegn);
    // The validator on the controls; shows the error list and gives false when it refuses.
    bool Sjekk();
    // Writes the record and shows a failure; once written the record and the ring's rows are the
    // form's, then EtterLagring. False when nothing was written.
    bool Lagre(const Registrering &r, const Lagring &l);
    // After a save: the date remembered, the comment cleared unless it is to be kept.
    void EtterLagring();
    void NullstillBiometriOgFargekode();
    // The recent records, newest first, each with its key.
    void FyllSistePoster();
    // "Fjern post" / "Fjern ring": the record shown goes; the ring's first remaining row is shown.
    void FjernPost();
    // Opens the ring's ringing for correction while it is not reported.
    void RettForrigeMerking(const Ring &ring);
    // The biometrics button as Biometristreng stands: stored or to be stored.
    void VisBiometriKnapp();
    // The mode buttons painted from the model's mode.
    void VisModus();
    // The colour of the chosen sex and age buttons: yellow while a record is entered, else green.
    ui::State valgtFarge() const;
    // The ring button shows the ring looked up (its prompt for an empty ring).
    void VisRingmerket(const Ring &ring);
    QString Ringmerketekst() const;
    // The steps of "A&vslutt registrering" before the form closes; false when it must stay open.
    bool Avslutt();
    // A record open for entry or change opens "'Endre", the templates and the recent localities.
    void AapneHjelpemidler();
    // Writes both recent lists to their files.
    void SkrivSistebrukte();
    // The recent lists shown again from List1 and List3.
    void VisSistebrukte();
    // The locality button takes a recent locality's entry when it has the register's shape.
    bool TaSisteLokalitet(int k, bool sikre);
    // The ring button goes back to its prompt once another species is chosen.
    void SlippVistRing();
    // The controls from their tables, their places and their handlers.
    void byggFelt(const ui::Kontrollbygger &b);
    void byggHjelpemidler(const ui::Kontrollbygger &b);
    void leggUt(const ui::Kontrollbygger &b);
    void kobleTil();
    // The lock boxes' rows and the Ctrl key table, once the controls are made.
    void ByggLaaserOgTaster();
    // The keys the form handles before the control with the focus; true when the key is used.
    bool Tast(QObject *o, const QKeyEvent *e);
    // The template values of the fields (positions 0-19) and the texts they show.
    QStringList Feltverdier() const;
    QStringList Feltvisning() const;

    Skjemamodell m_modell;
    db::Recordset m_poster;
    Laaspanel m_laaspanel;             // the lock boxes' rows
    Tastetabell m_taster;              // Ctrl and a letter to a field or a button while a record is entered
    QList<QComboBox *> m_lister;       // Combo1 … Combo19
    QList<QWidget *> m_feltetiketter;  // the field labels
    QList<QPushButton *> m_kjonnknapper, m_alderknapper;
    QDate m_sistLagret;  // the date of the last record saved
    bool m_lukker = false;
    bool m_prover = false;                // a field test is running
    bool m_byttRing = false;              // the ring button holds a replacement ring, changed in the stock on saving
    bool m_listelaas = false;             // a Ctrl key is down: the code lists keep their entry
    const QEvent *m_sisteTast = nullptr;  // the key press handled, until the next release
    int m_sisteTastekode = 0;
    QHash<QObject *, QWidget *> m_etikettfelt;  // a field label and the field it leads to
};

}  // namespace tj
