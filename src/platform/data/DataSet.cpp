/*
 * Implements the cursor over rows that a subclass's SELECT supplies: fetch() runs that statement
 * and readRows() fills two parallel lists, the field values and the row identities, which every
 * insert, remove and refetch keeps the same length. Every move ends in moveTo(), which runs the
 * after-scroll hooks, refetches each linked detail and signals the change, so one move of a master
 * cascades down the whole chain. The base class is read-only; its checkBrowseMode() only forwards
 * to the details. Field names are found without regard to case, through a map built on the first
 * lookup.
 */
#include "DataSet.h"

#include "Connection.h"
#include "DatabaseError.h"
#include "PolishText.h"

#include <QSqlQuery>

namespace tvx::data {

DataSet::DataSet(Connection& connection, QObject* parent) : QObject(parent), conn_(connection) {}

DataSet::~DataSet()
{
    // Unlinks both ways: the master stops refreshing this dataset, and the details stop reading a
    // destroyed master.
    if (master_)
        master_->details_.removeAll(this);
    for (DataSet* d : std::as_const(details_))
        d->master_ = nullptr;
}

void DataSet::open()
{
    if (isOpen())
        return;
    // Fields must be known before the fetch, since readRows() sizes each row from fields_.
    prepareFields();
    fetch();
    state_ = State::Browse;
    // An empty result leaves no current record (recNo 0) with bof and eof both set; otherwise the
    // cursor is on the first row with bof set.
    moveTo(rows_.isEmpty() ? -1 : 0, true, rows_.isEmpty());
    Q_EMIT stateChanged();
    Q_EMIT rowsReset();
}

void DataSet::close()
{
    if (!isOpen())
        return;
    rows_.clear();
    rowIds_.clear();
    statement_.reset();
    statementSql_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    state_ = State::Inactive;
    Q_EMIT stateChanged();
    Q_EMIT rowsReset();
}

void DataSet::refresh()
{
    if (!isOpen())
        return;
    checkBrowseMode();
    // The identity is taken before fetch() clears rowIds_.
    const QVariant id = rowId(cur_);
    const int old = cur_;
    fetch();
    int row = (id.isValid() && !id.isNull()) ? int(rowIds_.indexOf(id)) : -1;
    // When the record is gone, the old position is kept within range: with the cursor on row 7 and
    // 5 rows left, it lands on row 4.
    if (row < 0)
        row = rows_.isEmpty() ? -1 : std::clamp(old, 0, int(rows_.size()) - 1);
    Q_EMIT rowsReset();
    moveTo(row, row <= 0, rows_.isEmpty());
}

void DataSet::fetch()
{
    rows_.clear();
    rowIds_.clear();
    // A detail whose master has no usable record stays empty and runs no query.
    if (master_ && !masterHasRecord())
        return;
    // Moving a master refetches its details many times with the same
    // statement; preparing it once keeps a move cheap.
    const QString sql = selectSql();
    // The SQL is compared as text, so a changed filter or order prepares a new statement.
    if (!statement_ || sql != statementSql_) {
        statement_ = std::make_unique<QSqlQuery>(conn_.prepare(sql));
        statementSql_ = sql;
    }
    QSqlQuery& q = *statement_;
    // Values are bound by position again on every fetch.
    for (const QVariant& p : selectParams())
        q.addBindValue(p);
    conn_.exec(q);
    readRows(q);
    // Releases the result so the same statement can be executed again on the next fetch.
    q.finish();
}

void DataSet::readRows(QSqlQuery& q)
{
    const int n = int(fields_.size());
    while (q.next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i)
            row[i] = normalizedValue(fields_[i].type, q.value(i + 1));
        rows_.append(std::move(row));
        rowIds_.append(q.value(0));
    }
}

void DataSet::setState(State s)
{
    if (state_ == s)
        return;
    state_ = s;
    Q_EMIT stateChanged();
}

void DataSet::moveTo(int row, bool bofFlag, bool eofFlag)
{
    cur_ = row;
    // An empty dataset always reports both bof and eof, whatever the caller passed.
    bof_ = bofFlag || rows_.isEmpty();
    eof_ = eofFlag || rows_.isEmpty();
    scrolled();
}

void DataSet::scrolled()
{
    afterScroll_.run(*this);
    refreshDetails();
    Q_EMIT currentChanged();
}

void DataSet::refreshDetails()
{
    for (DataSet* d : std::as_const(details_))
        d->masterChanged();
}

void DataSet::masterChanged()
{
    if (!isOpen())
        return;
    // The unposted record belongs to the old master, and the fetch below discards the rows it was
    // edited in, so it must be posted or cancelled first.
    if (isEditing()) {
        // The master moved under an unposted record; it belongs to the old master.
        checkBrowseMode();
    }
    fetch();
    Q_EMIT rowsReset();
    moveTo(rows_.isEmpty() ? -1 : 0, true, rows_.isEmpty());
}

bool DataSet::masterHasRecord() const
{
    if (!master_ || !master_->isOpen() || master_->isEmpty() || master_->cur_ < 0)
        return false;
    // A new master record has no key yet, so nothing can belong to it.
    if (master_->state() == State::Insert)
        return false;
    return true;
}

QVariant DataSet::masterValue(const QString& masterField) const
{
    if (!masterHasRecord())
        return {};
    const int i = master_->fieldIndex(masterField);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(masterField));
    // Reads the master's fetched row, not its edit buffer, so an unposted change to a master field
    // does not reach the detail.
    return storageValue(master_->fields_[i].type, master_->rows_[master_->cur_][i]);
}

void DataSet::first()
{
    checkBrowseMode();
    moveTo(rows_.isEmpty() ? -1 : 0, true, false);
}

void DataSet::last()
{
    checkBrowseMode();
    moveTo(int(rows_.size()) - 1, false, true);
}

void DataSet::next()
{
    checkBrowseMode();
    if (cur_ + 1 < rows_.size())
        moveTo(cur_ + 1, false, false);
    else
        eof_ = true;
}

void DataSet::prior()
{
    checkBrowseMode();
    if (cur_ > 0)
        moveTo(cur_ - 1, false, false);
    else
        bof_ = true;
}

void DataSet::moveBy(int distance)
{
    if (distance == 0 || rows_.isEmpty())
        return;
    checkBrowseMode();
    // Example: with 10 rows, the cursor on row 2 and a distance of -5, the target is row 0 and bof
    // is set; already on row 0, only the flags change.
    const int target = std::clamp(cur_ + distance, 0, int(rows_.size()) - 1);
    const bool hitStart = cur_ + distance < 0;
    const bool hitEnd = cur_ + distance >= rows_.size();
    if (target != cur_)
        moveTo(target, hitStart, hitEnd);
    else {
        bof_ = hitStart;
        eof_ = hitEnd;
    }
}

void DataSet::setRecNo(int recNo)
{
    if (rows_.isEmpty())
        return;
    checkBrowseMode();
    // Record numbers are 1-based and clamped: 0 goes to the first row, and 100 goes to the last of
    // 10 rows.
    const int target = std::clamp(recNo - 1, 0, int(rows_.size()) - 1);
    if (target != cur_)
        moveTo(target, false, false);
}

bool DataSet::locate(const QStringList& fields, const QVariantList& values, LocateOptions options)
{
    QList<int> idx;
    for (const QString& f : fields) {
        const int i = fieldIndex(f);
        if (i < 0)
            throw DatabaseError(QStringLiteral("Field '%1' not found").arg(f));
        idx.append(i);
    }
    auto matches = [&](const QVector<QVariant>& row) {
        for (int k = 0; k < idx.size(); ++k) {
            const FieldDef& def = fields_[idx[k]];
            // The wanted value is brought to the field's type first, so it compares like the
            // stored values, which were normalized the same way when they were read.
            const QVariant want = normalizedValue(def.type, values.value(k));
            const QVariant have = row[idx[k]];
            // A null matches only a null.
            if (want.isNull() || have.isNull()) {
                if (want.isNull() != have.isNull())
                    return false;
                continue;
            }
            if (def.type == FieldType::Text || def.type == FieldType::Memo) {
                const QString a = have.toString();
                const QString b = want.toString();
                const Qt::CaseSensitivity cs =
                    options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                // With partialKey the stored text need only begin with the wanted text.
                if (options.partialKey ? !a.startsWith(b, cs) : a.compare(b, cs) != 0)
                    return false;
            } else if (have != want) {
                return false;
            }
        }
        return true;
    };
    for (int r = 0; r < rows_.size(); ++r) {
        if (matches(rows_[r])) {
            // The mode is checked only once a match is found, so a failed locate leaves the record
            // being edited untouched.
            checkBrowseMode();
            if (r != cur_)
                moveTo(r, false, false);
            return true;
        }
    }
    return false;
}

size_t DataSet::FieldNameHash::operator()(const QString& name) const noexcept
{
    // Field names are plain ASCII but for rare exceptions: those letters
    // fold without a look-up in the Unicode tables.
    size_t h = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // ASCII capitals are folded by adding 32, so names equal apart from case hash alike, as
        // FieldNameEqual requires.
        h = h * 31 +
            (u < 0x80 ? (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : c.toCaseFolded().unicode());
    }
    return h;
}

void DataSet::setFields(QList<FieldDef> fields)
{
    fields_ = std::move(fields);
    // Emptied so the next fieldIndex() builds it again for the new fields.
    fieldIndex_.clear();
}

int DataSet::fieldIndex(const QString& name) const
{
    // Built lazily; with duplicate names, emplace keeps the first index.
    if (fieldIndex_.empty())
        for (int i = 0; i < fields_.size(); ++i)
            fieldIndex_.emplace(fields_[i].name, i); // the first of a name stays
    const auto it = fieldIndex_.find(name);
    return it == fieldIndex_.end() ? -1 : it->second;
}

Field DataSet::field(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return Field(this, i);
}

QVariant DataSet::valueAt(int row, int column) const
{
    // The current row reads through currentBuffer(), so a subclass's edit buffer shows in grids.
    if (row == cur_) {
        if (const QVector<QVariant>* buf = currentBuffer())
            return buf->value(column);
    }
    if (row < 0 || row >= rows_.size())
        return {};
    return rows_[row].value(column);
}

QVariantMap DataSet::currentRecord() const
{
    QVariantMap out;
    const QVector<QVariant>* buf = currentBuffer();
    for (int i = 0; i < fields_.size(); ++i)
        out.insert(fields_[i].name, buf ? storageValue(fields_[i].type, buf->value(i)) : QVariant());
    return out;
}

void DataSet::setMaster(DataSet* master, const QList<QPair<QString, QString>>& links)
{
    // Unlinked from the old master first so it is never listed twice; nothing is refetched here.
    if (master_)
        master_->details_.removeAll(this);
    master_ = master;
    links_ = links;
    if (master_)
        master_->details_.append(this);
}

void DataSet::checkBrowseMode()
{
    // The base class holds no edits, so it only brings its details to browse mode.
    for (DataSet* d : std::as_const(details_))
        d->checkBrowseMode();
}

const QVector<QVariant>* DataSet::currentBuffer() const
{
    return cur_ >= 0 && cur_ < rows_.size() ? &rows_[cur_] : nullptr;
}

void DataSet::writeField(int index, const QVariant&)
{
    // The base class is read-only; a subclass that writes overrides this.
    throw DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
}

void DataSet::insertRow(int at, const QVector<QVariant>& values, const QVariant& id)
{
    rows_.insert(at, values);
    rowIds_.insert(at, id);
}

void DataSet::removeRow(int at)
{
    rows_.removeAt(at);
    rowIds_.removeAt(at);
}

} // namespace tvx::data
