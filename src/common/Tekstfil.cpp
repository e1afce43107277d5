#include "common/Tekstfil.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tj {

QByteArray tilAnsi(const QString &tekst)
{
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    if (!enc.isValid())
        return tekst.toLatin1();
    return enc.encode(tekst);
}

QString fraFilbytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    QStringDecoder ansi("windows-1252", QStringConverter::Flag::Stateless);
    if (!ansi.isValid())
        return QString::fromLatin1(bytes);
    return ansi.decode(bytes);
}

bool lesLinjer(const QString &path, QStringList &linjer)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString all = fraFilbytes(f.readAll());
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linjer = all.split(QLatin1Char('\n'));
    if (!linjer.isEmpty() && linjer.last().isEmpty())
        linjer.removeLast();
    return true;
}

bool skrivLinjer(const QString &path, const QStringList &linjer)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &l : linjer)
        f.write(tilAnsi(l + QStringLiteral("\r\n")));
    return f.commit();
}

}  // namespace tj
