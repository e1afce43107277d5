#pragma once
// "Artsdokumentasjon": the species, the documentation of the chosen one with a preview of the
// selected entry; registers, changes and deletes links and opens the picture viewer. The station
// entry form opens it on its own species.
#include "common/ui/Vindu.h"
#include "places/Artsdokumentasjon.h"

#include <QImage>
#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

class frm_Dokumentasjon : public Skjema {
    Q_OBJECT
public:
    // `art`: the EURING number of the opener's species ("" for none).
    explicit frm_Dokumentasjon(const QString &art = {}, QWidget *parent = nullptr);

    QGroupBox *Frame1;  // "Arter"
    QListWidget *List1;
    QGroupBox *Frame2;  // "Dokumentasjon"
    QListWidget *List2;
    QGroupBox *Frame3;  // "Bilde/tekst"
    ui::ClickLabel *Image1;
    QPushButton *Command1;  // "&Ny dokumentasjon"
    QPushButton *Command2;  // "&Editer"
    QPushButton *Command3;  // "&Stryk"
    QPushButton *Command5;  // "&Vis dokumentasjon"
    QPushButton *Command4;  // "&Avslutt"

    // Fills the documentation list with that of the selected species.
    void SettOppDokumentasjonsListe();
    // The preview of the selected entry.
    void List2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();

protected:
    void Form_Load() override;

private:
    QString valgtArt() const;
    std::optional<Dokumentasjonsoppforing> valgtOppforing() const;
    // The selected link; without one, says there is no entry or gives the folder picture's refusal.
    std::optional<Dokumentasjonsoppforing> valgtLenke(const QString &vedMappebilde) const;
    void visForhandsvisning(const QImage &bilde);

    QString m_art;
    QList<Dokumentasjonsoppforing> m_oppforinger;  // the entries of List2, in its order
    QImage m_forhandsvist;
};

}  // namespace tj
