#pragma once
// Helpers of the ring tests: RingingData and Arkiv rows as the record writer stores them, stock
// rings as a received series stores them, and the modal windows a test drives.
#include "common/Globals.h"
#include "common/Ringnummer.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <functional>

namespace tj::test {

struct Merking {
    QString scheme = QStringLiteral("ZAN");
    QString ring;  // as typed
    QString metall = QStringLiteral("0");
    QString forhold = QStringLiteral("8");
    QString art = QStringLiteral("14640");
    QString dato = QStringLiteral("2020-05-01");
    QString sted = QStringLiteral("Lista");
    QString nyRing;  // NOLastRingnumber as stored
};

// Writes the row and returns its ID.
inline qint64 leggInnMerking(const Merking &m, const QString &tabell = QStringLiteral("RingingData"))
{
    cnRingdata.Execute(QStringLiteral("Insert into ") + tabell +
                           QStringLiteral(" (EUScheme, EUIdentnum, EUMetalRi, EUCondition, EUSpeciesP, EUDate, "
                                          "EUAgeP, NOPlace, NOLastRingnumber) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {m.scheme, EURINGRingnummer(m.ring), m.metall, m.forhold, m.art, m.dato, QStringLiteral("0"),
                        m.sted, m.nyRing});
    return cnRingdata.Scalar(QStringLiteral("Select max(ID) from ") + tabell).toLongLong();
}

// Stock rows of a holder, the rings as typed.
inline void leggInnRinger(const QString &inst, const QStringList &ringer, const QString &kode = QStringLiteral("1001"))
{
    QList<QVariantList> rader;
    for (const QString &ring : ringer) {
        const QString ring10 = EURINGRingnummer(ring);
        rader.append({inst, SerieFraEURINGNummer(ring10), ring10, QStringLiteral("2024-01-01"), kode});
    }
    cnRingdata.ExecuteMany(
        QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) values (?, ?, ?, ?, ?)"),
        rader);
}

// Runs `f` and tells whether it opened a modal window, which is then closed.
inline bool aapnerVindu(const std::function<void()> &f)
{
    bool sett = false;
    QTimer t;  // gone with the call when no window came
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            sett = true;
            m->hide();
        }
    });
    t.start(0);
    f();
    return sett;
}

}  // namespace tj::test
