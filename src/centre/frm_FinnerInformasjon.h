#pragma once
// "FinnerInformasjon": who reported the control or recovery the centre has just saved. "OK"
// stores the finder, opens the case with a new reference and gives it to the record.
#include "centre/Finnerinformasjon.h"
#include "common/ui/Vindu.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_FinnerInformasjon : public Skjema {
    Q_OBJECT
public:
    // `postId`: the record just saved.
    explicit frm_FinnerInformasjon(qint64 postId, QWidget *parent = nullptr);

    QLineEdit *Text1, *Text2, *Text12, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text11;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QPushButton *Command2;  // "OK"
    QPushButton *Command1;  // "&Avbryt"

    // The day the window counts as today.
    QDate idag = QDate::currentDate();
    // The reference issued by the save; "" before.
    QString NyReferanse() const { return m_referanse; }

    void Command1_Click();
    void Command2_Click();
    void Text3_LostFocus();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    qint64 m_postId;
    QString m_referanse;
};

}  // namespace tj
