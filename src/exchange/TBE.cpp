#include "exchange/TBE.h"

#include "common/Feilmelding.h"
#include "common/Tekstfil.h"
#include "exchange/Sensitiv.h"

#include <QDate>
#include <QIODevice>
#include <array>
#include <optional>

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

// A stored ISO date "YYYY-MM-DD" (a time after it or not) turned round by hand: the date
// formatting goes through the locale and costs more than the rest of a line. Nothing for
// another form, which takes the general way.
std::optional<QString> isoSomDato(const QString &s)
{
    if (s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return std::nullopt;
    int tall[8];
    int k = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        tall[k++] = c - u'0';
    }
    const int ar = tall[0] * 1000 + tall[1] * 100 + tall[2] * 10 + tall[3];
    if (!QDate(ar, tall[4] * 10 + tall[5], tall[6] * 10 + tall[7]).isValid())
        return std::nullopt;
    const QChar ut[10] = {s.at(8),          s.at(9), QLatin1Char('.'), s.at(5), s.at(6),
                          QLatin1Char('.'), s.at(0), s.at(1),          s.at(2), s.at(3)};
    return QString(ut, 10);
}

QString somDato(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString s = v.toString();
    if (std::optional<QString> d = isoSomDato(s))
        return *std::move(d);
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : s;
}

}  // namespace

QString Feltverdi(QString s)
{
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')))
        return s;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char(';'), QLatin1Char(':'));
    return s;
}

namespace {

// The line from the row's values, each asked for by its column (`verdi(kolonne)`, or as text,
// a null as "", by `tekst(kolonne)`).
template <typename Verdi, typename Tekst> QString lagLinje(const Verdi &verdi, const Tekst &tekst, bool generaliser)
{
    QString linje;
    linje.reserve(256);
    for (const felt::Felt &k : felt::Felter()) {
        if (k.tbe < 0)
            continue;
        const felt::Kolonne kolonne = felt::Kolonne(&k - felt::Felter().data());
        QString s = k.tbeForm == felt::Form::Dato ? somDato(verdi(kolonne)) : tekst(kolonne);
        if (k.tbe == felt::TBE(felt::EUCoordinates) && generaliser)
            s = GeneraliserKoordinater(s, db::Tekst(verdi(felt::EUAccCoordinates)), db::Tekst(verdi(felt::EUSpeciesP)));
        s = Feltverdi(s);
        if (k.tbeForm == felt::Form::Trimmet)
            s = utenBlanke(s);
        linje += s;
        linje += QLatin1Char(';');
    }
    return linje;
}

// A sensitive species' coarsened position needs the three values.
void sjekkGeneraliserbar(const std::function<QVariant(felt::Kolonne)> &verdi)
{
    for (felt::Kolonne k : {felt::EUCoordinates, felt::EUAccCoordinates, felt::EUSpeciesP})
        if (verdi(k).isNull())
            throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
}

}  // namespace

QString LagTBELinje(const db::Recordset &rs, bool generaliser)
{
    const auto verdi = [&](felt::Kolonne k) { return rs.value(felt::Navn(k)); };
    return lagLinje(
        verdi, [&](felt::Kolonne k) { return db::Tekst(verdi(k)); }, generaliser);
}

TBEUtfall SkrivTBE(db::Recordset &rs, QIODevice &ut, bool generaliser, const TBEFremdriftsmelding &fremdrift)
{
    TBEUtfall u;
    try {
        const qint64 totalt = rs.RecordCount();
        rs.MoveFirst();
        while (!rs.eof()) {
            if (generaliser)
                sjekkGeneraliserbar([&](felt::Kolonne k) { return rs.value(felt::Navn(k)); });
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

TBEUtfall SkrivTBE(db::Strom &rs, QIODevice &ut, qint64 totalt, bool generaliser, const TBEFremdriftsmelding &fremdrift)
{
    TBEUtfall u;
    try {
        // Each column's place in the result, found once.
        std::array<int, felt::AntallKolonner> plass{};
        for (const felt::Felt &k : felt::Felter())
            plass[&k - felt::Felter().data()] = rs.kolonne(QLatin1String(k.navn));
        const int id = rs.kolonne(QLatin1String(felt::ID));
        const auto verdi = [&](felt::Kolonne k) {
            if (plass[k] < 0)
                throw db::DbError(3265, QStringLiteral("Finner ikke feltet ") + felt::Navn(k) +
                                            QStringLiteral(" i samlingen."));
            return rs.value(plass[k]);
        };
        const auto tekst = [&](felt::Kolonne k) {
            if (plass[k] < 0)
                verdi(k);
            return rs.text(plass[k]);
        };
        // Written a block at a time: a write per line costs more than the line.
        QByteArray blokk;
        const auto tom = [&] {
            if (ut.write(blokk) != blokk.size())
                throw Feil(61, ut.errorString());
            blokk.clear();
        };
        while (rs.next()) {
            if (generaliser)
                sjekkGeneraliserbar(verdi);
            blokk += tilAnsi(lagLinje(verdi, tekst, generaliser) + QStringLiteral("\r\n"));
            u.skrevet << (id >= 0 ? rs.value(id) : QVariant());
            if (blokk.size() > (1 << 16))
                tom();
            if (fremdrift && !fremdrift(u.skrevet.size(), totalt)) {
                tom();
                return u;
            }
        }
        tom();
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

}  // namespace tj
