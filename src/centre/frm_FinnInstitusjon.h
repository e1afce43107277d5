#pragma once
// "Institusjoner": finds a ringing scheme by country or by part of its code, name or country.
// Read through VelgInstitusjon, which takes the line from the hidden Text3.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_FinnInstitusjon : public QDialog {
    Q_OBJECT
public:
    frm_FinnInstitusjon();

    QGroupBox *Frame1;  // "Land"
    QListWidget *List1;  // countries
    QGroupBox *Frame2;  // "Institusjon"
    QListWidget *List2;  // institution lines, sorted
    QGroupBox *Frame3;  // "Oppgi del av initialene, institusjonen eller landet"
    QLineEdit *Text1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"
    QLineEdit *Text3;       // hidden: the chosen institution line

public slots:
    void List1_Click();
    void List2_Click();
    void List2_DblClick();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

private:
    void FyllInstitusjoner(const QString &sql, const QVariantList &verdier);
};

// The institution line chosen in the institution finder ("ID - name - country"); "" when cancelled.
QString VelgInstitusjon();

}  // namespace tj
