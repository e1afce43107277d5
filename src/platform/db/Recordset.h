#pragma once
// What the design's code expects of an ADO recordset, over a fully read query result:
// EOF/BOF, the Move functions, RecordCount, fields by name (letter case ignored), and
// AddNew/Update/Delete on the key of the table the query reads. A plain query on one table also
// reads each row's own id (rowid, or ctid on the server), so a row of a table without a key is
// changed alone even when other rows hold the same values. Update and Delete that find their row
// gone (or, on the server, changed since it was read) throw DbError 3197.
#include "platform/db/Connection.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tj::db {

class Recordset {
public:
    Recordset() = default;
    Recordset(const Connection &cn, const QString &sql, const QVariantList &params = {}, Lesing lesing = Lesing::Lang);

    void Open(const Connection &cn, const QString &sql, const QVariantList &params = {}, Lesing lesing = Lesing::Lang);
    void Requery();
    void Close();
    bool isOpen() const { return m_open; }

    bool eof() const;
    bool bof() const;
    // Rows not deleted; 0 for a closed set.
    int RecordCount() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // 1-based position of the current row among the rows not deleted; -1 outside the rows.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);

    int FieldCount() const { return m_names.size(); }
    QString FieldName(int i) const { return m_names.value(i); }
    bool HasField(const QString &name) const { return lookup(name) >= 0; }

    // Value of a field of the current row; throws DbError at EOF/BOF or for an unknown field.
    QVariant value(const QString &field) const;
    QVariant operator[](const QString &field) const { return value(field); }
    // Value as text: null gives "".
    QString text(const QString &field) const { return Tekst(value(field)); }
    // A field's position (letter case ignored), -1 when the set has none, and the value at it:
    // for readers that find their columns once and then read many rows.
    int kolonne(const QString &field) const { return lookup(field); }
    QVariant value(int kolonne) const;
    void setValue(const QString &field, const QVariant &v);

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();

    QString table() const { return m_table; }
    QString source() const { return m_sql; }
    const Connection &connection() const { return m_cn; }

private:
    // A row read is packed into m_packed (a byte of kind, then the value: a whole or real
    // number, a truth value, a text's UTF-8 or bytes, or the type of a null; its id last), a few
    // bytes a value where a QVariant and its text take ten times that; a row added or changed, or
    // one holding a value of another kind, has its values in m_cells, its id after them.
    struct Row {
        qsizetype at = -1;      // first value in m_cells, or -1
        qsizetype source = -1;  // its start in m_packed
        bool deleted = false;
    };
    QVariant packed(qsizetype start, int column) const;
    int fieldIndex(const QString &field) const;
    // Column of a name (letter case ignored), or -1; each spelling is lowered once.
    int lookup(const QString &field) const;
    void setColumns(const QStringList &names);
    // The current row's number; throws at EOF/BOF or on a deleted row.
    int current() const;
    QVariant cell(int row, int column) const;
    QVariant rowId(int row) const;  // null when the query does not read it
    QVector<QVariant> rowValues(int row) const;
    // Gives a row its own values in m_cells (to change them).
    void own(int row);
    void skipDeletedForward();
    void skipDeletedBackward();
    QString keyField() const;
    QString rowCondition(int row, QVariantList &params) const;
    QString rowIdColumn() const;
    // Runs an UPDATE or DELETE meant for one row; throws when it changed none.
    void changeOneRow(const QString &sql, const QVariantList &params, int row);

    Connection m_cn;
    QString m_sql;
    QVariantList m_params;
    Lesing m_lesing = Lesing::Lang;
    QString m_table;
    bool m_readsRowId = false;
    QStringList m_names;
    QHash<QString, int> m_index;            // by lower-case name
    mutable QHash<QString, int> m_spelled;  // by the spelling asked for
    QVector<Row> m_rows;
    QVector<QVariant> m_cells;  // m_names.size() values and the row id a row
    QByteArray m_packed;
    int m_live = 0;
    int m_pos = 0;  // -1 = BOF, m_rows.size() = EOF
    bool m_open = false;
    mutable QString m_key;
    mutable bool m_keyKnown = false;

    enum class Edit { None, Editing, Adding };
    Edit m_edit = Edit::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_changed;
};

}  // namespace tj::db
