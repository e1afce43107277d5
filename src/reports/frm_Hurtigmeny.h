#pragma once
// "Oversikter og utskrifter for": the year quick menu (F2). The user steps the year and the day,
// ticks ringings and encounters and asks for the year's species tables, the overview by group and
// licence, the used ring series, a group's species table, the day's hour table, the year's records
// as a file, the annual report, the box totals and the year's TBE file. The window only steps,
// ticks, asks and shows; the selections and the jobs are core.
#include "common/ui/Vindu.h"
#include "reports/Hurtigmeny.h"

#include <QDate>
#include <QVariantList>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Hurtigmeny : public Skjema {
    Q_OBJECT
public:
    frm_Hurtigmeny();

    QGroupBox *Frame3;       // "Angi året"
    QPushButton *Command4;   // "-": the year back
    QPushButton *Command10;  // the year button: its caption is the year
    QPushButton *Command11;  // "+": the year forward
    QCheckBox *Check1;       // "Merkinger"
    QCheckBox *Check2;       // "Kontroller/gjenfunn"
    QGroupBox *Frame1;       // "Merkinger, kontroller og gjenfunn"
    QPushButton *Command8;   // "Art &og alder"
    QPushButton *Command9;   // "&Grupper og lisenser"
    QPushButton *Command12;  // "An&vendte ringserier"
    QPushButton *Command7;   // "Ar&t og år"
    QPushButton *Command1;   // "&Merkingsdata (til fil)"
    QPushButton *Command5;   // "Art og &måneder"
    QPushButton *Command2;   // "TB&E-format": disabled as designed
    QPushButton *Command6;   // "&Art og dag"
    QPushButton *Command15;  // "&Utskrift til Vingebrevet"
    QPushButton *Command14;  // "-": the day back
    QLineEdit *Text1;        // the date box; a double click gives the day's hour table
    QPushButton *Command13;  // "+": the day forward
    QPushButton *Command18;  // "Island totals"
    QListWidget *List1;      // hidden, as designed
    QPushButton *Command16;  // "Ta&b-Datafil"
    QPushButton *Command17;  // "&Årsrapport"
    QPushButton *Command3;   // "Av&slutt"

    // The year on the year button.
    int Aar() const;
    // What an opener sets before it shows the window: the caption with the year, today in the date box.
    void Apne();

    // The online test of the annual report and the year file; none: the machine's own.
    void settTilkoblingstest(std::function<bool()> f) { m_tilkoblet = std::move(f); }
    // Today for the annual report's year check; none: the clock's.
    void settIdag(const QDate &d) { m_idag = d; }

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
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Form_KeyPress(const QString &tegn);
    // The age table of the year's controls and recoveries; no button calls it yet.
    void AldersfordelingKontrollerForÅret();
    void Text1_DblClick();
    void Text1_LostFocus();

    // Copies the rows of a selection ("where " and its condition, its values bound) into a new
    // transfer database chosen by the user. Nothing in the window calls it.
    void GenererTBEDatabase(const QString &SQLStreng, const QVariantList &verdier);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void settAar(int aar);
    void visAaret();
    // The kinds ticked; with none the kinds message (of the file buttons or of the others) and false.
    bool slag(bool fil, Postslag &slag) const;
    bool finnesPoster(const Utvalg &u, const QString &melding, const QString &hva) const;
    void artsrapport(const std::function<void(const Utvalg &)> &vis);
    void skrivFil(bool tekstfil);
    bool tilkoblet() const;

    std::function<bool()> m_tilkoblet;
    QDate m_idag;
    const QEvent *m_sisteTast = nullptr;
};

// Opens the quick menu for the current year, modal over the window that asks.
void VisHurtigmeny();

}  // namespace tj
