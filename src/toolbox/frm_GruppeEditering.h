#pragma once
// "UtvalgsEditering": one field of every record of the toolbox's selection gets a new value, the
// rings are renumbered through it, or the selection is deleted. The jobs are in
// toolbox/Gruppeendring; the opener reads Fjernet() to reset its result buttons.
#include "common/Utvalg.h"
#include "common/ui/Vindu.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_GruppeEditering : public Skjema {
    Q_OBJECT
public:
    explicit frm_GruppeEditering(Utvalgsref utvalg = {}, QWidget *parent = nullptr);

    // The selection was deleted: the opener's result buttons go back to none found.
    bool Fjernet() const { return m_fjernet; }

    QGroupBox *Frame1;  // the empty strip
    QGroupBox *Frame2;  // "Parametere"
    QListWidget *List1;
    QGroupBox *Frame3;  // "Verdier"
    QListWidget *List2;
    QGroupBox *Frame4;  // "Erstatningsverdi"
    QLineEdit *Text1;
    QPushButton *Command3;  // "&Fjern alle utvalgte"
    QPushButton *Command2;  // "&Lagre endring"
    QPushButton *Command1;  // "&Avslutt"

public slots:
    void List1_Click();
    void List1_DblClick();
    void List2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;

private:
    QString norsk() const;  // the key of the chosen parameter
    void settVerdi(const QString &tekst, const QString &verdi);
    void ingenVerdi(const QString &tekst);

    Utvalgsref m_utvalg;
    QString m_verdi;  // the value the save writes
    bool m_fjernet = false;
};

}  // namespace tj
