#include "exchange/TBE.h"

#include "common/Feilmelding.h"
#include "common/Tekstfil.h"
#include "exchange/Sensitiv.h"

#include <QDate>
#include <QIODevice>

namespace tj {

namespace {

// Blanks only, as the stored texts are trimmed elsewhere in the program.
QString utenBlanke(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

QString somDato(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString s = v.toString();
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : s;
}

}  // namespace

QString Feltverdi(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char(';'), QLatin1Char(':'));
    return s;
}

QString LagTBELinje(const db::Recordset &rs, bool generaliser)
{
    QStringList verdier(felt::TBEAntall);
    for (const felt::Felt &k : felt::Felter()) {
        if (k.tbe < 0)
            continue;
        const QVariant v = rs.value(QLatin1String(k.navn));
        QString s = k.tbeForm == felt::Form::Dato ? somDato(v) : db::Tekst(v);
        if (k.tbe == felt::TBE(felt::EUCoordinates) && generaliser)
            s = GeneraliserKoordinater(s, rs.text(felt::Navn(felt::EUAccCoordinates)),
                                       rs.text(felt::Navn(felt::EUSpeciesP)));
        s = Feltverdi(s);
        if (k.tbeForm == felt::Form::Trimmet)
            s = utenBlanke(s);
        verdier[k.tbe] = s;
    }
    return verdier.join(QLatin1Char(';')) + QLatin1Char(';');
}

TBEUtfall SkrivTBE(db::Recordset &rs, QIODevice &ut, bool generaliser, const TBEFremdriftsmelding &fremdrift)
{
    TBEUtfall u;
    try {
        const qint64 totalt = rs.RecordCount();
        rs.MoveFirst();
        while (!rs.eof()) {
            if (generaliser) {
                for (felt::Kolonne k : {felt::EUCoordinates, felt::EUAccCoordinates, felt::EUSpeciesP})
                    if (rs.value(felt::Navn(k)).isNull())
                        throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
            }
            const QByteArray linje = tilAnsi(LagTBELinje(rs, generaliser) + QStringLiteral("\r\n"));
            if (ut.write(linje) != linje.size())
                throw Feil(61, ut.errorString());
            u.skrevet << rs.value(QLatin1String(felt::ID));
            rs.MoveNext();
            if (fremdrift && !fremdrift(u.skrevet.size(), totalt)) {
                rs.MoveFirst();
                return u;
            }
        }
        rs.MoveFirst();
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

}  // namespace tj
