/*
 * Wraps one SQLite connection and turns its error codes into exceptions. Query prepares a
 * statement, binds the arguments, and copies all rows out before finalizing it, so the rows stay
 * valid on their own. Transaction runs a callback between BEGIN and COMMIT, and rolls back when
 * anything in it throws.
 */
#include "engine/base/Sqlite.h"

#include <sqlite3.h>

namespace {

constexpr int BusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const Sqlite::Cell& cell)
{
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&cell))
        return sqlite3_bind_double(statement, index, *real);
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the cell must outlive the
    // statement's use; in Query the arguments do.
    if (const auto* text = std::get_if<std::string>(&cell))
        return sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

Sqlite::Cell ReadCell(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return std::int64_t(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The byte count keeps text with embedded zero characters whole.
        return std::string(text, std::size_t(sqlite3_column_bytes(statement, column)));
    }
    // NULL and blob columns both come back as a default Cell.
    default: return {};
    }
}

} // namespace

std::int64_t Sqlite::Row::Integer(std::size_t column) const
{
    // A cell of another type reads as 0, but a column out of range throws.
    const auto* integer = std::get_if<std::int64_t>(&cells.at(column));
    return integer ? *integer : 0;
}

std::string Sqlite::Row::String(std::size_t column) const
{
    const auto* text = std::get_if<std::string>(&cells.at(column));
    return text ? *text : std::string{};
}

Sqlite::Sqlite(const std::string& file, Missing missing) : connection(nullptr, &sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (missing == Missing::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it before the check
    // lets the error message be read from it and still closes it on the throw.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
}

void Sqlite::Execute(const char* script)
{
    Check(sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr));
}

std::vector<Sqlite::Row> Sqlite::Query(std::string_view statement, std::initializer_list<Cell> arguments)
{
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is compiled; scripts with several belong in Execute.
    Check(sqlite3_prepare_v2(connection.get(), statement.data(), int(statement.size()), &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, &sqlite3_finalize);
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const Cell& argument : arguments)
        Check(Bind(prepared, ++index, argument));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.cells.push_back(ReadCell(prepared, column));
    }
    // The loop ends on completion or on an error, and only this check tells them apart; without it
    // a failure midway would look like a short result.
    Check(result);
    return rows;
}

void Sqlite::Transaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through the work. Transactions do not nest: a BEGIN inside an open one fails.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so that a failed commit is rolled back too.
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already; then this one fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A busy database throws with `damaged` false, so callers can tell it from a broken file.
void Sqlite::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // The plain error is what a file without the expected tables gives.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw Error(sqlite3_errmsg(connection.get()), damaged);
}
