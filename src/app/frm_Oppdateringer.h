#pragma once
// "Oppdateringer": the downloads from the centre's web server (reference data, the national
// ringing table) and the upkeep of the database files (backup, import, compaction).
#include "app/Oppdatering.h"
#include "common/ui/Vindu.h"

class QPushButton;

namespace tj {

class frm_Oppdateringer : public Skjema {
    Q_OBJECT
public:
    frm_Oppdateringer();

    QPushButton *Command1;  // reference data
    QPushButton *Command2;  // national ringing table
    QPushButton *Command3;  // backup
    QPushButton *Command4;  // "Importer databaser"
    QPushButton *Command5;  // compaction
    QPushButton *Command6;  // "&Avslutt"

    // The smallest national table taken in (tests give a small one).
    qint64 MinsteNorgestabell = app::MinsteNorgestabell;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
};

// Shows the saved information notice of the centre in the report window, its first line as the
// caption; without one, says so.
void VisInformasjonFraSentralen();

}  // namespace tj
