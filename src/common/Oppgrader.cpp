#include "common/Oppgrader.h"

#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Ringnummer.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>
#include <mutex>

namespace tj {

namespace {

// The server folds unquoted names to lower case letter by letter in ASCII only.
QString serverNavn(const QString &navn)
{
    QString s = navn;
    for (QChar &c : s)
        if (c.unicode() < 128)
            c = c.toLower();
    return s;
}

bool tabellFinnes(const db::Connection &cn, const QString &tabell)
{
    const QString stor = tabell.toUpper();
    for (const QString &t : cn.database().tables())
        if (t.toUpper() == stor)
            return true;
    return false;
}

// A text column that is missing is added and set to "" in every row, so old rows read as new
// rows written by the forms (an empty text, not null). One transaction: a failure leaves no
// column without its values.
void leggTilTekstkolonne(const db::Connection &cn, const QString &tabell, const QString &kolonne)
{
    if (KolonneFinnes(tabell, kolonne, cn))
        return;
    db::Transaction t(cn);
    cn.Execute(QStringLiteral("Alter table %1 add column %2 TEXT").arg(tabell, kolonne));
    cn.Execute(QStringLiteral("Update %1 set %2 = ''").arg(tabell, kolonne));
    t.commit();
    SkrivTilLoggfil(QStringLiteral("Tabellen %1 oppdatert med ny variabel (%2)").arg(tabell, kolonne));
}

// A schema file the program is built with.
QString lesSkjemafil(const QString &navn)
{
    QFile f(QStringLiteral(":/data/schema/%1.sql").arg(navn));
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(3044, QStringLiteral("Finner ikke skjemaet for ") + navn);
    return QString::fromUtf8(f.readAll());
}

// The table as a new records database has it, taken from the schema the program is built with.
QString lagTabellSetning(const db::Connection &cn, const QString &tabell)
{
    const QString skjema = lesSkjemafil(QStringLiteral("Ringdata"));
    const QRegularExpression setning(QStringLiteral(R"(CREATE TABLE %1 \((.*?)\n\);)").arg(tabell),
                                     QRegularExpression::DotMatchesEverythingOption);
    const auto m = setning.match(skjema);
    if (!m.hasMatch())
        throw db::DbError(3078, QStringLiteral("Finner ikke tabellen ") + tabell + QStringLiteral(" i skjemaet"));
    QString kolonner = m.captured(1);
    kolonner.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    kolonner.replace(QRegularExpression(QStringLiteral(R"(\bCOUNTER\b)")),
                     cn.isServer() ? QStringLiteral("SERIAL PRIMARY KEY")
                                   : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabell, kolonner.simplified());
}

bool indeksFinnes(const db::Connection &cn, const QString &navn)
{
    return cn.isServer()
               ? cn.Scalar(QStringLiteral("Select count(*) from pg_indexes where indexname = ?"), {navn.toLower()})
                         .toLongLong() > 0
               : cn.Scalar(QStringLiteral("Select count(*) from sqlite_master where type = 'index' and name = ?"),
                           {navn})
                         .toLongLong() > 0;
}

// Whether a database's RingingData has its unique index of record keys, by connection and
// database.
std::mutex unikLaas;
QHash<QString, bool> &unikePostID()
{
    static QHash<QString, bool> kjent;
    return kjent;
}
QString databasenokkel(const db::Connection &cn) { return cn.name() + QLatin1Char('\n') + cn.databaseName(); }
void kjennUnikePostID(const db::Connection &cn, bool finnes)
{
    const std::lock_guard laas(unikLaas);
    unikePostID().insert(databasenokkel(cn), finnes);
}

// The columns an index is made on; 0 when there is none of that name.
int indekskolonner(const db::Connection &cn, const QString &navn)
{
    return cn.isServer()
               ? cn.Scalar(QStringLiteral("Select coalesce(max(i.indnatts), 0) from pg_index i join pg_class c "
                                          "on c.oid = i.indexrelid where c.relname = ?"),
                           {navn.toLower()})
                     .toInt()
               : cn.Scalar(QStringLiteral("Select count(*) from pragma_index_info(?)"), {navn}).toInt();
}

}  // namespace

bool HarUnikePostID(const db::Connection &cn)
{
    {
        const std::lock_guard laas(unikLaas);
        const auto it = unikePostID().constFind(databasenokkel(cn));
        if (it != unikePostID().constEnd())
            return *it;
    }
    const bool finnes = indeksFinnes(cn, QStringLiteral("RingingData_NOIDUnik"));
    kjennUnikePostID(cn, finnes);
    return finnes;
}

bool KolonneFinnes(const QString &tabell, const QString &kolonne, const db::Connection &cn)
{
    const QSqlRecord rec = cn.database().record(cn.isServer() ? serverNavn(tabell) : tabell);
    const QString stor = kolonne.toUpper();
    for (int i = 0; i < rec.count(); ++i)
        if (rec.fieldName(i).toUpper() == stor)
            return true;
    return false;
}

// Kept with the steps of OppgraderDatabaser below: each table or column one of them adds.
bool LeggesTilVedOppgradering(const QString &tabell, const QString &kolonne)
{
    static const QSet<QString> kjente{QStringLiteral("RINGINGDATA.NOCATCHINGSITE"),
                                      QStringLiteral("RINGINGDATA.NOID"),
                                      QStringLiteral("RINGINGDATA.NOLASTRINGNUMBER"),
                                      QStringLiteral("RINGINGDATA.NOCOLORRING"),
                                      QStringLiteral("DØDEFUGLER."),
                                      QStringLiteral("PROFILTABELL.SISTEVERSJON"),
                                      QStringLiteral("PROFILTABELL.MYEDATA"),
                                      QStringLiteral("PROFILTABELL.PROFILTYPE"),
                                      QStringLiteral("PROFILTABELL.SPRAAK"),
                                      QStringLiteral("PROFIL.GRUPPE"),
                                      QStringLiteral("PROFIL.DOKUMENTASJONSMAPPE")};
    return kjente.contains(tabell.toUpper() + QLatin1Char('.') + kolonne.toUpper());
}

Utfall OppgraderDatabaser()
{
    int steg = 10;
    try {
        // The records columns in the order the exchange files list them, so a file that lacks
        // them all ends up with the column order of a new database.
        leggTilTekstkolonne(cnRingdata, QStringLiteral("RingingData"), felt::Navn(felt::NOCatchingsite));
        steg = 20;
        leggTilTekstkolonne(cnRingdata, QStringLiteral("RingingData"), felt::Navn(felt::NOID));
        steg = 30;
        leggTilTekstkolonne(cnRingdata, QStringLiteral("RingingData"), felt::Navn(felt::NOLastRingnumber));
        steg = 40;
        leggTilTekstkolonne(cnRingdata, QStringLiteral("RingingData"), felt::Navn(felt::NOColorRing));
        steg = 50;
        if (!tabellFinnes(cnRingdata, QStringLiteral("DØDEFUGLER"))) {
            cnRingdata.Execute(lagTabellSetning(cnRingdata, QStringLiteral("DødeFugler")));
            SkrivTilLoggfil(QStringLiteral("Ny tabell (DødeFugler) lagt inn i RingingData"));
        }
        steg = 60;
        leggTilTekstkolonne(cnProfil, QStringLiteral("Profiltabell"), QStringLiteral("SisteVersjon"));
        steg = 70;
        leggTilTekstkolonne(cnProfil, QStringLiteral("Profiltabell"), QStringLiteral("MyeData"));
        steg = 80;
        // The main window keeps the chosen profile and language here; a profile file from before
        // they were kept lacks them.
        leggTilTekstkolonne(cnProfil, QStringLiteral("Profiltabell"), QStringLiteral("Profiltype"));
        leggTilTekstkolonne(cnProfil, QStringLiteral("Profiltabell"), QStringLiteral("Spraak"));
        steg = 90;
        // The version this folder was last opened with; written only when it changes, so an
        // ordinary start leaves the profile and the log alone.
        db::Recordset rs(cnProfil,
                         QStringLiteral("Select ID_Nummer, SisteVersjon from Profiltabell order by ID_Nummer"));
        if (!rs.eof() &&
            (rs.value(QStringLiteral("SisteVersjon")).isNull() || rs.text(QStringLiteral("SisteVersjon")) != Versjon)) {
            cnProfil.Execute(QStringLiteral("Update Profiltabell set SisteVersjon = ? where ID_Nummer = ?"),
                             {Versjon, rs.value(QStringLiteral("ID_Nummer"))});
            SkrivTilLoggfil(QStringLiteral("Tabellen Profiltabell oppdatert med programversjon (%1)").arg(Versjon));
        }
        steg = 100;
        leggTilTekstkolonne(cnStasjoner, QStringLiteral("Profil"), QStringLiteral("Gruppe"));
        steg = 110;
        leggTilTekstkolonne(cnStasjoner, QStringLiteral("Profil"), QStringLiteral("DokumentasjonsMappe"));
        steg = 120;
        // Strikes and transfers are range statements on this index; a folder from before it gets it.
        cnRingdata.Execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS rings_Serie ON rings (NoInst, NoSerie, NoNumber)"));
        cnRingdata.Execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS rings_Skjeve ON rings (NoInst, NoSerie, NoNumber) WHERE ") +
            QLatin1String(SkjevRingSql));
        steg = 130;
        // Record keys are unique from now on; a file that already holds a shared key keeps
        // going without the index, and the log says why.
        if (!indeksFinnes(cnRingdata, QStringLiteral("RingingData_NOIDUnik"))) {
            const qint64 delte =
                cnRingdata
                    .Scalar(QStringLiteral("Select count(*) from (Select NOID from RingingData where NOID <> '' "
                                           "group by NOID having count(*) > 1) d"))
                    .toLongLong();
            if (delte == 0)
                cnRingdata.Execute(
                    QStringLiteral("CREATE UNIQUE INDEX RingingData_NOIDUnik ON RingingData (NOID) WHERE NOID <> ''"));
            else
                SkrivTilLoggfil(QStringLiteral("Like NOID i RingingData: unik indeks ikke lagt inn"));
            kjennUnikePostID(cnRingdata, delte == 0);
        }
        steg = 140;
        // Imports and searches look rings up without their scheme; the report reads the rows not
        // yet reported.
        cnRingdata.Execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS RingingData_Identnum ON RingingData (EUIdentnum)"));
        // With NOReported in it, the count of the rows to report reads this index alone; one on ID
        // alone, from before, is made anew.
        if (indekskolonner(cnRingdata, QStringLiteral("RingingData_Urapportert")) == 1)
            cnRingdata.Execute(QStringLiteral("DROP INDEX RingingData_Urapportert"));
        cnRingdata.Execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS RingingData_Urapportert ON RingingData (ID, NOReported) "
                           "WHERE NOReported IS NULL OR NOReported <> 'R'"));
        // The station's recent birds and catch statistics read a locality's rows by date.
        cnRingdata.Execute(QStringLiteral(
            "CREATE INDEX IF NOT EXISTS RingingData_Koordinater ON RingingData (EUCoordinates, EUDate)"));
        steg = 150;
        // A server database made before the text functions were plain SQL functions gets them
        // anew: the planner inlines those, not the older procedural ones. So does one whose instr
        // does not yet take its common call first, or whose val, year and format do not yet take
        // a plain code or a stored date inline.
        for (const db::Connection *cn :
             {&cnRingdata, &cnBasisdata, &cnLocalities, &cnStasjoner, &cnProfil, &cnLanguages, &cnSentraldata})
            if (cn->isServer() && cn->isOpen() &&
                cn->Scalar(QStringLiteral("Select count(*) from pg_proc p join pg_language l on l.oid = p.prolang "
                                          "where (p.proname = 'instr' and (l.lanname = 'plpgsql' or (p.pronargs = 4 "
                                          "and p.prosrc not like '%start = 1 AND sought <> '''' AND compare = 0%'))) "
                                          "or (p.proname in ('val', 'year', 'format') and l.lanname = 'plpgsql' "
                                          "and p.proargtypes[0] = 'text'::regtype)"))
                        .toLongLong() > 0)
                cn->ExecuteScript(lesSkjemafil(QStringLiteral("pg_functions")), QStringLiteral(";;"));
    } catch (const std::exception &e) {
        return Standardfeil(e, steg);
    }
    return {};
}

}  // namespace tj
