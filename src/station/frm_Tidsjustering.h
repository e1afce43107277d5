#pragma once
// "Tidsjustering": moves the time of one row of the opening dialog in minute steps or takes a
// typed time. Given the catch place's name and the row's caption; hands back the caption.
#include "common/ui/Vindu.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Tidsjustering : public Skjema {
    Q_OBJECT
public:
    frm_Tidsjustering(const QString &navn = {}, const QString &radtekst = QStringLiteral("Lukket 01.01.2000 00:00:00"),
                      QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QLabel *Label1;  // the row's date
    QLineEdit *Text1;
    QPushButton *Command11, *Command12;  // the date's "-" and "+", never enabled
    QPushButton *Command5, *Command4, *Command6, *Command9, *Command10, *Command3, *Command7, *Command8;
    QPushButton *Command2;  // "&Lagre"
    QPushButton *Command1;  // "&Avbryt"

    // The row's caption as it stands (minute steps are written to it at once).
    const QString &Radtekst() const { return m_radtekst; }

    void JusterMinutter(int n);
    void Command2_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void velgMinutter();
    QString m_radtekst;
};

}  // namespace tj
