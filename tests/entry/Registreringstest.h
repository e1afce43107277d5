#pragma once
// A ringing as the entry form gathers it, for the tests of the writer and the form.
#include "common/Globals.h"
#include "common/Tekstfil.h"
#include "common/ui/VisUtfall.h"
#include "entry/Registrering.h"
#include "places/Lokalitet.h"

#include <QFile>

namespace tj::test {

inline const Lokalitet Lista{0, QStringLiteral("Lista fyr"), QStringLiteral("+580600+0063400"), QStringLiteral("0"),
                             QStringLiteral("NOVA")};
inline const Lokalitet Oslo{0, QStringLiteral("Oslo"), QStringLiteral("+595500+0104500"), QStringLiteral("0"),
                            QStringLiteral("NOOS")};

inline Registrering enMerking(const QString &ring = QStringLiteral("7654321"),
                              const QString &dato = QStringLiteral("01.06.2024"))
{
    Registrering r;
    r.ordning = QStringLiteral("ZAN");
    r.ring = ring;
    r.identMet = QStringLiteral("A0");
    r.metall = QStringLiteral("2");
    r.andreMerker = QStringLiteral("ZZ");
    r.art = QStringLiteral("14640");
    r.manipulert = QStringLiteral("N");
    r.flyttet = QStringLiteral("0");
    r.fangstmetode = QStringLiteral("M");
    r.lokkemetode = QStringLiteral("N");
    r.kjonn = QStringLiteral("F");
    r.alder = QStringLiteral("3");
    r.status = QStringLiteral("U");
    r.kullstorrelse = QStringLiteral("--");
    r.ungealder = QStringLiteral("--");
    r.ungealderNoyaktighet = QStringLiteral("-");
    r.forhold = QStringLiteral("8");
    r.omstendigheter = QStringLiteral("20");
    r.omstendigheterAntatt = QStringLiteral("0");
    r.dato = dato;
    r.datoNoyaktighet = QStringLiteral("0");
    r.tid = QStringLiteral("0730");
    r.lokalitet = Lokalitetslinje(Lista);
    r.biometri = QStringLiteral("VE:17.5!");
    r.kommentar = QStringLiteral("nett 3");
    r.ringmerker = QStringLiteral("1001");
    r.ringmerkerNavn = QStringLiteral("Ola Nordmann");
    r.gruppe = QStringLiteral("9001");
    return r;
}

// The save as the entry form makes it: its question and notices in message boxes, then a failure.
inline Lagringsresultat lagreSomSkjemaet(const Registrering &r, const Lagring &l)
{
    const Lagringsresultat res =
        LagreRegistrering(r, l, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
    VisUtfall(res.utfall);
    return res;
}

// A column of a stored row, as text.
inline QString felt(qint64 id, const QString &kolonne)
{
    return db::Tekst(cnRingdata.Scalar(QStringLiteral("Select %1 from RingingData where ID = ?").arg(kolonne), {id}));
}

// The activity log as it stands.
inline QString loggen()
{
    QFile f(iProgrammappa(QStringLiteral("loggfil.txt")));
    return f.open(QIODevice::ReadOnly) ? fraFilbytes(f.readAll()) : QString();
}

}  // namespace tj::test
