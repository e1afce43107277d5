#include "common/Felttabell.h"

namespace tj::felt {

namespace {

constexpr Form T = Form::Tekst, D = Form::Dato, R = Form::Trimmet;

// Name, width, TBE place and form. The widths are those the schema notes (data/schema/Ringdata.sql).
constexpr std::array<Felt, AntallKolonner> kFelter{{
    {"EUScheme", 3, 0, T},
    {"EUIdentMet", 1, 1, T},
    {"EUIdentnum", 10, 2, T},
    {"EUVerification", 0, 3, T},
    {"EUMetalRi", 1, 4, T},
    {"EUOtherMI", 1, 5, T},
    {"EUSpeciesP", 5, 6, T},
    {"EUSpeciesC", 0, 7, T},
    {"EUManipulated", 1, 8, T},
    {"EUMoved", 1, 9, T},
    {"EUCatchingMet", 1, 10, T},
    {"EUCatchingLur", 1, 11, T},
    {"EUSexP", 1, 12, T},
    {"EUSexC", 0, 13, T},
    {"EUAgeP", 1, 14, T},
    {"EUAgeC", 0, 15, T},
    {"EUStatus", 1, 16, T},
    {"EUBroodSize", 0, 17, T},
    {"EUPullusAge", 0, 18, T},
    {"EUAccPullusAge", 0, 19, T},
    {"EUDate", 10, 20, D},
    {"EUAccDate", 1, 21, T},
    {"EUTime", 4, 22, T},
    {"EUPLaceCode", 4, 23, T},
    {"EUCoordinates", 15, 24, T},
    {"EUAccCoordinates", 1, 25, T},
    {"EUCondition", 1, 26, T},
    {"EUCircumstances", 1, 27, T},
    {"EUCircumstancesPres", 1, 28, T},
    {"EUEURINGcodeIdent", 0, 29, T},
    {"EUDistance", 0, 30, T},
    {"EUDirection", 0, 31, T},
    {"EUElapsedTime", 0, 32, T},
    {"EUBiometrical", 0, 33, T},
    {"Free", 0, 34, T},
    {"NOPlace", 0, 35, R},
    {"NOGroup", 0, 36, T},
    {"NOLicense", 0, 37, T},
    {"NORingerFinder", 0, 38, T},
    {"NOInDate", 10, 39, D},
    {"NOReported", 1, 40, T},
    {"NORCircum", 0, 41, T},
    {"NoreXRingnr", 0, 42, T},
    {"NOReference", 10, 43, T},
    {"NOCatchingsite", 20, 44, T},
    {"NOID", 30, 45, R},
    {"NOLastRingnumber", 20, 46, R},
    {"NOColorRing", 40, 47, R},
}};

constexpr bool iTabellensOrden()
{
    for (int i = 0; i < AntallKolonner; ++i)
        if (kFelter[i].tbe != i)
            return false;
    return true;
}
// The columns are numbered as they stand in a TBE line, so a split line is indexed by them.
static_assert(iTabellensOrden());

}  // namespace

const std::array<Felt, AntallKolonner> &Felter() { return kFelter; }

const QStringList &TBEKolonner()
{
    static const QStringList navn = [] {
        QStringList l(TBEAntall);
        for (const Felt &f : kFelter)
            if (f.tbe >= 0)
                l[f.tbe] = QLatin1StringView(f.navn);
        return l;
    }();
    return navn;
}

}  // namespace tj::felt
