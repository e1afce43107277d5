#include "common/Oversett.h"

#include "common/Globals.h"

namespace tj {

namespace {

// The English cell of the row whose Norwegian text is `key`; null when there is none.
QVariant engelsk(const QString &key)
{
    if (!cnLanguages.isOpen())
        return {};
    try {
        return cnLanguages.Scalar(QStringLiteral("Select English from Langu where trim(Norwegian) = ?"), {key});
    } catch (const db::DbError &) {
        return {};
    }
}

// The design marks some Norwegian captions with a leading apostrophe, and the table's English
// copies it ("'New ringing"): dropped, unless a later apostrophe closes it as a quote (one
// between two letters is a word's own).
QString utenLedendeApostrof(const QString &en)
{
    const QLatin1Char a('\'');
    if (!en.startsWith(a) || en.startsWith(QLatin1String("''")))
        return en;
    for (qsizetype i = 1; i < en.size(); ++i)
        if (en.at(i) == a && !(en.at(i - 1).isLetter() && i + 1 < en.size() && en.at(i + 1).isLetter()))
            return en;
    return en.mid(1);
}

// The English brings an access key only where the Norwegian text has one: a title, message or
// plain label would show the "&".
QString medTilgangstast(QString en, const QString &norsk)
{
    if (!norsk.contains(QLatin1Char('&')))
        en.remove(QLatin1Char('&'));
    return utenLedendeApostrof(en);
}

// The caption without its apostrophes, but for the minute and second marks of a coordinate
// (59°55'00''N, coarse 59°5-'--'N): those follow a digit, a "-" or another such mark.
QString utenApostrofer(const QString &caption)
{
    QString ut;
    bool merke = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('\'')) {
            const QChar foran = i > 0 ? caption.at(i - 1) : QChar();
            merke = foran.isDigit() || foran == QLatin1Char('-') || (foran == QLatin1Char('\'') && merke);
            if (merke)
                ut += c;
            continue;
        }
        ut += c;
    }
    return ut;
}

QString oversettTekst(const QString &caption)
{
    QString key = caption;
    key.remove(QLatin1Char('\''));
    key.remove(QLatin1Char('&'));
    const QString en = db::Tekst(engelsk(key.trimmed()));
    return en.isEmpty() ? utenApostrofer(caption) : medTilgangstast(en, caption);
}

}  // namespace

QString OversettBildetekst(const QString &caption, const QString &sprak)
{
    if (caption.isEmpty() || sprak == QLatin1String("NOR"))
        return caption;
    if (sprak != QLatin1String("ENG")) {
        QString uten = caption;
        return uten.remove(QLatin1Char('\''));
    }
    return oversettTekst(caption);
}

QString Oversett(const QString &tekst, const QString &sprak)
{
    if (sprak == QLatin1String("NOR"))
        return tekst;
    // The rows are stored without apostrophes on both backends: the key leaves them out alike.
    QString key = tekst.trimmed();
    key.remove(QLatin1Char('\''));
    if (!cnLanguages.isOpen())
        return tekst;
    QVariant row;
    try {
        db::Recordset rs(cnLanguages, QStringLiteral("Select English from Langu where trim(Norwegian) = ?"), {key});
        if (rs.eof())
            return tekst;
        row = rs.value(QStringLiteral("English"));
    } catch (const db::DbError &) {
        return tekst;
    }
    if (sprak == QLatin1String("ENG")) {
        const QString en = db::Tekst(row);
        return en.isEmpty() ? tekst : medTilgangstast(en, tekst);
    }
    return QStringLiteral("#") + tekst;
}

QString OversettTilNorsk(const QString &tekst, const QString &sprak, QString *utenAmpersand)
{
    QString uten = tekst;
    uten.remove(QLatin1Char('&'));
    if (utenAmpersand)
        *utenAmpersand = uten;
    if (sprak == QLatin1String("NOR"))
        return uten;
    if (sprak != QLatin1String("ENG"))
        return {};
    QString key = uten;
    key.remove(QLatin1Char('\''));
    if (!cnLanguages.isOpen())
        return uten;
    try {
        const QVariant no = cnLanguages.Scalar(
            QStringLiteral("Select Norwegian from Langu where replace(English, '&', '') = ?"), {key});
        return no.isNull() ? uten : no.toString();
    } catch (const db::DbError &) {
        return uten;
    }
}

}  // namespace tj
