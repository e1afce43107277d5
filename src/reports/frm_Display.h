#pragma once
// "Visning av merke-, kontroll- og gjenfunnsdata": browses a set of RingingData rows one at a
// time, every value as readable text, with the position as n/count. It only reads. The opener
// hands it the rows' IDs in their order and the index to start at; each step reads the shown
// row by its ID.
#include "common/ui/Vindu.h"

#include <QList>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tj {

class frm_Display : public Skjema {
    Q_OBJECT
public:
    frm_Display(const QList<qint64> &ider, int start, QWidget *parent = nullptr);

    QGroupBox *Frame3;  // the captions
    QLabel *Label1, *Label3, *Label12, *Label13, *Label2, *Label17, *Label24, *Label26, *Label25, *Label15, *Label14,
        *Label16, *Label27, *Label28, *Label29, *Label31, *Label19, *Label18, *Label32, *Label33, *Label34, *Label35,
        *Label36, *Label7, *Label9, *Label4, *Label5, *Label6;
    QGroupBox *Frame4;             // the values
    std::vector<QLabel *> Label8;  // Label8(0) to Label8(26), one level with their captions
    QLabel *Label10;               // the position, n/count
    QPushButton *Command1;         // "&Forrige"
    QPushButton *Command2;         // "&Neste"
    QPushButton *Command3;         // "F&ørste"
    QPushButton *Command4;         // "&Siste"
    QPushButton *Command5;         // "&Avslutt"

    // The index of the row shown (last, once closed); -1 for a window without rows.
    int Posisjon() const { return m_posisjon; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    // Record values are data: the translation leaves the value labels as they were rendered.
    void OversettVindu() override;

private:
    void VisPost();
    void visPosisjon();

    QList<qint64> m_ider;
    int m_posisjon;
    int m_antall = 0;
};

// Shows the rows (their IDs in order) from the index `start` modally and returns the index of
// the row shown last. Without rows nothing opens and the result is -1.
int VisPoster(QWidget *opener, const QList<qint64> &ider, int start);

}  // namespace tj
