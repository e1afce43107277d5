/*
 * Locks and frees entry fields by letter, and turns locked fields into stored values and back.
 * Sett, Bruk and Antall find their row through `rad`, and frys treats a field and the controls
 * held with it alike. Lagrede and Bruk mirror each other, so a kind of control that one handles
 * must be known to the other.
 */
#include "entry/ui/Laaspanel.h"

#include "common/ui/Listekontroller.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tj {

namespace {

void frys(QWidget *w, bool las)
{
    w->setEnabled(!las);
    if (!qobject_cast<QPushButton *>(w))
        ui::setStateColour(w, las ? ui::State::Locked : ui::State::Blank);
}

QString tekst(const QWidget *w)
{
    if (auto *b = qobject_cast<const QPushButton *>(w))
        return b->text();
    if (auto *t = qobject_cast<const QLineEdit *>(w))
        return t->text();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    return {};
}

void settTekst(QWidget *w, const QString &verdi)
{
    if (auto *b = qobject_cast<QPushButton *>(w))
        b->setText(verdi);
    else if (auto *t = qobject_cast<QLineEdit *>(w))
        t->setText(verdi);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->setPlainText(verdi);
}

}  // namespace

// The pointer leads into m_rader and lasts no longer than that list. With a letter given twice,
// the first row counts.
const Laasrad *Laaspanel::rad(QChar bokstav) const
{
    for (const Laasrad &r : m_rader)
        if (r.bokstav == bokstav)
            return &r;
    return nullptr;
}

void Laaspanel::Sett(QChar bokstav, bool las, bool lagret) const
{
    const Laasrad *r = rad(bokstav);
    if (!r)
        return;
    frys(r->felt, las);
    // For a stored lock, controls of a row with `medLagret` false are left as they are.
    if (!lagret || r->medLagret)
        for (QWidget *w : r->med)
            frys(w, las);
}

void Laaspanel::VisKnapper(bool vis) const
{
    for (const Laasrad &r : m_rader)
        r.knapp->setVisible(vis);
}

// isHidden tells what was set on the button itself, so the answer holds even while the window is
// not shown. The first button speaks for the rest because VisKnapper sets them alike.
bool Laaspanel::KnapperSynlige() const { return !m_rader.isEmpty() && !m_rader.first().knapp->isHidden(); }

QList<Laas> Laaspanel::Lagrede(const Laasformat &f, const std::function<bool(QChar)> &laast) const
{
    QList<Laas> laste;
    for (const Laasrad &r : m_rader) {
        if (!LagresLaas(r.bokstav, f) || !laast(r.bokstav))
            continue;
        if (auto *liste = qobject_cast<QComboBox *>(r.felt))
            laste.append({r.bokstav, QString::number(IndeksIKombo(liste->currentText(), liste))});
        else
            laste.append({r.bokstav, tekst(r.felt)});
    }
    return laste;
}

int Laaspanel::Antall(QChar bokstav) const
{
    const Laasrad *r = rad(bokstav);
    auto *liste = r ? qobject_cast<QComboBox *>(r->felt) : nullptr;
    return liste ? liste->count() : 0;
}

void Laaspanel::Bruk(const QList<Laas> &laste, const std::function<void(QComboBox *, int)> &velg) const
{
    for (const Laas &l : laste) {
        const Laasrad *r = rad(l.bokstav);
        if (!r)
            continue;
        // A stored text that is no number becomes position 0.
        if (auto *liste = qobject_cast<QComboBox *>(r->felt))
            velg(liste, l.verdi.toInt());
        else
            settTekst(r->felt, l.verdi);
        // Frozen after the value is in place, so `velg` meets the list before this call disables
        // it.
        Sett(l.bokstav, true, true);
    }
}

}  // namespace tj
