-- Jet SQL functions for a server database, so that one statement text serves SQLite and
-- PostgreSQL. Created in each server database at its first start; every statement is
-- CREATE OR REPLACE, so running the file again is harmless.
--
-- Statements are separated by a line holding only ";;" (function bodies contain ";").
-- A piece holding nothing but comments and blank lines is no statement.
--
-- The twins on SQLite are in src/platform/db/JetFunctions.cpp; docs/sql-dialect.md describes
-- both. Numbers in text functions: integer arguments reach the double precision overloads by
-- PostgreSQL's implicit cast; a literal or a bound value of unknown type goes to the text one.
-- Truth values are booleans here (1 and 0 on SQLite), so "= true", "= false" and "not" work.

-- Numbers as text with 15 significant digits and no trailing ".0", as on SQLite.
CREATE OR REPLACE FUNCTION tj_num_text(x double precision) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE SET extra_float_digits = 0
AS $$ SELECT x::text $$;
;;
-- lower() and upper() change only ASCII letters in a database with the C locale; Norwegian
-- names need the Latin-1 letters changed whatever the locale. A text of ASCII alone (in a UTF8
-- database, where its bytes and characters are as many; the test on the constant is decided
-- when the statement is planned) goes without the translation, most of the cost of a search.
-- Not STRICT, so that the planner puts them inline (a NULL gives NULL all the same).
CREATE OR REPLACE FUNCTION tj_lower(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN length('Å') = 1 AND octet_length('Å') = 2 AND octet_length(s) = length(s) THEN lower(s)
  ELSE lower(translate(s, 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ', 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ')) END $$;
;;
CREATE OR REPLACE FUNCTION tj_upper(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN length('Å') = 1 AND octet_length('Å') = 2 AND octet_length(s) = length(s) THEN upper(s)
  ELSE upper(translate(s, 'àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ', 'ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸ')) END $$;
;;
-- {year, month, day, hour, minute, second} of "YYYY-MM-DD[( |T)HH:MM[:SS[.fff]]]" or
-- "DD.MM.YYYY[ HH:MM[:SS]]"; NULL for anything else, an impossible date included.
CREATE OR REPLACE FUNCTION tj_datetime_parts(s text) RETURNS integer[]
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  t text;
  dp text;
  tp text;
  y integer;
  mo integer;
  d integer;
  h integer := 0;
  mi integer := 0;
  se integer := 0;
  last_day integer;
BEGIN
  -- The forms are tested with ~ and taken apart with substr and split_part: regexp_match with
  -- capturing groups costs many times more per row.
  IF s ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}(?: [0-9]{2}:[0-9]{2}:[0-9]{2})?$' THEN
    y := substr(s, 1, 4);
    mo := substr(s, 6, 2);
    d := substr(s, 9, 2);
    IF length(s) = 19 THEN
      h := substr(s, 12, 2);
      mi := substr(s, 15, 2);
      se := substr(s, 18, 2);
    END IF;
  ELSE
    t := btrim(s, E' \t');
    IF t ~ '^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}(?:[ T][0-9]{1,2}:[0-9]{1,2}(?::[0-9]{1,2}(?:[.][0-9]*)?)?)?$' THEN
      dp := substring(t from '^[^ T]+');
      tp := substr(t, length(dp) + 2);
      y := split_part(dp, '-', 1);
      mo := split_part(dp, '-', 2);
      d := split_part(dp, '-', 3);
    ELSIF t ~ E'^[0-9]{1,2}[.][0-9]{1,2}[.][0-9]{4}(?:[ \t]+[0-9]{1,2}:[0-9]{1,2}(?::[0-9]{1,2})?)?$' THEN
      dp := substring(t from E'^[^ \t]+');
      tp := ltrim(substr(t, length(dp) + 1), E' \t');
      d := split_part(dp, '.', 1);
      mo := split_part(dp, '.', 2);
      y := split_part(dp, '.', 3);
    ELSE
      RETURN NULL;
    END IF;
    IF tp <> '' THEN
      h := split_part(tp, ':', 1);
      mi := split_part(tp, ':', 2);
      se := COALESCE(NULLIF(split_part(split_part(tp, ':', 3), '.', 1), ''), '0');
    END IF;
  END IF;
  last_day := CASE WHEN mo = 2 THEN CASE WHEN (y % 4 = 0 AND y % 100 <> 0) OR y % 400 = 0 THEN 29 ELSE 28 END
                   WHEN mo IN (4, 6, 9, 11) THEN 30
                   ELSE 31 END;
  IF mo NOT BETWEEN 1 AND 12 OR d NOT BETWEEN 1 AND last_day OR h > 23 OR mi > 59 OR se > 59 THEN
    RETURN NULL;
  END IF;
  RETURN ARRAY[y, mo, d, h, mi, se];
END
$$;
;;
-- len: characters; a number counts the characters of its text.
CREATE OR REPLACE FUNCTION len(s text) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT length(s) $$;
;;
CREATE OR REPLACE FUNCTION len(x double precision) RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT length(tj_num_text(x)) $$;
;;
-- left and right of text are the built-ins; these take numbers, e.g. right(year(EUDate), 2).
CREATE OR REPLACE FUNCTION "left"(x double precision, n integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT pg_catalog.left(tj_num_text(x), n) $$;
;;
CREATE OR REPLACE FUNCTION "right"(x double precision, n integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT pg_catalog.right(tj_num_text(x), n) $$;
;;
-- The error of a function called outside its domain, as a value of the caller's result type
-- (that of `result_type`). It takes the value that failed, so the planner, which folds calls on
-- constants, can reach it only when the test that chose it is constant too.
CREATE OR REPLACE FUNCTION tj_fail(message text, culprit integer, result_type anyelement) RETURNS anyelement
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
AS $$
BEGIN
  RAISE EXCEPTION '%', message;
END
$$;
;;
-- The text functions below are single SQL expressions over the built-ins, so the planner puts
-- them inline into the statement instead of calling a function per row. A NULL argument gives
-- NULL.
-- mid(s, start[, length]), 1-based; a start below 1 or a negative length is an error, as in VBA.
CREATE OR REPLACE FUNCTION mid(s text, start integer, n integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE
  WHEN s IS NULL OR start IS NULL OR n IS NULL THEN NULL
  WHEN start < 1 THEN tj_fail('mid: start must be 1 or more', start, NULL::text)
  WHEN n < 0 THEN tj_fail('mid: length must not be negative', n, NULL::text)
  ELSE substr(s, start, n)
END $$;
;;
CREATE OR REPLACE FUNCTION mid(s text, start integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE
  WHEN s IS NULL OR start IS NULL THEN NULL
  WHEN start < 1 THEN tj_fail('mid: start must be 1 or more', start, NULL::text)
  ELSE substr(s, start)
END $$;
;;
CREATE OR REPLACE FUNCTION mid(x double precision, start integer, n integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT mid(tj_num_text(x), start, n) $$;
;;
CREATE OR REPLACE FUNCTION mid(x double precision, start integer) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT mid(tj_num_text(x), start) $$;
;;
-- instr([start,] s, sought[, compare]): 1-based position, 0 when not found. compare 0 is
-- binary; without it Jet compares as text, without regard to case.
CREATE OR REPLACE FUNCTION instr(start integer, s text, sought text, compare integer) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE
  WHEN start IS NULL OR s IS NULL OR sought IS NULL OR compare IS NULL THEN NULL
  WHEN start < 1 THEN tj_fail('instr: start must be 1 or more', start, 0)
  WHEN compare NOT BETWEEN -1 AND 2 THEN tj_fail('instr: compare must be 0 (binary) or 1 (text)', compare, 0)
  -- From the first character (the common call) without the cut and the shift, and before the
  -- tests of length: a search's constants decide it when it is planned, and each row then makes
  -- one call of strpos alone (strpos of an empty text is 0).
  WHEN start = 1 AND sought <> '' AND compare = 0 THEN strpos(s, sought)
  WHEN start = 1 AND sought <> '' THEN strpos(tj_lower(s), tj_lower(sought))
  WHEN s = '' OR start > length(s) THEN 0
  WHEN sought = '' THEN start
  WHEN compare = 0 THEN COALESCE(NULLIF(strpos(substr(s, start), sought), 0) + start - 1, 0)
  ELSE COALESCE(NULLIF(strpos(substr(tj_lower(s), start), tj_lower(sought)), 0) + start - 1, 0)
END $$;
;;
CREATE OR REPLACE FUNCTION instr(start integer, s text, sought text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT instr(start, s, sought, 1) $$;
;;
CREATE OR REPLACE FUNCTION instr(s text, sought text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT instr(1, s, sought, 1) $$;
;;
CREATE OR REPLACE FUNCTION ucase(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT tj_upper(s) $$;
;;
CREATE OR REPLACE FUNCTION lcase(s text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT tj_lower(s) $$;
;;
-- val: blanks, tabs and line feeds are left out wherever they stand, then the longest leading
-- decimal number is read; no number at all is 0.
CREATE OR REPLACE FUNCTION tj_val(s text) RETURNS double precision
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  t text := translate(s, E' \t\n', '');
  num text;
  ex text;
BEGIN
  -- substring() without capturing groups: matching with captures is many times slower.
  num := substring(t from '^[+-]?[0-9]*(?:[.][0-9]*)?');
  IF num !~ '[0-9]' THEN
    RETURN 0;
  END IF;
  ex := substring(substr(t, length(num) + 1) from '^[EeDd][+-]?[0-9]+');
  RETURN (num || COALESCE('e' || substr(ex, 2), ''))::double precision;
END
$$;
;;
-- A code of digits alone, the common case, is read inline; the rest goes the long way. Not
-- STRICT, so that the planner puts it inline (a NULL goes on to tj_val, which gives NULL).
CREATE OR REPLACE FUNCTION val(s text) RETURNS double precision
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN length(s) BETWEEN 1 AND 15 AND ltrim(s, '0123456789') = '' THEN s::double precision
  ELSE tj_val(s) END $$;
;;
CREATE OR REPLACE FUNCTION val(x double precision) RETURNS double precision
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT x $$;
;;
-- isnumeric: a decimal number with blanks or tabs around it, "." or "," as decimal point.
CREATE OR REPLACE FUNCTION isnumeric(s text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT COALESCE(s ~ E'^[ \t]*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([EeDd][+-]?[0-9]+)?[ \t]*$', false) $$;
;;
CREATE OR REPLACE FUNCTION isnumeric(x double precision) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT x IS NOT NULL $$;
;;
CREATE OR REPLACE FUNCTION isnull(v anycompatible) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT v IS NULL $$;
;;
CREATE OR REPLACE FUNCTION nz(v anycompatible, otherwise anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT COALESCE(v, otherwise) $$;
;;
-- iif: a NULL condition takes the second branch, as in Jet; a number is true when not 0.
CREATE OR REPLACE FUNCTION iif(c boolean, a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN c THEN a ELSE b END $$;
;;
CREATE OR REPLACE FUNCTION iif(c double precision, a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN c <> 0 THEN a ELSE b END $$;
;;
-- A stored date ("YYYY-MM-DD") whose day is in every month is taken apart inline; any other
-- text goes through tj_datetime_parts. Not STRICT, so that the planner puts them inline.
CREATE OR REPLACE FUNCTION tj_iso_date(s text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT s ~ '^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|1[0-9]|2[0-8])$' $$;
;;
CREATE OR REPLACE FUNCTION year(s text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN tj_iso_date(s) THEN substr(s, 1, 4)::integer ELSE (tj_datetime_parts(s))[1] END $$;
;;
CREATE OR REPLACE FUNCTION month(s text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN tj_iso_date(s) THEN substr(s, 6, 2)::integer ELSE (tj_datetime_parts(s))[2] END $$;
;;
CREATE OR REPLACE FUNCTION day(s text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN tj_iso_date(s) THEN substr(s, 9, 2)::integer ELSE (tj_datetime_parts(s))[3] END $$;
;;
-- format(date, pattern) with VBA's date patterns: yyyy yy y(day of year) mm m dd d hh h nn n
-- ss s, in either case; m or mm after an hour means minutes; \x and "..." are literal; other
-- characters are copied. A value that is no date, or an empty pattern, gives the value back.
CREATE OR REPLACE FUNCTION tj_format(v text, f text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  p integer[] := tj_datetime_parts(v);
  out text := '';
  i integer := 1;
  n integer := length(f);
  c text;
  lc text;
  run integer;
  take integer;
  x text;
  j integer;
  after_hour boolean := false;
BEGIN
  IF p IS NULL OR f = '' THEN
    RETURN v;
  END IF;
  -- The patterns the program uses, without the walk through the pattern.
  CASE lower(f)
    WHEN 'yyyymmdd' THEN
      RETURN lpad(p[1]::text, 4, '0') || lpad(p[2]::text, 2, '0') || lpad(p[3]::text, 2, '0');
    WHEN 'dd.mm.yyyy' THEN
      RETURN lpad(p[3]::text, 2, '0') || '.' || lpad(p[2]::text, 2, '0') || '.' || lpad(p[1]::text, 4, '0');
    WHEN 'yyyymmddhhnnss' THEN
      RETURN lpad(p[1]::text, 4, '0') || lpad(p[2]::text, 2, '0') || lpad(p[3]::text, 2, '0')
          || lpad(p[4]::text, 2, '0') || lpad(p[5]::text, 2, '0') || lpad(p[6]::text, 2, '0');
    ELSE
      NULL;
  END CASE;
  WHILE i <= n LOOP
    c := substr(f, i, 1);
    IF c = E'\\' THEN
      out := out || substr(f, i + 1, 1);
      i := i + 2;
      CONTINUE;
    END IF;
    IF c = '"' THEN
      j := strpos(substr(f, i + 1), '"');
      IF j = 0 THEN
        out := out || substr(f, i + 1);
        EXIT;
      END IF;
      out := out || substr(f, i + 1, j - 1);
      i := i + j + 1;
      CONTINUE;
    END IF;
    lc := lower(c);
    IF lc NOT IN ('y', 'm', 'd', 'h', 'n', 's') THEN
      out := out || c;
      i := i + 1;
      CONTINUE;
    END IF;
    run := 1;
    WHILE i + run <= n AND lower(substr(f, i + run, 1)) = lc LOOP
      run := run + 1;
    END LOOP;
    take := CASE WHEN lc = 'y' THEN CASE WHEN run >= 4 THEN 4 WHEN run >= 2 THEN 2 ELSE 1 END
                 WHEN run >= 2 THEN 2
                 ELSE 1 END;
    i := i + take;
    x := CASE lc
           WHEN 'y' THEN CASE take
                           WHEN 4 THEN p[1]
                           WHEN 2 THEN p[1] % 100
                           ELSE (ARRAY[0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334])[p[2]] + p[3]
                                + CASE WHEN p[2] > 2 AND ((p[1] % 4 = 0 AND p[1] % 100 <> 0) OR p[1] % 400 = 0)
                                       THEN 1 ELSE 0 END
                         END
           WHEN 'm' THEN CASE WHEN after_hour THEN p[5] ELSE p[2] END
           WHEN 'd' THEN p[3]
           WHEN 'h' THEN p[4]
           WHEN 'n' THEN p[5]
           ELSE p[6]
         END::text;
    out := out || CASE WHEN length(x) < take THEN lpad(x, take, '0') ELSE x END;
    after_hour := lc = 'h';
  END LOOP;
  RETURN out;
END
$$;
;;
-- format itself takes the patterns of the searches' order and the lists inline on a stored date;
-- the rest goes through tj_format. It hides the built-in format(text, VARIADIC "any") for exactly
-- two text arguments.
CREATE OR REPLACE FUNCTION format(v text, f text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN tj_iso_date(v) AND lower(f) = 'yyyymmdd' THEN substr(v, 1, 4) || substr(v, 6, 2) || substr(v, 9, 2)
  WHEN tj_iso_date(v) AND lower(f) = 'dd.mm.yyyy' THEN substr(v, 9, 2) || '.' || substr(v, 6, 2) || '.' || substr(v, 1, 4)
  ELSE tj_format(v, f) END $$;
