/*
 * Steps, completes and checks the date and time fields of an entry form. The handlers keep no
 * state of their own: the last date, the last time and the `prover` flag are references into the
 * form, so each handler works on what the one before left there.
 */
#include "entry/ui/Datotidfelt.h"

#include "common/Oversett.h"
#include "entry/Frm_MerkedataFelles.h"
#include "platform/msg/Dialogs.h"

#include <QApplication>
#include <QLineEdit>

namespace tj {

using merkedata::idag;

void Datotidfelt::datoEndret() const
{
    const QString t = dato->text();
    if (prover || !(t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))))
        return;
    // No step from a remembered text that is no date: the field takes it back as it is.
    const QString ny = FlyttDato(forrigeDato, t.startsWith(QLatin1Char('+')) ? 1 : -1, idag(), skille);
    if (!ny.isEmpty())
        forrigeDato = ny;
    // If this write leads back into datoEndret or datoForlatt, the flag makes them return at once.
    // A remembered text that itself begins with a sign would otherwise be stepped again.
    prover = true;
    dato->setText(forrigeDato);
    prover = false;
    dato->selectAll();
}

void Datotidfelt::datoForlatt() const
{
    if (prover || !dato->isEnabled())
        return;
    // The typed text is completed from the remembered date first, then tested. The message waits
    // until the result is written and the flag is down, so the field already shows the outcome
    // behind the box.
    const Datoprove p = ProvDato(FullforDato(dato->text(), forrigeDato, skille), forrigeDato, idag(), skille, datovalg);
    prover = true;
    dato->setText(p.tekst);
    prover = false;
    if (!p.melding.isEmpty())
        msg::MsgBox(T(p.melding), p.ikon);
}

void Datotidfelt::datoFrem() const
{
    bool stoppet = false;
    const QString ny = FlyttDato(dato->text(), 1, idag(), skille, &stoppet);
    if (stoppet)
        QApplication::beep();
    else if (!ny.isEmpty())
        dato->setText(ny);
}

void Datotidfelt::datoTilbake() const
{
    const QString ny = FlyttDato(dato->text(), -1, idag(), skille);
    if (!ny.isEmpty())
        dato->setText(ny);
}

void Datotidfelt::tidFatt() const
{
    forrigeTid = tid->text();
    tid->selectAll();
}

void Datotidfelt::tidForlatt() const
{
    if (prover || !tid->isEnabled())
        return;
    const Tidsprove p = ProvTid(tid->text());
    tid->setText(p.tekst);
    if (p.avvist)
        msg::MsgBox(T(QStringLiteral("Ulovlig tid angitt")), msg::vbInformation);
}

// Starts from the remembered time, not from what the field shows.
void Datotidfelt::tidPluss() const
{
    const Tidsfeltsteg t = PlussITidsfelt(forrigeTid, velgMinutter);
    forrigeTid = t.tekst;
    tid->setText(forrigeTid);
    tid->setFocus(Qt::OtherFocusReason);
    // After setText and setFocus, since both can change the selection. Setting the caret below
    // clears the selection again.
    tid->setSelection(t.start, t.lengde);
    if (!velgMinutter)
        tid->setCursorPosition(t.start + t.lengde);
}

void Datotidfelt::timeTilbake() const
{
    forrigeTid = TimeSteg(tid->text(), false);
    tid->setText(forrigeTid);
    tid->setFocus(Qt::OtherFocusReason);
    tid->selectAll();
}

}  // namespace tj
