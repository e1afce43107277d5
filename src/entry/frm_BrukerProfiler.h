#pragma once
// "Brukermaler": the user's templates that fit the metal ring code of the record being entered
// and the system templates of the form's state, in five sorted lists. A double-click applies a
// template through the opener (a user template also closes the picker); the right mouse button
// on a user template offers to delete it.
#include "common/ui/Vindu.h"

#include <QVector>
#include <functional>

class QListWidget;
class QPushButton;

namespace tj {

class frm_BrukerProfiler : public Skjema {
    Q_OBJECT
public:
    // The form's state: its metal ring code, a new ringing entered, an encounter entered; and
    // what applies a template line.
    frm_BrukerProfiler(const QString &metallkode, bool nymerking, bool gjenfunnsmodus,
                       std::function<void(const QString &)> bruk);

    QVector<QListWidget *> List;  // List1 "Egne maler", List2 … List5 the system lists
    QPushButton *Command1;        // "&Avslutt"

    void List_DblClick(int i);
    void List1_HoyreKlikk();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString m_metall;
    bool m_nymerking, m_gjenfunn;
    std::function<void(const QString &)> m_bruk;
};

}  // namespace tj
