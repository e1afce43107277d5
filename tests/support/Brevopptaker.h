#pragma once
// A letter service for tests: records every call with its arguments and answers as told. While
// it lives it is the installed service; the one before comes back when it goes.
#include "centre/Brevtjeneste.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tj::test {

class Brevopptaker : public Brevtjeneste {
public:
    // Each call as one line: the name and its arguments joined by "|" (a record by its ID).
    QStringList kall;
    // The answer of VelgMottagere; none is a cancel.
    std::optional<Mottakervalg> valg = Mottakervalg{};
    // The path LagKontrolloversiktPdf returns.
    QString oversikt = QStringLiteral("oversikt.pdf");
    bool laget = true;  // what the senders return

    bool SettOppBrevmottakere(const QString &referanse, qint64 id) override;
    std::optional<Mottakervalg> VelgMottagere() override;
    bool DistribuerTilLisenser(const Ringingrad &gjenfunn, const QString &modus, const QString &vedlegg,
                               const QString &tekst) override;
    bool SendBrevTilFinner(const Ringingrad &gjenfunn, const QString &vedlegg) override;
    bool SendGjenfunnsrapportTilUtenlandskSentral(const Ringingrad &gjenfunn, const QString &skjema,
                                                  const QString &land, const QString &tekst,
                                                  const QString &vedlegg) override;
    QString LagKontrolloversiktPdf(const Ringingrad &post, int mottakertype) override;
};

// Installs a recorder for the scope of a test.
class Brevvakt {
public:
    Brevvakt();
    ~Brevvakt();
    Brevvakt(const Brevvakt &) = delete;
    Brevvakt &operator=(const Brevvakt &) = delete;
    Brevopptaker &operator*() const { return *m_opptaker; }
    Brevopptaker *operator->() const { return m_opptaker.get(); }

private:
    std::shared_ptr<Brevopptaker> m_opptaker;
    std::shared_ptr<Brevtjeneste> m_for;
};

}  // namespace tj::test
