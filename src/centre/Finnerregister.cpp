/*
 * Reads, searches, saves and deletes the rows of `finnere` and ties them to records in RingingData
 * by the text of their reference. Rows come in through finnerFra, which turns the stored ISO date
 * into dd.MM.yyyy, and LagreFinner turns it back. Linking takes two steps: ProvKobling checks the
 * record and asks but writes nothing, and LagreFinner, given the record's key, has SkrivReferanse
 * write the reference after the finder is stored. A write that hits no row is treated as a
 * failure.
 */
#include "centre/Finnerregister.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/PostID.h"
#include "common/Ringnummer.h"
#include "platform/db/Recordset.h"

namespace tj {

namespace {

QString tekst(const QString &v) { return v.isNull() ? QStringLiteral("") : v; }

// A null flag is no. Every other value than 0 is yes, including the -1 that the saves write.
bool ja(const QVariant &v) { return !v.isNull() && v.toInt() != 0; }

// Expects a current row, so the callers test eof first. A stored date that is not ISO comes out
// empty.
Finner finnerFra(const db::Recordset &rs)
{
    Finner f;
    f.id = rs.value(QStringLiteral("ID")).toLongLong();
    f.fornavn = rs.text(QStringLiteral("Fornavn"));
    f.etternavn = rs.text(QStringLiteral("Etternavn"));
    f.adresse = rs.text(QStringLiteral("Adresse"));
    f.poststed = rs.text(QStringLiteral("Poststed"));
    f.land = rs.text(QStringLiteral("Land"));
    f.telefon = rs.text(QStringLiteral("Telefon"));
    f.mobil = rs.text(QStringLiteral("Mobil"));
    f.epost = rs.text(QStringLiteral("e_mail"));
    f.dato = FinnerdatoVist(rs.text(QStringLiteral("Dato_Rapportert")));
    f.referanse = rs.text(QStringLiteral("Referanse"));
    f.folgesOpp = ja(rs.value(QString::fromUtf8("Følges_Opp")));
    f.sakAvsluttet = ja(rs.value(QStringLiteral("Sak_Avsluttet")));
    return f;
}

// Takes the first row in the order the SQL asks for, so the caller's "order by" decides which
// finder is meant. No row gives nothing, while a database error passes on to the caller as an
// exception.
std::optional<Finner> forste(const QString &sql, const QVariantList &verdier)
{
    db::Recordset rs(cnSentraldata, sql, verdier, db::Lesing::Kort);
    if (rs.eof())
        return std::nullopt;
    return finnerFra(rs);
}

// Builds the error without throwing it. The callers throw it inside their own try, so a vanished
// row reaches the user through Standardfeil like other database errors.
db::DbError borte(const QString &tabell)
{
    return db::DbError(3197, QStringLiteral("Posten er endret eller slettet av en annen bruker siden den ble lest "
                                            "(tabell ") +
                                 tabell + QStringLiteral(")."));
}

Kobletpost postFra(const db::Recordset &rs)
{
    Kobletpost p;
    p.id = rs.value(QStringLiteral("ID")).toLongLong();
    p.art = ArtsnavnFraEUNr(rs.text(QStringLiteral("EUSpeciesP")), Spraak);
    p.ring =
        rs.text(QStringLiteral("EUScheme")) + QLatin1Char(' ') + FjernPunktum(rs.text(QStringLiteral("EUIdentnum")));
    const QString dato = rs.text(QStringLiteral("EUDate"));
    const QString vist = FinnerdatoVist(dato);
    // A date that cannot be read is kept as its stored text.
    p.dato = vist.isEmpty() ? dato : vist;
    // Codes up to 3 are ringings: "3" gives true and "4" false. An empty or non-numeric code
    // becomes 0 in toInt and so counts as a ringing, which ProvKobling refuses.
    p.merking = rs.text(QStringLiteral("EUMetalRi")).toInt() <= 3;
    return p;
}

// postFra reads its columns by name, so each one it asks for must be in this list.
const QString kPostkolonner = QStringLiteral("ID, EUSpeciesP, EUScheme, EUIdentnum, EUDate, EUMetalRi");

}  // namespace

// The date must exist and be written with full stops: "05.03.2024" gives "2024-03-05", while
// "31.02.2024" gives a null string.
QString FinnerdatoIso(const QString &dato)
{
    const QDate d = QDate::fromString(dato.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString FinnerdatoVist(const QString &iso)
{
    // Ten characters leave out a time stored after the date.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString Finnertekst(const Finner &f)
{
    // Empty parts keep their separators, so the reference stands after the third comma even when
    // town or country is missing, unless a field holds a comma itself. The key in brackets
    // identifies the finder where the texts are alike.
    return f.fornavn + QLatin1Char(' ') + f.etternavn + QStringLiteral(", ") + f.poststed + QStringLiteral(", ") +
           f.land + QStringLiteral(", ") + f.referanse + QStringLiteral(" [") + QString::number(f.id) +
           QLatin1Char(']');
}

// Newest means the highest ID within the year, not the latest report date. The upper limit is left
// out of the range: for 2024 it is '2025-01-01', so a time after '2024-12-31' still falls inside.
// Rows without a date are not found.
std::optional<Finner> NyesteFinnerIAr(const QDate &idag)
{
    // The date is ISO text: the year's rows lie between its first day and the next year's.
    return forste(QStringLiteral("Select * from finnere where Dato_Rapportert >= ? and Dato_Rapportert < ? "
                                 "order by ID desc"),
                  {QDate(idag.year(), 1, 1).toString(Qt::ISODate), QDate(idag.year() + 1, 1, 1).toString(Qt::ISODate)});
}

std::optional<Finner> ForsteFinner() { return forste(QStringLiteral("Select * from finnere order by ID"), {}); }

std::optional<Finner> LesFinner(qint64 id)
{
    return forste(QStringLiteral("Select * from finnere where ID = ?"), {id});
}

QList<Finneroppforing> SokFinnere(const QString &sok)
{
    const QString t = sok.trimmed();
    QStringList vilkar;
    QVariantList verdier;
    for (const char *k : {"Fornavn", "Etternavn", "Adresse", "Poststed", "Land", "Referanse"}) {
        // Each column adds one condition and one bound value, so the two lists stay equally long.
        // The column names come from the fixed list above, while the search text is bound and
        // never becomes SQL. A hit anywhere in a field counts, with both sides raised to upper
        // case.
        vilkar << QStringLiteral("instr(ucase(%1), ucase(?)) > 0").arg(QLatin1String(k));
        verdier << t;
    }
    QList<Finneroppforing> liste;
    for (db::Recordset rs(cnSentraldata,
                          QStringLiteral("Select * from finnere where ") + vilkar.join(QStringLiteral(" or ")) +
                              QStringLiteral(" order by ID desc"),
                          verdier);
         !rs.eof(); rs.MoveNext()) {
        const Finner f = finnerFra(rs);
        liste.append({Finnertekst(f), f.id});
    }
    return liste;
}

std::optional<Kobletpost> PostMedReferanse(const QString &referanse)
{
    // Without this test an empty reference would match the records whose reference is empty text.
    if (referanse.isEmpty())
        return std::nullopt;
    // Several records may carry the same reference; the one with the lowest ID is returned, and
    // AntallMedReferanse tells how many there are.
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select ") + kPostkolonner +
                         QStringLiteral(" from RingingData where NOReference = ? order by ID"),
                     {referanse}, db::Lesing::Kort);
    if (rs.eof())
        return std::nullopt;
    return postFra(rs);
}

int AntallMedReferanse(const QString &referanse)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where NOReference = ?"), {referanse})
        .toInt();
}

// The caller must read both parts of the result. Stopped without a record means that the key has
// no row; stopped with a record means that it is a ringing or that the user declined. A record
// without a stop means that the link may be made.
Jobbresultat<std::optional<Kobletpost>> ProvKobling(qint64 postId, const Sporsmal &spor)
{
    Jobbresultat<std::optional<Kobletpost>> r;
    try {
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select ") + kPostkolonner + QStringLiteral(" from RingingData where ID = ?"),
                         {postId}, db::Lesing::Kort);
        if (rs.eof()) {
            r.utfall = Utfall::stoppet();
            return r;
        }
        const Kobletpost p = postFra(rs);
        if (p.merking) {
            Spor(spor, T(QStringLiteral("Du kan ikke koble referansen mot en merking.")), msg::vbInformation);
            r.utfall = Utfall::stoppet();
            // The refused record is still handed back, so the caller can show which one it was.
            r.verdi = p;
            return r;
        }
        if (Spor(spor, T(QStringLiteral("Vil du oppdatere referansen men den valgte kontrollen/gjenfunnet?")),
                 msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
            r.utfall = Utfall::stoppet();
            r.verdi = p;
            return r;
        }
        r.verdi = p;
    } catch (const std::exception &e) {
        r.utfall = Standardfeil(e, 10);
    }
    return r;
}

Utfall SkrivReferanse(qint64 postId, const QString &referanse)
{
    // A reference already on the record is replaced without a question. Zero rows changed means
    // that the record is gone, and the throw sends that case through the same handler as a
    // database error.
    try {
        if (cnRingdata.Execute(QStringLiteral("Update RingingData set NOReference = ? where ID = ?"),
                               {referanse, postId}) == 0)
            throw borte(QStringLiteral("RingingData"));
    } catch (const std::exception &e) {
        return Standardfeil(e, 10);
    }
    return Utfall::ferdig();
}

Finnerlagring LagreFinner(const Finner &f, bool ny, const QDate &idag, const Sporsmal &spor,
                          std::optional<qint64> kobling)
{
    // The result starts as a success with the caller's fields; `lagret` turns true when the row is
    // written. Until then `finner` is a working copy, filled with the date, reference and key that
    // are stored.
    Finnerlagring res{Utfall::ferdig(), false, f};
    if (ny && (f.fornavn.isEmpty() || f.referanse.isEmpty())) {
        res.utfall =
            Utfall::mislykket(T(QStringLiteral("Ingen ny finner eller manglende referanse. ")), msg::vbInformation);
        return res;
    }
    int steg = 10;
    try {
        std::optional<Finner> lagret;
        if (!ny) {
            // The stored row is read before anything is changed, since its date and reference are
            // needed below.
            lagret = LesFinner(f.id);
            if (!lagret)
                throw borte(QStringLiteral("finnere"));
        }
        steg = 20;
        QVariant dato;
        // An unlawful date does not stop the save. The user is told, and an existing finder keeps
        // the stored date, while a new one gets a null date. `finner.dato` is set to match, so the
        // caller can show what was stored.
        if (ErGyldigDato(f.dato, idag, QLatin1Char('.'))) {
            dato = FinnerdatoIso(f.dato);
            res.finner.dato = FinnerdatoVist(dato.toString());
        } else {
            Spor(spor, T(QStringLiteral("Ulovlig rapporteringsdato!")), msg::vbInformation);
            res.finner.dato = lagret ? lagret->dato : QString();
            // The stored date has passed through finnerFra, so it must be turned back to ISO. When
            // it is empty, a null of type string is bound.
            dato = lagret && !lagret->dato.isEmpty() ? QVariant(FinnerdatoIso(lagret->dato))
                                                     : QVariant(QMetaType::fromType<QString>());
        }
        // The reference in `f` is never stored as it stands. For a new finder it merely has to be
        // present to pass the first test, and for an existing one the stored reference wins over
        // it.
        steg = 30;
        // A stored reference stays; a finder without one gets the next free one now.
        if (!lagret || lagret->referanse.isEmpty())
            res.finner.referanse = LagreNyReferanse(idag);
        else
            res.finner.referanse = lagret->referanse;
        steg = 40;
        const Finner &n = res.finner;
        // These values, the column list below and the twelve question marks of the insert must
        // agree in number and order. The update uses the same list, so a new column has to be
        // added in all three.
        QVariantList verdier{tekst(n.fornavn),  tekst(n.etternavn),   tekst(n.adresse),
                             tekst(n.poststed), tekst(n.land),        tekst(n.telefon),
                             tekst(n.mobil),    tekst(n.epost),       dato,
                             n.referanse,       n.folgesOpp ? -1 : 0, n.sakAvsluttet ? -1 : 0};
        const QString kolonner = QString::fromUtf8("Fornavn, Etternavn, Adresse, Poststed, Land, Telefon, Mobil, "
                                                   "e_mail, Dato_Rapportert, Referanse, Følges_Opp, Sak_Avsluttet");
        if (ny) {
            res.finner.id =
                cnSentraldata
                    .Scalar(
                        QStringLiteral("Insert into finnere (") + kolonner +
                            QStringLiteral(", Gruppe, Ringmerker) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '') "
                                           "returning ID"),
                        verdier)
                    .toLongLong();
        } else {
            // Gives "Fornavn = ?, Etternavn = ?" and so on. The split depends on the comma and
            // single blank between the names. The key is added last because its question mark
            // stands in the where clause, after the columns.
            QStringList sett;
            for (const QString &k : kolonner.split(QStringLiteral(", ")))
                sett << k + QStringLiteral(" = ?");
            verdier << f.id;
            if (cnSentraldata.Execute(QStringLiteral("Update finnere set ") + sett.join(QStringLiteral(", ")) +
                                          QStringLiteral(" where ID = ?"),
                                      verdier) == 0)
                throw borte(QStringLiteral("finnere"));
        }
    } catch (const std::exception &e) {
        res.utfall = Standardfeil(e, steg);
        // The working copy may already hold a new date or reference that was not stored, so the
        // caller gets its own fields back.
        res.finner = f;
        return res;
    }
    // Set before the link is tried: if SkrivReferanse fails, the outcome is a failure but `lagret`
    // stays true, because the finder row remains. The caller must therefore test the two
    // separately.
    res.lagret = true;
    // The waiting link takes the reference the save issued, never the one proposed.
    if (kobling)
        res.utfall = SkrivReferanse(*kobling, res.finner.referanse);
    return res;
}

// Both flags change in one statement, so closing a case also takes it off follow-up.
Utfall AvsluttSak(qint64 id)
{
    try {
        if (cnSentraldata.Execute(
                QString::fromUtf8("Update finnere set Sak_Avsluttet = -1, Følges_Opp = 0 where ID = ?"), {id}) == 0)
            throw borte(QStringLiteral("finnere"));
    } catch (const std::exception &e) {
        return Standardfeil(e, 10);
    }
    return Utfall::ferdig();
}

// Deletes the finder row alone; records that carry its reference keep it. A finder already gone is
// reported as a failure.
Utfall StrykFinner(qint64 id)
{
    try {
        if (cnSentraldata.Execute(QStringLiteral("Delete from finnere where ID = ?"), {id}) == 0)
            throw borte(QStringLiteral("finnere"));
    } catch (const std::exception &e) {
        return Standardfeil(e, 10);
    }
    return Utfall::ferdig();
}

}  // namespace tj
