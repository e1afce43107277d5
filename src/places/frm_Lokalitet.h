#pragma once
// "Stedsnavn/Land/fylker/kommuner": registers a new locality or changes a row of the register:
// name, latitude and longitude (with UTM conversions), accuracy and place, and a tip for the
// place of a position. Opened by NyLokalitet and RedigerLokalitet, which give the saved line.
#include "common/ui/Vindu.h"
#include "places/Lokalitetsregler.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Lokalitet : public Skjema {
    Q_OBJECT
public:
    frm_Lokalitet();

    QGroupBox *Frame1;  // "Lokalitetsnavn og posisjon"
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QLineEdit *Text1;                            // name
    QLineEdit *Text2, *Text3;                    // latitude, longitude
    QLineEdit *Text5, *Text6, *Text7;            // UTM zone, easting, northing
    QLineEdit *Text8, *Text9, *Text10, *Text11;  // grid zone and band, square, easting, northing
    QComboBox *Combo4;                           // accuracy
    QGroupBox *Frame2, *Frame3, *Frame4;         // "Land", "Regioner/fylker/", "Kommuner"
    QComboBox *Combo1, *Combo2, *Combo3;         // country, region, municipality
    QPushButton *Command4, *Command6, *Command5, *Command7;
    QPushButton *Command1, *Command2, *Command3;
    QCheckBox *Check1;  // "Ny registrering", hidden

    // After loading: a new locality starting from a name, or the register row `l.id` to change.
    void Bruk(const Lokalitet &l, bool ny);
    // The locality line of the saved locality; "" until a save succeeds.
    QString Lagret() const { return m_lagret; }
    // Selects the country, then the region and municipality the code gives where the lists hold them.
    void VelgSted(const QString &stedkode);

    void Combo1_Click();
    void Combo2_Click();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void Text10_LostFocus();
    void Text11_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

protected:
    void Form_Load() override;

private:
    Lokalitetsfelt felt() const;
    UTMFelt utmFelt() const;
    void visUTM(const UTMFelt &utm);
    // Shows a refusal; true when there was one.
    static bool avvist(const Lokalitetsmelding &m);

    int m_id = 0;
    QString m_lagret;
};

// A new locality: the editor with "Ny registrering" ticked and the name box filled; the saved
// locality's line, or "".
QString NyLokalitet(const QString &navn = {});
// Changes the register row `lokalitet.id`, the editor filled from the locality; the saved line, or "".
QString RedigerLokalitet(const Lokalitet &lokalitet);

}  // namespace tj
