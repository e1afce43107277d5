#!/usr/bin/env python3
"""Regenerate data/rows/Basisdata/*.tsv from the EURING code tables and our Norwegian texts.

    python3 data/tools/make_basisdata.py [--euring DIR] [--texts FILE] [--out DIR]

DIR holds the EURING tables (species.tsv, place_code.tsv, ...); the texts file is
data/tools/norwegian_texts.tsv. Standard library only. See docs/basisdata.md.
"""
import argparse
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

# Codes EURING lists but marks as unused: left out of the pick lists.
UNUSED = re.compile(r"^(Code \d+ is not used\.|Reserved\.)$")

# (table, EURING file, code column, text column, language column, counter column)
CODE_TABLES = [
    ("PIM", "primary_identification_method.tsv", "PimCode", "PimText", "PIMLang", None),
    ("MRI", "metal_ring_information.tsv", "MRICode", "mritext", "MRIlang", None),
    ("OMI", "other_marks_information.tsv", "OMICode", "OmiText", "OMILang", "OMIID"),
    ("Manipulated", "manipulated.tsv", "ManipulatedCode", "Manipulatedtext", "ManipulatedLang", None),
    ("MovedBefore", "moved_before_the_encounter.tsv", "MovedBeforeCode", "MovedBeforetext", "MovedBeforeLang", None),
    ("CL", "catching_lures.tsv", "CLCode", "CLtext", "CLlang", None),
    ("CM", "catching_method.tsv", "CMCode", "CMtext", "CMLang", None),
    ("Condition", "condition.tsv", "ConditionCode", "Conditiontext", "ConditionLang", None),
    ("CIR", "circumstances.tsv", "CirCode", "CIRText", "CIRLang", None),
    ("CP", "circumstances_presumed.tsv", "CPCode", "CPtext", "CPLang", None),
    ("Sex", "sex.tsv", "SexCode", "Sextxt", "SexLang", None),
    ("Age", "age.tsv", "AgeCode", "AgeText", "AgeLang", "Ageid"),
    ("S", "status.tsv", "scode", "Stext", "SLang", None),
    ("BS", "brood_size.tsv", "BSCode", "BSText", "BSLang", None),
    ("PA", "pullus_age.tsv", "PACode", "PAText", "PALang", None),
    ("aoPA", "accuracy_of_pullus_age.tsv", "AoPACode", "AoPAText", "AoPALang", None),
    ("AOD", "accuracy_of_date.tsv", "AodCode", "Aodtext", "AodLang", None),
    ("AoCo", "accuracy_of_coordinates.tsv", "AoCoCode", "AoCoText", "AoCoLang", None),
]

# The entry form picks list entries by position; these orders put the codes where it looks.
def order_status(codes):
    # a pullus is entry 10, and entry 0 must not be the pullus code
    return [c for c in codes if c != "-"] + ["-"]

def order_manipulated(codes):
    # the start entry 8 is "normal"; "unknown" stays last for the lost-ring preset
    rest = [c for c in codes if c != "N"]
    rest.insert(rest.index("P"), "N")
    return rest

def order_omi(codes):
    # entry 0 is the default "no other marks" and must not open the colour-code editor
    return ["ZZ"] + [c for c in codes if c != "ZZ"]

REORDER = {"S": order_status, "Manipulated": order_manipulated, "OMI": order_omi}

# The installation's own schemes, missing from the EURING register.
NATIONAL_SCHEMES = [("ZAN", "National scheme", "Norway"),
                    ("ZAB", "National scheme", "Norway"),
                    ("ZAC", "National scheme", "Norway")]

# Species without a known English name get the scientific one, so that an English
# interface (which skips rows without SpcEng) still lists them.
ENGLISH_FALLBACK_TO_SCIENTIFIC = True


def clean(text):
    return re.sub(r"\s+", " ", text or "").strip()


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def read_texts(path):
    nor, species = {}, {}
    for r in read_tsv(path):
        if r["table"] == "species":
            species[r["code"]] = r
        else:
            nor[(r["table"], r["code"])] = clean(r["NOR"])
    return nor, species


def write_tsv(path, header, rows, table=None):
    with open(path, "w", encoding="utf-8", newline="") as f:
        if table:
            f.write(f"#table {table}\n")
        f.write("\t".join(header) + "\n")
        for row in rows:
            cells = []
            for v in row:
                v = "\\N" if v is None else str(v)
                if "\t" in v or "\n" in v or "\r" in v:
                    sys.exit(f"{path}: a value holds a tab or line break: {v!r}")
                cells.append(v)
            f.write("\t".join(cells) + "\n")


def euring_codes(table, path, nor, warnings):
    """(code, English text, Norwegian text) in stored order."""
    rows = read_tsv(path)
    if table == "OMI":
        first = [(r["code"], clean(r["description"])) for r in rows if r["part"] == "first_character"]
        second = [(r["code"], clean(r["description"])) for r in rows if r["part"] == "second_character"]
        items = []
        for c1, t1 in first:
            for c2, t2 in second:
                n1, n2 = nor.get(("OMI.first", c1)), nor.get(("OMI.second", c2))
                items.append((c1 + c2, f"{t1} {t2}", f"{n1}: {n2}" if n1 and n2 else None))
        items += [(r["code"], clean(r["description"]), None) for r in rows if r["part"] == "special_cases"]
    else:
        items = [(r["code"], clean(r["description"]), None) for r in rows]
    items = [i for i in items if not UNUSED.match(i[1])]
    out = {}
    for code, eng, nor_text in items:
        text = nor_text or nor.get((table, code))
        if not text:
            warnings.append(f"{table} {code}: no Norwegian text, the English one is used")
            text = eng
        out[code] = (code, eng, text)
    codes = [i[0] for i in items]
    if table in REORDER:
        codes = REORDER[table](codes)
    for key in nor:
        if key[0] == table and key[1] not in out:
            warnings.append(f"{table} {key[1]}: Norwegian text for a code EURING does not list")
    return [out[c] for c in codes]


def make_code_tables(euring, nor, out, warnings, counts):
    for table, fname, ccol, tcol, lcol, idcol in CODE_TABLES:
        rows = []
        # code by code, the English row before the Norwegian one (the age pairing job reads them so)
        for code, eng, nor_text in euring_codes(table, os.path.join(euring, fname), nor, warnings):
            rows.append((code, eng, "ENG"))
            rows.append((code, nor_text, "NOR"))
        write_tsv(os.path.join(out, f"{table}.tsv"), [ccol, tcol, lcol], rows)
        counts[table] = len(rows)


def make_species(euring, texts, out, warnings, counts):
    rows = []
    known = set()
    for r in read_tsv(os.path.join(euring, "species.tsv")):
        code, lat, notes = r["code"], clean(r["name"]), clean(r["notes"])
        t = texts.get(code)
        if t is not None:
            known.add(code)
            if clean(t["spcLat"]) != lat:
                warnings.append(f"species {code}: texts file says {t['spcLat']!r}, EURING {lat!r}")
        spcnor = clean(t["NOR"]) if t else None
        spceng = clean(t["ENG"]) if t and clean(t["ENG"]) else None
        if spceng is None and ENGLISH_FALLBACK_TO_SCIENTIFIC:
            spceng = lat
        obsolete = lat.lower() == "obsolete code" or notes.lower().startswith("obsolete code")
        rows.append((code, None, spcnor, spceng, lat, None, None, None, None,
                     "L" if spcnor else None, -1 if obsolete else 0, None, None, None))
    for code in sorted(set(texts) - known):
        warnings.append(f"species {code}: in the texts file but not in EURING's list")
    header = ["EUNr", "EUONr", "Spcnor", "SpcEng", "spcLat", "AnDan", "AnSve", "AnFin", "anTys",
              "NoLXL", "EuNotNew", "MusRingSize", "MusRingComments", "MusLocAcc"]
    # The rows of `species`, in a file named in Norwegian.
    write_tsv(os.path.join(out, "arter.tsv"), header, rows, table="species")
    counts["species"] = len(rows)


CODE_TOKEN = re.compile(r"\b[A-Z]{2}[A-Z0-9-]{2}\b")


def old_code(notes):
    # "formerly Dahomey XQ00", "Formerly SU95": one code named as the former one
    if not re.search(r"\bformerly\b", notes, re.IGNORECASE):
        return None
    codes = CODE_TOKEN.findall(notes)
    return codes[0] if len(codes) == 1 else None


def make_place(euring, out, counts):
    src = read_tsv(os.path.join(euring, "place_code.tsv"))
    # current codes first, so that a look-up taking the first row of a code gets today's name
    src = [r for r in src if r["is_current"] == "True"] + [r for r in src if r["is_current"] != "True"]
    prefixes = {}
    for r in src:
        prefixes.setdefault(r["place_code"][:2], []).append(r)
    rows, done = [], set()
    for r in src:
        code = r["place_code"]
        prefix = code[:2]
        if prefix not in done:
            done.add(prefix)
            group = prefixes[prefix]
            countries = {clean(g["country"]) for g in group}
            # a country known only by its regions gets a country row, which the country look-ups need
            if len(countries) == 1 and not any(g["place_code"][2:] in ("--", "00") for g in group):
                rows.append((prefix + "--", None, countries.pop(), None))
        rows.append((code, old_code(clean(r["notes"])), clean(r["region"]) or clean(r["country"]), None))
    write_tsv(os.path.join(out, "place.tsv"), ["CodePlace", "OldCodePlace", "Place", "ExtendedPlace"], rows)
    counts["place"] = len(rows)


def make_scheme(euring, out, counts):
    # the register holds one row without a code: left out
    rows = [(r["code"], clean(r["ringing_centre"]), clean(r["country"]))
            for r in read_tsv(os.path.join(euring, "ringing_scheme.tsv")) if r["code"].strip()]
    have = {r[0] for r in rows}
    rows += [s for s in NATIONAL_SCHEMES if s[0] not in have]
    rows.sort(key=lambda r: r[0])
    write_tsv(os.path.join(out, "scheme.tsv"), ["SchemeID", "schemena", "schemeco"], rows)
    counts["scheme"] = len(rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--euring", default="/work/shared/data/euring")
    ap.add_argument("--texts", default=os.path.join(HERE, "norwegian_texts.tsv"))
    ap.add_argument("--out", default=os.path.join(REPO, "data", "rows", "Basisdata"))
    args = ap.parse_args()

    nor, species_texts = read_texts(args.texts)
    os.makedirs(args.out, exist_ok=True)
    warnings, counts = [], {}
    make_code_tables(args.euring, nor, args.out, warnings, counts)
    make_species(args.euring, species_texts, args.out, warnings, counts)
    make_place(args.euring, args.out, counts)
    make_scheme(args.euring, args.out, counts)
    for w in warnings:
        print("warning:", w, file=sys.stderr)
    for table in sorted(counts, key=str.lower):
        print(f"{table}\t{counts[table]}")


if __name__ == "__main__":
    main()
