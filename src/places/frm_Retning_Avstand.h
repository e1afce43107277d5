#pragma once
// "Avstand og vinkel mellom to punkter": great-circle and rhumb-line distance and direction
// between two typed positions. Its distance procedures serve other windows without showing it.
#include "common/ui/Vindu.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Retning_Avstand : public Skjema {
    Q_OBJECT
public:
    frm_Retning_Avstand();

    // The stored distance and direction of an encounter: see tj::AvstaRet_Ortho. Needs no window.
    static QString AvstaRet_Ortho(double &latitude1, double &longitude1, double &latitude2, double &longitude2);
    static QString AvstaRet_Loxo(double &latitude1, double &longitude1, double &latitude2, double &longitude2);
    static double Avstand_Ortho(double &ALA, double &ALO, double &BLA, double &BLO);

    QLabel *Label1;
    QGroupBox *Frame1;
    QLabel *Label6;
    QLineEdit *Text1;
    QLabel *Label7;
    QLineEdit *Text2;
    QGroupBox *Frame2;
    QLabel *Label8;
    QLineEdit *Text3;
    QLabel *Label9;
    QLineEdit *Text4;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label10;
    QLabel *Label11;
    QPushButton *Command1;
    QPushButton *Command2;

    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
};

}  // namespace tj
