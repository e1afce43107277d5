#pragma once
// "Registrering av artsdokumentasjon": a link of the species chosen in the documentation window,
// new or changed. A new link leaves the dialog open, empty, for the next one.
#include "common/ui/Vindu.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_RegDokumentasjon : public Skjema {
    Q_OBJECT
public:
    // `artsoppforing`: the species entry chosen in the window; `endre`: the ID of the link to
    // change, 0 for a new one; `lagret` runs after each save (the window rebuilds its list).
    explicit frm_RegDokumentasjon(const QString &artsoppforing = {}, qint64 endre = 0,
                                  std::function<void()> lagret = {}, QWidget *parent = nullptr);

    QGroupBox *Frame1;  // the species entry
    QLabel *Label1;     // "Beskrivelse:"
    QLineEdit *Text1;
    QLabel *Label2;         // the picture file; only "Browse" fills it
    QPushButton *Command3;  // "Browse"
    QLabel *Image1;
    QPushButton *Command1;  // "&Lagre"
    QPushButton *Command2;  // "&Avslutt"
    QCheckBox *check1;      // "Ny post", hidden: the mode

    void Command3_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    void tomForhandsvisning();

    QString m_art;
    qint64 m_id;
    std::function<void()> m_lagret;
};

}  // namespace tj
