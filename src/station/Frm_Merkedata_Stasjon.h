#pragma once
// The bird station's entry form: one bird after another at the active station locality and one
// of its open catch places. Its state (mode, rings, the record's key, species, ringers, locks, the
// clock's box) lives in the form model of both entry forms in its station kind
// (station/Stasjonsskjema over entry/Skjemamodell), from which the colours and the buttons each
// mode leaves enabled are painted; the station core gives its refusals.
#include "common/ui/Vindu.h"
#include "entry/Registrering.h"
#include "entry/ui/Datotidfelt.h"
#include "entry/ui/Laaspanel.h"
#include "entry/ui/Tastetabell.h"
#include "platform/db/Recordset.h"
#include "station/Stasjonsnekt.h"
#include "station/Stasjonsregistrering.h"
#include "station/Stasjonsskjema.h"

#include <QHash>
#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tj {

namespace ui {
class ClickLabel;
class Kontrollbygger;
}  // namespace ui

class Frm_Merkedata_Stasjon : public Skjema {
    Q_OBJECT
public:
    // `lokalitet`: the active locality line, shown on Command24.
    explicit Frm_Merkedata_Stasjon(const QString &lokalitet = {}, QWidget *parent = nullptr);

    QPushButton *Command7;   // "Hent 'art"
    QPushButton *Command6;   // "'Nymerking"
    QPushButton *Command10;  // "'Kontroll"
    QPushButton *Command1, *Command5, *Command2, *Command38, *Command23;
    QVector<QPushButton *> Command29;  // parked birds
    QComboBox *Combo15, *Combo16, *Combo1, *Combo5, *Combo4, *Combo6, *Combo7, *Combo8, *Combo2, *Combo3;
    QLabel *Label12, *Label13, *Label2, *Label26, *Label25, *Label27, *Label28, *Label29, *Label32, *Label31, *Label19,
        *Label36, *Label7, *Label3, *Label9, *Label5;
    QLineEdit *Text1, *Text2, *Text6;
    QPushButton *Command11, *Command12, *Command39, *Command40;  // date and time steppers
    QPushButton *Command14, *Command15, *Command16;              // "Hunn", "Hann", "Ukjent"
    QPushButton *Command44, *Command46, *Command47, *Command48, *Command49, *Command50, *Command51;  // ages
    QVector<QPushButton *> Command42;                                                                // ringer buttons
    QGroupBox *Frame7;
    QVector<ui::ClickLabel *> Label10;  // favourites
    QListWidget *List1, *List2;
    QVector<QLabel *> Label4;
    QVector<QLineEdit *> Text3;
    QPushButton *Command24;  // the active locality
    QRadioButton *Ny_post, *Kontroll, *Editering;
    QGroupBox *Frame9;
    QVector<QPushButton *> Laasknapper;  // Command18 … Command13, "&A" to "&L"
    QPushButton *Command33;              // "Vis l&åsbokser"
    QCheckBox *Check2;                   // "Automatisk dato/tid"
    QTimer *Timer1;
    QPushButton *Command34, *Command37, *Command8, *Command4, *Command17, *Command28, *Command41, *Command3;
    QVector<QPushButton *> Command36;

    const Stasjonsmodell &modell() const { return m_modell; }

    void Reset_form();
    void ÅpneForEditering();
    void Timer1_Timer();
    void Check2_Click();
    void Command3_Click();
    void Command7_Click();
    void Label10_Click(int i);
    void Command42_Click(int i);
    void Command42_HoyreKlikk(int i);
    void Laas_Click(QChar bokstav);
    void Command33_Click();
    void Command24_Click();
    void Command8_Click();
    void Combo1_Click();
    void Combo6_Click();
    void Combo7_Click();
    void Command6_Click();
    void Command10_Click();
    // "Lagre data"; true when the record was written.
    bool Command1_Click();
    void Command5_Click();
    void Command34_Click();
    void Command37_Click();
    // A biometric value the backup line cannot hold keeps the focus.
    void Text3_LostFocus(int i);
    void FyllKoderFraPost(const db::Recordset &rad);
    // The recent-birds list: refilled when it gets the focus; a choice loads its row for editing.
    void Combo3_GotFocus();
    void Combo3_Click();
    void Combo3_LostFocus();
    void VisSisteFugler();
    // The row in m_poster into the fields, the mode buttons and the ringer.
    void HentPostTilSkjema();
    // "Like merkinger" during a new ringing; "Fjern" while a recent bird is edited.
    void Command2_Click();
    void Command38_Click();  // "Parker"
    void Command29_Click(int i);

    // The open record as the core takes it, and what its validator needs beyond it.
    Registrering Felter() const;
    Stasjonsgrunnlag Grunnlag() const;

    void LagreLåsboksPreferanser();
    void SettLåsboksPreferanser();
    void SettFargerPåStasjon();
    void SettFargerAvStasjon();
    void SettFokusFørsteFelt();
    void NullstillKoderMistetRing(const QString &oppforing);
    void VisArtslinker();
    void OppdaterSistBrukteArter();

    // The keyboard, the date and time fields, the labels and the comment.
    void Text1_GotFocus();
    void Text1_Change();
    void Text1_LostFocus();
    void Text2_GotFocus();
    void Text2_Pluss();
    Datotidfelt datotid();
    void Text2_LostFocus();
    void Text6_LostFocus();
    void Command11_Click();
    void Command12_Click();
    void Command39_Click();
    void Command40_Click();
    // Shift and a letter: the favourite of that letter and its new ringing.
    void TaFavoritt(int i);
    // The side buttons and the other series or colour code.
    void Command36_Click(int i);
    void Command41_Click();
    void Command28_Click();
    void Command17_Click();
    void Command4_Click();
    void Command23_Click();

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The controls from their tables, their places and their handlers.
    QWidget *byggPost(const ui::Kontrollbygger &b);  // the record's commands and fields; the ring's label
    void byggSide(const ui::Kontrollbygger &b);
    void leggUt(QWidget *ringetikett);
    void kobleTil();
    void byggLaaser();
    // A refusal of the core: its notice (or the error list), and the rest it sends the form to.
    void visNekt(const Stasjonsnekt &nekt);
    QList<QComboBox *> kodelister() const;
    void malKnapper();
    void malFangstplasser();
    void fyllFangstplasser(const QStringList &l);
    void visRingmerkere();
    void skrivFavorittfil();
    void settArt(const QString &art);
    void utenArt();  // no species known: the button's own caption
    void velgListe(QComboBox *c, int i);
    void settKode(QComboBox *c, const QString &kode);
    void visBackup();
    void laasFelt(QChar bokstav, bool las);
    bool forlat();
    void byggTaster();
    bool hjelpefilter(QObject *o, QEvent *e);
    bool tast(QObject *o, const QKeyEvent *e);
    // The save of "Lagre data" and of a batch, and what follows a row written.
    bool lagre(const Registrering &r, Stasjonslagring l);
    void lesRingensPoster(const Ring &ring);  // a control's ring: its rows and the green count
    void visParkerte();                       // the parked-bird buttons from Parkerte
    void fjernPost();
    void settArtFraKode(const QString &art);         // the species entry of a stored code
    void visLagretFargekode(const QString &farger);  // a stored colour code on "Annen ringserie"

    QGroupBox *Frame1, *Frame3, *Frame4, *Frame5, *Frame8;
    Stasjonsmodell m_modell;
    Laaspanel m_laaspanel;
    QString m_lokalitet;
    bool m_apneFangst = false;
    bool m_forlatt = false;
    bool m_lagrerAvslutt = false;
    db::Recordset m_poster;  // the rows of the ring in the form

    // The keyboard's own state.
    Tastetabell m_taster;                       // Ctrl and a letter while a record is entered
    QHash<QObject *, QWidget *> m_etikettfelt;  // a field label and the field it leads to
    bool m_listelaas = false;                   // Ctrl held: the code lists keep their entries
    bool m_prover = false;                      // a date or time field is being set by its own test
    const QEvent *m_sisteTast = nullptr;        // the key press handled last, so it is handled once
    int m_sisteTastekode = 0;

public:
    QString prev_date, prev_time;
    QStringList Parkerte;
    bool Parkert = false;
};

}  // namespace tj
