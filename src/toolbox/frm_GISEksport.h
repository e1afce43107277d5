#pragma once
// "GIS-eksport": which part of the selection the GIS button writes: the ringings alone (GIS
// text), ringings with their encounters (the dBase table) or the encounters alone (GIS text).
// The choice is the window's own; its colours are painted from it.
#include "common/ui/Vindu.h"

#include <QList>
#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_GISEksport : public Skjema {
    Q_OBJECT
public:
    enum Valg { KunMerkedata = 0, MerkingOgGjenfunn = 1, KunGjenfunn = 2 };

    // Whether the ringing part and the encounter part hold rows.
    frm_GISEksport(bool merkinger, bool gjenfunn, QWidget *parent = nullptr);

    QGroupBox *Frame1;              // "Velg eksportdata til GIS-fil"
    QList<QPushButton *> Command1;  // "Kun merkedata", "Merking + gjenfunn", "Kun gjenfunnsdata"
    QPushButton *Command3;          // "&OK"
    QPushButton *Command2;          // "&Avbryt"

    // The option chosen; kept while the window lives.
    std::optional<int> Valgt() const { return m_valg; }

public slots:
    void Command1_Click(int index);
    void Command3_Click();
    void Command2_Click();

private:
    std::optional<int> m_valg;
    bool m_merkinger, m_gjenfunn;
};

}  // namespace tj
