#pragma once
// "Fangstider for fangstredskaper" (named frm_Fangstplasser_Åpne_Lukke; moc takes ASCII class
// names only): opens and closes the active locality's catch places, one by
// one or all at once, and stores the times on "&Bekreft". The rows' states live in a list of
// rows (station/Fangsttider), painted green or red; it hands back whether it stored anything.
#include "common/ui/Vindu.h"
#include "station/Fangsttider.h"

#include <QVector>

class QGroupBox;
class QPushButton;
class QScrollArea;

namespace tj {

namespace ui {
class ClickLabel;
}

class frm_Fangstplasser_Apne_Lukke : public Skjema {
    Q_OBJECT
public:
    explicit frm_Fangstplasser_Apne_Lukke(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QVector<ui::ClickLabel *> Label1;
    QVector<QPushButton *> Command4;
    QPushButton *Command5, *Command3, *Command2, *Command1, *Command7;

    const QList<Fangstrad> &rader() const { return m_rader; }
    bool Lagret() const { return m_lagret; }

    void Command4_Click(int i);
    void Label1_Click(int i);
    void Alle(bool apne);
    bool Command5_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void OversettVindu() override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mal(int i);

    QWidget *m_rutenett = nullptr;
    QScrollArea *m_rulle = nullptr;
    QList<Fangstrad> m_rader;
    bool m_lagret = false;
    bool m_ferdig = false;
};

}  // namespace tj
