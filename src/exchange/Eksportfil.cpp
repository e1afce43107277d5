#include "exchange/Eksportfil.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"

#include <QDate>
#include <QIODevice>
#include <QSaveFile>

namespace tj {

QString Datotekst(const QVariant &v, const QString &form)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate().toString(form);
    const QString s = v.toString();
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(form) : s;
}

namespace {

// Latin-1 outside the C1 controls is Windows-1252 byte for byte, and no such text is changed by
// composing it: the common line needs no encoder.
bool rentLatin1(const QString &s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u > 0xFF || (u >= 0x80 && u < 0xA0))
            return false;
    }
    return true;
}

}  // namespace

void SkrivLinje(QIODevice &ut, const QString &linje)
{
    const QString l = linje + QStringLiteral("\r\n");
    const QByteArray b = rentLatin1(l) ? l.toLatin1() : tilAnsi(l);
    if (ut.write(b) != b.size())
        throw Feil(61, ut.errorString());
}

Eksportutfall SkrivHelFil(const QString &path, const std::function<Eksportutfall(QIODevice &)> &skriv)
{
    QSaveFile fil(path);
    if (!ÅpneLagring(fil)) {
        Eksportutfall u;
        u.feilnummer = 75;
        u.feil = Skrivefeiltekst(path, fil.errorString());
        return u;
    }
    Eksportutfall u = skriv(fil);
    if (!u.hel)
        return u;  // the save file is dropped: the old file stays
    const QString aarsak = FullførLagring(fil);
    if (!aarsak.isEmpty()) {
        u.hel = false;
        u.feilnummer = 61;
        u.feil = Skrivefeiltekst(path, aarsak);
    }
    return u;
}

Eksportjobb IkkeSkrevet(const Eksportutfall &u, const QString &prosedyre)
{
    Eksportjobb j;
    j.antall = u.antall;
    j.avviste = u.avviste;
    // An empty selection is a refusal with its own text, not a fault of the program.
    j.utfall = u.avbrutt ? Utfall::stoppet()
               : u.tom   ? Utfall::mislykket(u.feil, msg::vbExclamation)
                         : Standardfeil(Feil(u.feilnummer, u.feil), 0, prosedyre);
    return j;
}

QString SkrevetTekst(qint64 antall, const QString &path)
{
    return T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(antall) + QLatin1Char(' ') +
           T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') + path;
}

}  // namespace tj
