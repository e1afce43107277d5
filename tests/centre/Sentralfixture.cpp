/*
 * Fills RingingData from a tab-separated file whose first line names the columns, and builds the
 * callback that answers and records a job's questions.
 */
#include "Sentralfixture.h"

#include "Fixture.h"

#include "platform/msg/Dialogs.h"

#include <QFile>
#include <QVariantMap>

namespace tj::test {

void leggInnSentralrader()
{
    QFile f(fixture(QStringLiteral("centre/rader.tsv")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList linjer = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList kolonner = linjer.first().split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QStringList v = linjer[i].split(QLatin1Char('\t'));
        QVariantMap rad;
        // Each row needs the header's field count or more, as that count drives the index into v.
        for (qsizetype k = 0; k < kolonner.size(); ++k)
            rad.insert(kolonner[k], v[k] == QLatin1String("\\N") ? QVariant(QMetaType::fromType<QString>()) : v[k]);
        leggInnRingingData(rad);
    }
}

Sporsmal Svarer::spor()
{
    // The lambda keeps this, so the Svarer must outlive the callback.
    return [this](const QString &tekst, int knapper) -> int {
        vist << tekst;
        for (const auto &[start, s] : svar)
            if (tekst.startsWith(start))
                return s;
        // The mask drops icon flags, so vbYesNo combined with an icon still gives Yes.
        return (knapper & 0xF) == msg::vbYesNo ? int(msg::vbYes) : int(msg::vbOK);
    };
}

}  // namespace tj::test
