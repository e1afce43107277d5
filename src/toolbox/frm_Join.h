#pragma once
// "Datautvalg for eksport til TBE-fil og GIS-format": which part of the selection is the primary table of an export:
// the ringings, the ringings linked with their encounters, or the encounters. Each choice shows the rows it covers; one
// that covers none cannot be taken. Nothing in the program opens it yet.
#include "common/Utvalg.h"
#include "common/ui/Vindu.h"

#include <QList>
#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_Join : public Skjema {
    Q_OBJECT
public:
    frm_Join(Utvalgsref merkinger, Utvalgsref gjenfunn, QWidget *parent = nullptr);

    QGroupBox *Frame1;              // "Primærtabell for datautvalg"
    QList<QPushButton *> Command1;  // "Merkedata", "Koblet", "Kontroll- og gjenfunnsdata"
    QPushButton *Command5;          // "&OK"
    QPushButton *Command4;          // "&Avbryt"

    // 0 the ringings, 1 linked, 2 the encounters; kept while the window lives.
    std::optional<int> Valgt() const { return m_valg; }

public slots:
    void Command1_Click(int index);
    void Command5_Click();
    void Command4_Click();

protected:
    void Form_Load() override;

private:
    Utvalgsref m_merkinger, m_gjenfunn;
    std::optional<int> m_valg;
};

}  // namespace tj
