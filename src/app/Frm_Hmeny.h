#pragma once
// The main window: its loading is the program's start-up; closing it ends the program.
#include "common/Globals.h"
#include "common/ui/Vindu.h"
#include "platform/ui/ClickLabel.h"

#include <QHash>
#include <QVector>
#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class Frm_Hmeny : public Hovedskjema {
    Q_OBJECT
public:
    Frm_Hmeny();

    // Start-up, in the design's order; a failing step shows the standard message and the
    // window opens as far as it got (Startsteg tells how far). Run by Last().
    void Form_Load() override;
    // The last step start-up reached: 80 when all went well.
    int Startsteg() const { return m_startsteg; }
    // The databases could not be opened (the message is shown): the program is to end.
    bool TilkoblingFeilet() const { return m_tilkoblingFeilet; }
    // Recounts the record counters.
    void TellOpp();
    QString Caption() const { return windowTitle(); }

    QGroupBox *Frame1;               // profile
    QVector<QRadioButton *> Option;  // 1-4 profiles, 5 Norwegian, 6 English (index as numbered)
    QGroupBox *Frame2;               // language
    QGroupBox *Frame3;               // counters
    ui::ClickLabel *Label2;          // "Ubrukte ringer"
    ui::ClickLabel *Label3, *Label4, *Label5, *Label6;
    ui::ClickLabel *Label8;  // F2 quick menu
    ui::ClickLabel *Image1;  // logo
    QPushButton *Command1, *Command3, *Command5, *Command4, *Command9, *Command10, *Command11, *Command12, *Command14,
        *Command15, *Command17, *Command27, *Command36, *Command8;
    QListWidget *List1, *List2;
    // The developer buttons, never shown; Command25 is a pair (index 0 and 1).
    QPushButton *Command19, *Command23, *Command30, *Command31, *Command33, *Command35, *Command39, *Command42,
        *Command43, *Command46, *Command48, *Command50;
    QVector<QPushButton *> Command25;

    void Option_Click(int index);
    void Image1_Click();
    void Command1_Click();
    void Command3_Click();
    void Command9_Click();
    // "&Import/eksport av data".
    void Command4_Click();
    void Command5_Click();
    void Command8_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    // "&Oppdateringer": the update dialog.
    void Command15_Click();
    // "Informasjon fra sentralen": the saved notice again.
    void Command17_Click();
    // "Status og rapportering".
    void Command27_Click();
    // "Vedlikehold": the maintenance window, modally.
    void Command36_Click();
    void Command19_Click();
    void Command23_Click();
    void Command25_Click(int index);
    void Command30_Click();
    void Command31_Click();
    void Command33_Click();
    void Command35_Click();
    void Command39_Click();
    void Command42_Click();
    void Command43_Click();
    void Command46_Click();
    void Command48_Click();
    void Command50_Click();
    // "F2 - Hurtigmeny ...", and F2: the year quick menu.
    void Label8_Click();
    // The online test of the reporting (tests give their own).
    void settTilkoblingstest(std::function<bool()> f) { m_tilkoblet = std::move(f); }

protected:
    // Switches between the Norwegian captions and their translation, back and forth.
    void OversettVindu() override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void settCaption();
    void visProfil(Profil profil);

    QHash<QObject *, QString> m_norsk;  // Norwegian captions, to switch languages back and forth
    int m_startsteg = 0;
    bool m_startet = false;
    bool m_tilkoblingFeilet = false;
    bool m_avsluttet = false;
    bool m_opptatt = false;  // a report is being written and sent
    std::function<bool()> m_tilkoblet;
};

}  // namespace tj
