#pragma once
// The date and time fields of an entry form with their steppers: what the window does around the
// rules of entry/Datofelt, the same in both entry forms. The forms differ only in the options.
#include "entry/Datofelt.h"

#include <QChar>
#include <QString>

class QLineEdit;

namespace tj {

struct Datotidfelt {
    QLineEdit *dato;
    QLineEdit *tid;
    QString &forrigeDato;  // the form's prev_date
    QString &forrigeTid;   // the form's prev_time
    bool &prover;          // set while a field's own test writes it
    QChar skille;
    Datofeltvalg datovalg;
    bool velgMinutter;  // "+" in the time field selects the minutes (else the caret stands after the hour)

    void datoEndret() const;  // a "+" or "-" typed into the date: the remembered date a day on or back
    void datoForlatt() const;
    void datoFrem() const;  // a beep at today
    void datoTilbake() const;
    void tidFatt() const;
    void tidForlatt() const;
    void tidPluss() const;
    void timeTilbake() const;
};

}  // namespace tj
