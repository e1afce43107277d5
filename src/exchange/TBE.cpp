#include "exchange/TBE.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "exchange/Sensitiv.h"
#include "platform/msg/Dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QSaveFile>

namespace tj {

namespace {

enum Form { Lagret, Dato, Trimmet };

struct Kolonne {
    const char *navn;
    Form form;
};

const Kolonne kKolonner[] = {
    {"EUScheme", Lagret},
    {"EUIdentMet", Lagret},
    {"EUIdentnum", Lagret},
    {"EUVerification", Lagret},
    {"EUMetalRi", Lagret},
    {"EUOtherMI", Lagret},
    {"EUSpeciesP", Lagret},
    {"EUSpeciesC", Lagret},
    {"EUManipulated", Lagret},
    {"EUMoved", Lagret},
    {"EUCatchingMet", Lagret},
    {"EUCatchingLur", Lagret},
    {"EUSexP", Lagret},
    {"EUSexC", Lagret},
    {"EUAgeP", Lagret},
    {"EUAgeC", Lagret},
    {"EUStatus", Lagret},
    {"EUBroodSize", Lagret},
    {"EUPullusAge", Lagret},
    {"EUAccPullusAge", Lagret},
    {"EUDate", Dato},
    {"EUAccDate", Lagret},
    {"EUTime", Lagret},
    {"EUPLaceCode", Lagret},
    {"EUCoordinates", Lagret},
    {"EUAccCoordinates", Lagret},
    {"EUCondition", Lagret},
    {"EUCircumstances", Lagret},
    {"EUCircumstancesPres", Lagret},
    {"EUEURINGcodeIdent", Lagret},
    {"EUDistance", Lagret},
    {"EUDirection", Lagret},
    {"EUElapsedTime", Lagret},
    {"EUBiometrical", Lagret},
    {"Free", Lagret},
    {"NOPlace", Trimmet},
    {"NOGroup", Lagret},
    {"NOLicense", Lagret},
    {"NORingerFinder", Lagret},
    {"NOInDate", Dato},
    {"NOReported", Lagret},
    {"NORCircum", Lagret},
    {"NoreXRingnr", Lagret},
    {"NOReference", Lagret},
    {"NOCatchingsite", Lagret},
    {"NOID", Trimmet},
    {"NOLastRingnumber", Trimmet},
    {"NOColorRing", Trimmet},
};
constexpr int kPosisjon = 24;  // EUCoordinates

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

// A value that cannot break its line: the separator and line breaks have no place in a field.
QString feltverdi(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char(';'), QLatin1Char(':'));
    return s;
}

}  // namespace

const QStringList &TBEKolonner()
{
    static const QStringList navn = [] {
        QStringList l;
        for (const Kolonne &k : kKolonner)
            l << QLatin1String(k.navn);
        return l;
    }();
    return navn;
}

QString LagTBELinje(const db::Recordset &rs, bool generaliser)
{
    QString linje;
    for (int i = 0; i < int(std::size(kKolonner)); ++i) {
        const Kolonne &k = kKolonner[i];
        const QVariant v = rs.value(QLatin1String(k.navn));
        QString s = k.form == Dato ? somDato(v) : db::Tekst(v);
        if (i == kPosisjon && generaliser)
            s = GeneraliserKoordinater(s, rs.text(QStringLiteral("EUAccCoordinates")),
                                       rs.text(QStringLiteral("EUSpeciesP")));
        s = feltverdi(s);
        if (k.form == Trimmet)
            s = utenBlanke(s);
        linje += s + QLatin1Char(';');
    }
    linje.remove(QStringLiteral("\r\n"));
    return linje;
}

void MerkRapportert(const QList<QVariant> &id)
{
    QList<QVariantList> rader;
    rader.reserve(id.size());
    for (const QVariant &v : id)
        rader << QVariantList{v};
    db::Transaction t(cnRingdata);
    cnRingdata.ExecuteMany(QStringLiteral("Update ringingdata Set NOReported = 'R' where ID = ?"), rader);
    t.commit();
}

bool SendTBEFilMedEpost(const QString &path, qsizetype antall)
{
    const QString adresse = settings::text(QLatin1String(settings::SentralEpost)).trimmed();
    if (!FinnesDetEMail() || adresse.isEmpty())
        return false;
    const QString fil = QFileInfo(path).fileName();
    const Utfall u = SendEmailFraSentralen(
        settings::text(QLatin1String(settings::SentralNavn)), adresse, {path},
        T(QStringLiteral("Rapportering til sentralen")) + QStringLiteral(": ") + fil,
        T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(antall) + QLatin1Char(' ') +
            T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') + fil + QLatin1Char('.'));
    VisUtfall(u);
    return static_cast<bool>(u);
}

void MerkSendt(const QList<QVariant> &id, const QString &path)
{
    MerkRapportert(id);
    SkrivTilLoggfil(T(QStringLiteral("Totalt")) + QLatin1Char(' ') + QString::number(id.size()) + QLatin1Char(' ') +
                    T(QStringLiteral("forekomster skrevet til TBE-fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                    T(QStringLiteral("ble registrert som rapportert.")));
    msg::MsgBox(T(QStringLiteral("Fila ble sendt til sentralen.")), msg::vbInformation);
}

void IkkeMerket(const QString &path)
{
    msg::MsgBox(T(QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som")) + QLatin1Char(' ') +
                    path + QLatin1Char('.'),
                msg::vbInformation);
}

bool SkrivTBEFil(db::Recordset &rs, const QString &path, int16_t sendeflagg, QList<QVariant> *skrevet)
{
    QList<QVariant> id;
    qint64 n = 0;
    try {
        Avbrutt = 0;
        bool generaliser = false;
        rs.MoveFirst();
        if (Ordning == QLatin1String("ZAN") && erSentralen() && !rs.eof()) {
            const QVariant art = rs.value(QStringLiteral("EUSpeciesP"));
            if (art.isNull())
                throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
            if (ErSensitivArt(art.toString()) && TellPoster(rs) <= 2 &&
                msg::MsgBox(T(QStringLiteral("Skal stedsnøyaktigheten skrives ut automatisk med hensyn på "
                                             "rødlistearter? Alternativet er at alt skrives ut med eksakte minutter "
                                             "og sekunder.")),
                            msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
                generaliser = true;
        }
        // A save file: the file is whole or the old one stays.
        QSaveFile fil(path);
        if (!fil.open(QIODevice::WriteOnly))
            throw Feil(75, QStringLiteral("Fila kan ikke skrives: ") + path);
        rs.MoveFirst();
        while (!rs.eof()) {
            if (generaliser) {
                for (const char *f : {"EUCoordinates", "EUAccCoordinates", "EUSpeciesP"})
                    if (rs.value(QLatin1String(f)).isNull())
                        throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
            }
            const QByteArray linje = tilAnsi(LagTBELinje(rs, generaliser) + QStringLiteral("\r\n"));
            if (fil.write(linje) != linje.size())
                throw Feil(61, fil.errorString());
            id << rs.value(QStringLiteral("ID"));
            ++n;
            rs.MoveNext();
            // Painting goes on; commands wait until the file is written.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (!fil.commit())
            throw Feil(61, fil.errorString());
        rs.MoveFirst();

        const QString skrevetTekst = T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(n) +
                                     QLatin1Char(' ') + T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') +
                                     path;
        if (!erSentralen()) {
            if (sendeflagg != 0) {
                if (msg::MsgBox(skrevetTekst + QStringLiteral(". ") +
                                    T(QStringLiteral("Trykk 'OK', og fila blir automatisk sendt videre til sentralen. "
                                                     "Overføringa kan noe tid.")),
                                msg::vbQuestion | msg::vbOKCancel) == msg::vbCancel)
                    Avbrutt = -1;
            } else {
                msg::MsgBox(skrevetTekst + QLatin1Char('.'), msg::vbInformation);
            }
        }
        SkrivTilLoggfil(T(QStringLiteral("Det ble eksportert")) + QLatin1Char(' ') + QString::number(n) +
                        QLatin1Char(' ') + T(QStringLiteral("forekomster til TBE-fila")) + QLatin1Char(' ') + path +
                        QLatin1Char('.'));
        if (skrevet)
            *skrevet = id;

        // Leave to send: the file goes to the centre by mail now, and its rows are marked only
        // when it went.
        if (!erSentralen() && sendeflagg == 0 &&
            msg::MsgBox(T(QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?")),
                        msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
            if (SendTBEFilMedEpost(path, n)) {
                MerkSendt(id, path);
                while (!rs.eof())
                    rs.MoveNext();
            } else {
                IkkeMerket(path);
            }
        }
        return true;
    } catch (const std::exception &e) {
        VisStandardFeil(e, 0);
        return false;
    }
}

}  // namespace tj
