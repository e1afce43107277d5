#pragma once
// The lock boxes of an entry form, as controls: a row per letter with its button, the field it
// freezes and the controls held with it. A locked field is disabled, and a list or text field is
// painted light red (buttons keep their colour). Which rows are locked is the form's state (its
// model); the panel acts on the controls and turns them into stored locks and back, in the form's
// format. Each entry form gives it its own rows.
#include "entry/Laasbokser.h"

#include <QList>
#include <functional>

class QComboBox;
class QPushButton;
class QWidget;

namespace tj {

struct Laasrad {
    QChar bokstav;
    QPushButton *knapp = nullptr;
    QWidget *felt = nullptr;
    QList<QWidget *> med;   // held together with the field
    bool medLagret = true;  // held also when the lock comes from the stored text
};

class Laaspanel {
public:
    Laaspanel() = default;
    explicit Laaspanel(QList<Laasrad> rader) : m_rader(std::move(rader)) {}

    const QList<Laasrad> &rader() const { return m_rader; }
    // The row of a letter; null for none.
    const Laasrad *rad(QChar bokstav) const;

    // Freezes or frees the row's field and the controls held with it.
    void Sett(QChar bokstav, bool las, bool lagret = false) const;
    void VisKnapper(bool vis) const;
    bool KnapperSynlige() const;

    // The locks of the rows that `laast` names, as the format stores them: a list its position,
    // a button or text field its text.
    QList<Laas> Lagrede(const Laasformat &f, const std::function<bool(QChar)> &laast) const;
    // The entries of a letter's list, 0 for a field that is none (what LesLaastekst asks).
    int Antall(QChar bokstav) const;
    // Applies stored locks, each row frozen: a list takes its position through `velg` (so its
    // reaction runs), a button or text field its text.
    void Bruk(const QList<Laas> &laste, const std::function<void(QComboBox *, int)> &velg) const;

private:
    QList<Laasrad> m_rader;
};

}  // namespace tj
