#pragma once
// "Dubletter": the groups of records entered twice, among the ringings or among the controls and
// recoveries; a double click shows a group's records, where extras can be removed. Both windows
// stay Norwegian in every language; their messages are translated.
#include "centre/Dubletter.h"
#include "common/ui/Vindu.h"

#include <QList>

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_Dupletter : public Skjema {
    Q_OBJECT
public:
    explicit frm_Dupletter(QWidget *parent = nullptr);

    QRadioButton *Option1;  // "Merkinger"
    QRadioButton *Option2;  // "Kontroller/gjenfunn"
    QGroupBox *Frame1;
    QListWidget *List1;  // the group lines; each item keeps its group's values
    QPushButton *Command1;

    void Option1_Click();
    void Option2_Click();
    void List1_DblClick();
    void Command1_Click();

    // Searches the kind chosen; `tell` shows the count found.
    void FinnDubletter(bool tell = true);

protected:
    void Form_Load() override;
    void OversettVindu() override {}

private:
    Dublettart art() const;
    QList<Dublettgruppe> m_grupper;
};

class frm_DublettListe : public Skjema {
    Q_OBJECT
public:
    frm_DublettListe(const Dublettgruppe &gruppe, Dublettart art, QWidget *parent = nullptr);

    QListWidget *List1;     // a click marks or unmarks a record
    QPushButton *Command2;  // "Fjern merkede poster"
    QPushButton *Command1;  // "Avslutt"

    void Command2_Click();
    void Command1_Click();

    // True once marked records were removed: the opener builds its list again.
    bool Fjernet() const { return m_fjernet; }

protected:
    void Form_Load() override;
    void OversettVindu() override {}

private:
    Dublettgruppe m_gruppe;
    Dublettart m_art;
    bool m_fjernet = false;
};

}  // namespace tj
