/*
 * Runs a statement, keeps its whole result in memory and offers it as a set of rows to move
 * through and edit. Open notes the statement and its first table; Requery reads the rows, packed
 * into one byte array where their kinds allow it and otherwise as variants in m_cells. A packed
 * row gets its own copy in m_cells before its held values change, and cell() reads from whichever
 * place holds the row. setValue and AddNew fill a buffer, which Update writes to the database
 * first and to the held row afterwards.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Strom.h"

#include <QRegularExpression>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QStringEncoder>
#include <cstring>
#include <optional>

namespace tj::db {

Recordset::Recordset(const Connection &cn, const QString &sql, const QVariantList &params, Lesing lesing)
{
    Open(cn, sql, params, lesing);
}

namespace {

// The alias marks the column that Requery adds, so it can be recognised in the result and kept out
// of the visible fields.
const QString kRowId = QStringLiteral("tj_rowid");

// Where the row id column goes in a plain query on one table ("Select <list> from <table> ..."),
// or -1: a join, a grouped, distinct or combined result, or a list with expressions has no rows of
// its own to point at.
qsizetype rowIdInsertPosition(const QString &sql)
{
    // The select list may hold no parentheses or quotes, so a function call or a literal in it
    // rules the row id out. The lookahead also rejects catalog tables and names qualified with a
    // dot.
    static const QRegularExpression plain(
        QStringLiteral(R"(^\s*select\s+(?!distinct\b|top\b)[^()'"]*?(?=\s+from\s+(?!pg_|sqlite_)\w+(?![\w.])))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
            QRegularExpression::UseUnicodePropertiesOption);
    // This is a plain word search over everything after the list, so a join inside a subquery of
    // the where clause counts too. Such a match only costs the row id; rowCondition then has other
    // ways to find the row.
    static const QRegularExpression combined(QStringLiteral(R"(\b(join|group\s+by|having|union|intersect|except)\b)"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression fromClause(
        QStringLiteral(R"(^\s+from\s+\w+([^;]*?)(\bwhere\b|\border\b|\blimit\b|$))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption |
            QRegularExpression::UseUnicodePropertiesOption);
    const auto m = plain.match(sql);
    if (!m.hasMatch())
        return -1;
    // The match ends right after the list, before the blank in front of "from". For "select a, b
    // from t" that is 11, and Requery makes it "select a, b, rowid AS tj_rowid from t".
    const qsizetype end = m.capturedEnd(0);
    const QString rest = sql.mid(end);
    if (combined.match(rest).hasMatch())
        return -1;
    // A second table in the from clause ("from a, b").
    const auto f = fromClause.match(rest);
    if (!f.hasMatch() || f.captured(1).contains(QLatin1Char(',')) || f.captured(1).contains(QLatin1Char('(')))
        return -1;
    return end;
}

// A value into a packed row: false for a kind the packing does not keep.
bool pack(QByteArray &out, const QVariant &v)
{
    // Lengths up to 254 take one byte. From 255 on, the byte 0xFF announces a four-byte length, so
    // 0xFF itself is never a short length; readLength undoes this.
    const auto length = [&](qsizetype n) {
        if (n < 0xFF) {
            out += char(n);
        } else {
            out += char(0xFF);
            const qint32 m = qint32(n);
            out.append(reinterpret_cast<const char *>(&m), 4);
        }
    };
    if (!v.isValid() || v.isNull()) {
        if (v.isValid() && v.typeId() != QMetaType::QString) {
            // A null keeps its type (the server's driver types its nulls by column).
            const qint32 type = v.typeId();
            out += 'M';
            out.append(reinterpret_cast<const char *>(&type), 4);
            return true;
        }
        // An invalid variant and a null string share this tag, and both are read back as a null
        // string.
        out += 'N';
        return true;
    }
    switch (v.typeId()) {
    case QMetaType::Int: {
        const qint32 x = v.toInt();
        out += 'i';
        out.append(reinterpret_cast<const char *>(&x), 4);
        return true;
    }
    case QMetaType::Bool:
        out += 'b';
        out += char(v.toBool() ? 1 : 0);
        return true;
    case QMetaType::LongLong: {
        const qint64 x = v.toLongLong();
        out += 'I';
        out.append(reinterpret_cast<const char *>(&x), 8);
        return true;
    }
    case QMetaType::Double: {
        const double x = v.toDouble();
        out += 'F';
        out.append(reinterpret_cast<const char *>(&x), 8);
        return true;
    }
    case QMetaType::QString: {
        const QString &t = *static_cast<const QString *>(v.constData());
        // A null string in a variant that is not itself null fits neither 'N' nor a 'T' of length
        // 0, so the whole row is kept unpacked.
        if (t.isNull())
            return false;
        // Encoded in place, after room for its length (one byte when it cannot reach 0xFF).
        static thread_local QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        out += 'T';
        const qsizetype at = out.size();
        const qsizetype most = utf8.requiredSpace(t.size());
        // The prefix is chosen from the upper bound, because its room must be fixed before the
        // real length is known. A text of 100 ASCII letters can need up to 300 bytes by that
        // bound, so it gets the five-byte form although its stored length is 100. readLength
        // accepts both forms.
        const bool kort = most < 0xFF;
        out.resize(at + (kort ? 1 : 5) + most);
        char *start = out.data() + at + (kort ? 1 : 5);
        const qsizetype n = utf8.appendToBuffer(start, t) - start;
        if (kort) {
            out[at] = char(n);
        } else {
            out[at] = char(0xFF);
            const qint32 m = qint32(n);
            std::memcpy(out.data() + at + 1, &m, 4);
        }
        // Gives back the room that the upper bound reserved and the text did not use, so the next
        // value starts right after this one.
        out.truncate(start - out.constData() + n);
        return true;
    }
    case QMetaType::QByteArray: {
        const QByteArray &b = *static_cast<const QByteArray *>(v.constData());
        out += 'B';
        length(b.size());
        out += b;
        return true;
    }
    default: return false;
    }
}

const char *readLength(const char *p, qsizetype &n)
{
    // Read as unsigned, since a signed char would turn lengths from 128 up into negative numbers.
    const auto first = static_cast<unsigned char>(*p++);
    if (first < 0xFF) {
        n = first;
        return p;
    }
    qint32 m;
    // Packed values lie at arbitrary addresses, so numbers are copied out and not read through a
    // cast pointer.
    std::memcpy(&m, p, 4);
    n = m;
    return p + 4;
}

}  // namespace

void Recordset::Open(const Connection &cn, const QString &sql, const QVariantList &params, Lesing lesing)
{
    Close();
    m_cn = cn;
    m_sql = sql;
    m_params = params;
    m_lesing = lesing;
    // Takes the first name after a "from", also when the statement joins several tables. This is
    // the table that AddNew, Update and Delete write to; without a "from" it stays empty and
    // AddNew refuses.
    static const QRegularExpression fromTable(QStringLiteral(R"(\bfrom\s+([\w]+))"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::UseUnicodePropertiesOption);
    const auto m = fromTable.match(sql);
    m_table = m.hasMatch() ? m.captured(1) : QString();
    // The key is looked up again at the first need, as the new statement may be on another table.
    // Requery leaves it alone because the table is the same.
    m_keyKnown = false;
    Requery();
}

QString Recordset::rowIdColumn() const { return m_cn.isServer() ? QStringLiteral("ctid") : QStringLiteral("rowid"); }

void Recordset::Requery()
{
    const qsizetype at = m_table.isEmpty() ? -1 : rowIdInsertPosition(m_sql);
    QString sql = m_sql;
    if (at >= 0)
        sql.insert(at, QStringLiteral(", ") + rowIdColumn() + QStringLiteral(" AS ") + kRowId);
    m_rows.clear();
    m_cells.clear();
    m_packed.clear();
    // The result is read through once, forward (on the server a row at a time, so the driver
    // never holds it whole), and kept packed.
    std::optional<Strom> q;
    QStringList columns;
    q.emplace(m_cn, sql, m_params, m_lesing);
    for (int i = 0; i < q->kolonner(); ++i)
        columns << q->kolonnenavn(i);
    // The added column counts only if it really came back as the last one. With a, b and tj_rowid,
    // `fields` is 2 and `values` is 3: the row id is stored behind the visible fields, at index
    // m_names.size().
    m_readsRowId = at >= 0 && !columns.isEmpty() && columns.last().compare(kRowId, Qt::CaseInsensitive) == 0;
    const int fields = m_readsRowId ? int(columns.size()) - 1 : int(columns.size());
    setColumns(columns.mid(0, fields));
    {
        const int values = m_readsRowId ? fields + 1 : fields;
        QVector<QVariant> row(values);
        while (q->next()) {
            const qsizetype start = m_packed.size();
            bool packable = true;
            for (int i = 0; i < values && packable; ++i) {
                row[i] = q->value(i);
                packable = pack(m_packed, row[i]);
            }
            if (packable) {
                m_rows.append(Row{-1, start});
                continue;
            }
            // A value of another kind: the row keeps its values as they are.
            m_packed.truncate(start);
            for (int i = 0; i < values; ++i)
                row[i] = q->value(i);
            m_rows.append(Row{m_cells.size()});
            m_cells += row;
            // Each row in m_cells takes m_names.size() + 1 places, the last one for the row id.
            // Without this empty place rowId would read the first value of the next row.
            if (!m_readsRowId)
                m_cells.append(QVariant());
        }
        m_packed.squeeze();
    }
    m_live = m_rows.size();
    m_pos = 0;
    m_open = true;
    m_edit = Edit::None;
}

// The number of names is also the offset of the row id and the width of a row in m_cells, so the
// names may change only while no rows are held. When two columns share a name, the later one wins
// in m_index: for "id, id" a lookup gives 1.
void Recordset::setColumns(const QStringList &names)
{
    m_names = names;
    m_index.clear();
    m_spelled.clear();
    for (int i = 0; i < names.size(); ++i)
        m_index.insert(names[i].toLower(), i);
}

// The connection, statement and parameters stay, so Requery can run the same query again.
void Recordset::Close()
{
    m_rows.clear();
    m_cells.clear();
    m_packed.clear();
    setColumns({});
    m_open = false;
    m_live = 0;
    m_pos = 0;
    m_edit = Edit::None;
}

// m_pos runs from -1 (before the first row) to m_rows.size() (after the last). With no live row
// left, eof and bof are both true wherever m_pos stands.
bool Recordset::eof() const { return !m_open || m_pos >= m_rows.size() || m_live == 0; }
bool Recordset::bof() const { return !m_open || m_pos < 0 || m_live == 0; }

int Recordset::RecordCount() const { return m_open ? m_live : 0; }

// Deleted rows stay in m_rows, marked, so that the indexes of the others do not shift; the moves
// step over them.
void Recordset::skipDeletedForward()
{
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows[m_pos].deleted)
        ++m_pos;
}

void Recordset::skipDeletedBackward()
{
    while (m_pos >= 0 && m_pos < m_rows.size() && m_rows[m_pos].deleted)
        --m_pos;
}

void Recordset::MoveFirst()
{
    m_pos = 0;
    skipDeletedForward();
}

void Recordset::MoveLast()
{
    m_pos = m_rows.size() - 1;
    skipDeletedBackward();
    // No live row was found, so the position goes to the end, where MoveFirst also leaves an empty
    // set.
    if (m_pos < 0)
        m_pos = m_rows.size();
}

void Recordset::MoveNext()
{
    if (m_pos >= m_rows.size())
        throw DbError(3021, QStringLiteral("Enten BOF eller EOF er sann, eller den gjeldende posten er slettet."));
    // This also works from a row just deleted: Delete leaves m_pos on it, and the step leads to
    // the next live row.
    ++m_pos;
    skipDeletedForward();
}

void Recordset::MovePrevious()
{
    if (m_pos < 0)
        throw DbError(3021, QStringLiteral("Enten BOF eller EOF er sann, eller den gjeldende posten er slettet."));
    --m_pos;
    skipDeletedBackward();
}

// Counts live rows from 1. With three rows and the middle one deleted, the last is at index 2 but
// has position 2. The count walks the rows from the start, so it grows slower with the position.
int Recordset::AbsolutePosition() const
{
    if (m_pos < 0 || m_pos >= m_rows.size() || m_rows[m_pos].deleted)
        return -1;
    int n = 0;
    for (int i = 0; i <= m_pos; ++i)
        n += m_rows[i].deleted ? 0 : 1;
    return n;
}

void Recordset::setAbsolutePosition(int position)
{
    int n = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].deleted)
            continue;
        if (++n == position) {
            m_pos = i;
            return;
        }
    }
    // A position below 1 or beyond the live rows ends at eof without an error.
    m_pos = m_rows.size();
}

// m_spelled remembers the index under the exact spelling used, which saves the lower-casing on
// later calls. Names not found are not remembered.
int Recordset::lookup(const QString &field) const
{
    const auto seen = m_spelled.constFind(field);
    if (seen != m_spelled.constEnd())
        return *seen;
    const int i = m_index.value(field.toLower(), -1);
    if (i >= 0)
        m_spelled.insert(field, i);
    return i;
}

int Recordset::fieldIndex(const QString &field) const
{
    const int i = lookup(field);
    if (i < 0)
        throw DbError(3265, QStringLiteral("Finner ikke feltet ") + field + QStringLiteral(" i samlingen."));
    return i;
}

// Values differ in width, so the walk starts at the row's first value and skips to the wanted one;
// later columns cost more. A row of an int, a null string and "ab" is 'i' plus 4 bytes, 'N', then
// 'T', the length 2 and 2 bytes: column 2 is found after skipping 6 bytes. Nothing marks the end
// of a row, so `column` must be one that was packed.
QVariant Recordset::packed(qsizetype start, int column) const
{
    const char *p = m_packed.constData() + start;
    for (int i = 0;; ++i) {
        const char kind = *p++;
        qsizetype n = 0;
        if (kind == 'I' || kind == 'F')
            n = 8;
        else if (kind == 'i' || kind == 'M')
            n = 4;
        else if (kind == 'b')
            n = 1;
        else if (kind == 'T' || kind == 'B')
            p = readLength(p, n);
        if (i == column) {
            switch (kind) {
            case 'N': return QVariant(QMetaType::fromType<QString>());
            case 'M': {
                qint32 type;
                std::memcpy(&type, p, 4);
                return QVariant(QMetaType(type));
            }
            case 'i': {
                qint32 v;
                std::memcpy(&v, p, 4);
                return QVariant(int(v));
            }
            case 'b': return QVariant(*p != 0);
            case 'I': {
                qint64 v;
                std::memcpy(&v, p, 8);
                return QVariant(qlonglong(v));
            }
            case 'F': {
                double v;
                std::memcpy(&v, p, 8);
                return QVariant(v);
            }
            case 'T': return QString::fromUtf8(p, n);
            default: return QByteArray(p, n);
            }
        }
        p += n;
    }
}

QVariant Recordset::cell(int row, int column) const
{
    const Row &r = m_rows[row];
    // The copy in m_cells takes precedence, as it holds the changes made since reading; the packed
    // bytes stay as they were read.
    if (r.at >= 0)
        return m_cells.at(r.at + column);
    return packed(r.source, column);
}

QVariant Recordset::rowId(int row) const
{
    // A packed row without a row id ends at its last field, and reading one further would run into
    // the next row. Rows in m_cells always have the extra place.
    if (m_rows[row].at < 0 && !m_readsRowId)
        return {};
    return cell(row, m_names.size());
}

QVector<QVariant> Recordset::rowValues(int row) const
{
    QVector<QVariant> v;
    v.reserve(m_names.size());
    for (int i = 0; i < m_names.size(); ++i)
        v << cell(row, i);
    return v;
}

// Gives a packed row its own copy in m_cells so it can be changed. `at` is set last, because
// rowValues and rowId still have to read the packed form while the copy is made.
void Recordset::own(int row)
{
    if (m_rows[row].at >= 0)
        return;
    const qsizetype at = m_cells.size();
    m_cells += rowValues(row);
    m_cells.append(rowId(row));
    m_rows[row].at = at;
}

int Recordset::current() const
{
    if (m_pos < 0 || m_pos >= m_rows.size() || m_rows[m_pos].deleted)
        throw DbError(3021, QStringLiteral("Enten BOF eller EOF er sann, eller den gjeldende posten er slettet."));
    return m_pos;
}

QVariant Recordset::value(const QString &field) const
{
    const int i = fieldIndex(field);
    // During an edit or after AddNew the buffer answers, so values just set can be read back, and
    // a new row can be read without a current row.
    if (m_edit != Edit::None)
        return m_buffer.at(i);
    return cell(current(), i);
}

QVariant Recordset::value(int kolonne) const
{
    if (kolonne < 0 || kolonne >= m_names.size())
        throw DbError(3265, QStringLiteral("Finner ikke feltet %1 i samlingen.").arg(kolonne));
    if (m_edit != Edit::None)
        return m_buffer.at(kolonne);
    return cell(current(), kolonne);
}

void Recordset::setValue(const QString &field, const QVariant &v)
{
    const int i = fieldIndex(field);
    // The first assignment starts the edit by itself, with a copy of the current row. current()
    // throws before m_edit is set, so a failed call starts no edit.
    if (m_edit == Edit::None) {
        m_buffer = rowValues(current());
        m_changed = QVector<bool>(m_names.size(), false);
        m_edit = Edit::Editing;
    }
    m_buffer[i] = v;
    // Marks the field as assigned, not as different: setting the same value again still writes it
    // in Update.
    m_changed[i] = true;
}

void Recordset::AddNew()
{
    if (m_table.isEmpty())
        throw DbError(3251, QStringLiteral("Operasjonen støttes ikke for denne typen objekt."));
    if (m_names.isEmpty()) {
        // An open set on a table without rows still knows its columns.
        const QSqlRecord rec = m_cn.database().record(m_cn.isServer() ? m_table.toLower() : m_table);
        QStringList names;
        for (int i = 0; i < rec.count(); ++i)
            names << rec.fieldName(i);
        setColumns(names);
    }
    // The position does not move yet, so CancelUpdate leaves the set on the row it was on.
    m_buffer = QVector<QVariant>(m_names.size());
    m_changed = QVector<bool>(m_names.size(), false);
    m_edit = Edit::Adding;
}

QString Recordset::keyField() const
{
    if (!m_keyKnown) {
        const QSqlIndex pk = m_cn.database().primaryIndex(m_cn.isServer() ? m_table.toLower() : m_table);
        // A key of several columns is treated like no key, and rowCondition then falls back on the
        // row id or the values.
        m_key = pk.count() == 1 ? pk.fieldName(0) : QString();
        m_keyKnown = true;
    }
    return m_key;
}

// Appends its values to `params`, so the caller must already have added those for the marks that
// come earlier in the statement. The values are the held ones, not those in the edit buffer.
QString Recordset::rowCondition(int row, QVariantList &params) const
{
    const QString key = keyField();
    if (!key.isEmpty() && m_index.contains(key.toLower())) {
        params << cell(row, m_index.value(key.toLower()));
        return key + QStringLiteral(" = ?");
    }
    if (const QVariant id = rowId(row); !id.isNull()) {
        params << id;
        return m_cn.isServer() ? QStringLiteral("ctid = CAST(? AS tid)") : QStringLiteral("rowid = ?");
    }
    // Neither key nor row id was read: one row whose columns of the table hold the values read.
    const QSqlRecord columns = m_cn.database().record(m_cn.isServer() ? m_table.toLower() : m_table);
    QStringList parts;
    for (int i = 0; i < m_names.size(); ++i) {
        if (!columns.contains(m_names[i]))  // a computed column
            continue;
        // These comparisons treat two nulls as equal; with "=" a row holding a null in any
        // compared column would never be found.
        parts << m_names[i] + (m_cn.isServer() ? QStringLiteral(" IS NOT DISTINCT FROM ?") : QStringLiteral(" IS ?"));
        params << cell(row, i);
    }
    if (parts.isEmpty())
        throw DbError(3251, QStringLiteral("Operasjonen støttes ikke for denne typen objekt."));
    // Several rows may hold the same values, so the inner select picks one and the outer condition
    // matches its row id alone.
    return QStringLiteral("%1 = (SELECT %1 FROM %2 WHERE %3 LIMIT 1)")
        .arg(rowIdColumn(), m_table, parts.join(QStringLiteral(" AND ")));
}

void Recordset::changeOneRow(const QString &sql, const QVariantList &params, int row)
{
    int changed = 0;
    if (m_cn.isServer() && !rowId(row).isNull()) {
        // The server gives a row a new ctid on every update: keep it for the next change.
        own(row);
        Resultat q = m_cn.run(sql + QStringLiteral(" RETURNING ctid"), params);
        while (q.next()) {
            m_cells[m_rows[row].at + m_names.size()] = q.value(0);
            ++changed;
        }
    } else {
        changed = m_cn.Execute(sql, params);
    }
    // No row matched: for instance, another connection has deleted it, or has updated it so that
    // its ctid is no longer the one read.
    if (changed == 0)
        throw DbError(3197,
                      QStringLiteral("Posten er endret eller slettet av en annen bruker siden den ble lest (tabell ") +
                          m_table + QStringLiteral(")."));
}

// The held row changes only after the database has accepted the statement. If that throws, m_edit
// and the buffer remain, so the caller can try again or call CancelUpdate.
void Recordset::Update()
{
    if (m_edit == Edit::None)
        return;
    const QString key = keyField();
    const int keyIndex = key.isEmpty() ? -1 : m_index.value(key.toLower(), -1);
    QStringList cols;
    QVariantList params;
    for (int i = 0; i < m_names.size(); ++i) {
        // Only assigned fields are written, and the key is left to the database.
        if (m_changed[i] && i != keyIndex) {
            cols << m_names[i];
            params << m_buffer[i];
        }
    }
    if (m_edit == Edit::Adding) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table);
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        QVariant id;
        // The database hands back the key it gave the new row, which goes into the buffer. With
        // key id and only a set, this runs "INSERT INTO t (a) VALUES (?) RETURNING id". Without a
        // usable key the row id is fetched, so that the row can be found later.
        if (keyIndex >= 0) {
            sql += QStringLiteral(" RETURNING ") + key;
            m_buffer[keyIndex] = m_cn.Scalar(sql, params);
        } else {
            id = m_cn.Scalar(sql + QStringLiteral(" RETURNING ") + rowIdColumn(), params);
        }
        // The new row goes last whatever the statement's order, and becomes the current one. Its
        // start is taken before the values are appended.
        m_rows << Row{m_cells.size()};
        m_cells += m_buffer;
        m_cells.append(id);
        ++m_live;
        m_pos = m_rows.size() - 1;
    } else {
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString &c : cols)
                sets << c + QStringLiteral(" = ?");
            // The SET values are already in `params`, so the condition's values follow them, as
            // the marks do in "UPDATE t SET a = ? WHERE id = ?".
            const QString where = rowCondition(m_pos, params);
            changeOneRow(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_table, sets.join(QStringLiteral(", ")), where),
                params, m_pos);
        }
        own(m_pos);
        // Copies just the visible fields; the place behind them keeps the ctid that changeOneRow
        // may have renewed.
        std::copy(m_buffer.cbegin(), m_buffer.cend(), m_cells.begin() + m_rows[m_pos].at);
    }
    m_edit = Edit::None;
}

void Recordset::CancelUpdate() { m_edit = Edit::None; }

void Recordset::Delete()
{
    // Called for its check alone: it throws 3021 when there is no current row.
    current();
    QVariantList params;
    const QString where = rowCondition(m_pos, params);
    changeOneRow(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, where), params, m_pos);
    // Marked only once the database has deleted the row. m_pos stays here, so reading a value
    // throws until the caller moves on.
    m_rows[m_pos].deleted = true;
    --m_live;
    m_edit = Edit::None;
}

}  // namespace tj::db
