#include "engine/platform/PrefsFile.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <cstring>

#include <utility>

namespace {

constexpr int OPEN_PATIENCE_MS = 500;

PrefsFile::Failure FailureOf(sqlite3* database)
{
    const int code = sqlite3_errcode(database);
    const int kind = code & 0xff;
    const bool damaged = kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB;
    // The library's own text does not say why the system refused, as in "unable to open database file". Its
    // record of that is kept from call to call, so it is only read where the system had the last word.
    const int systemError = sqlite3_system_errno(database);
    if (systemError && (kind == SQLITE_CANTOPEN || kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_PERM))
        return {fmt::format("{}: {}", sqlite3_errmsg(database), std::strerror(systemError)), damaged};
    return {sqlite3_errmsg(database), damaged};
}

// One prepared SQL statement.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database)
    {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, int value) { Check(sqlite3_bind_int(_statement, index, value)); }
    void Bind(int index, const std::string& text)
    {
        Check(sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    // False once there are no more rows; the statement can then be run again.
    bool Step()
    {
        if (sqlite3_step(_statement) == SQLITE_ROW)
            return true;
        Check(sqlite3_reset(_statement));
        return false;
    }

    int Type(int column) const { return sqlite3_column_type(_statement, column); }
    // For a warning, whatever its type.
    std::string Describe(int column) const
    {
        switch (Type(column)) {
            case SQLITE_NULL: return "no value";
            case SQLITE_BLOB: return "binary data";
            default: return Text(column);
        }
    }
    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) const
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

private:
    void Check(int result) const
    {
        if (result != SQLITE_OK)
            throw FailureOf(_database);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

void Execute(sqlite3* database, const char* sql)
{
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw FailureOf(database);
}

// Rows that the game cannot have written stay in the file and read as missing.
Prefs::Values ReadAll(sqlite3* database)
{
    Prefs::Values values;
    Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (rows.Type(1) == SQLITE_TEXT)
            values[rows.Text(0)] = rows.Text(1);
        else if (rows.Type(1) == SQLITE_INTEGER && std::in_range<int>(rows.Integer(1)))
            values[rows.Text(0)] = static_cast<int>(rows.Integer(1));
        else
            Log::Warning("The saved {} holds {}, which the game cannot have written: it reads as missing.",
                         rows.Text(0), rows.Describe(1));
    }
    return values;
}

// Read-only and ignoring the write-ahead log and its index, so that nothing is made beside the file.
std::string SnapshotUri(const std::string& fileName)
{
    std::string uri = "file:";
    for (const char letter : fileName) {
        if (letter == '%' || letter == '?' || letter == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        else
            uri += letter;
    }
    return uri + "?immutable=1";
}

// A damaged index reads well and only fails at the first write, when it would be too late to start afresh.
void CheckIntegrity(sqlite3* database)
{
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        throw PrefsFile::Failure("it fails its integrity check", true);
}

} // namespace

PrefsFile::PrefsFile(const std::string& fileName, Prefs::Values& values, Access access)
    : _database(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int opened =
        access == Access::ReadWrite
            ? sqlite3_open_v2(fileName.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        : access == Access::ReadOnly ? sqlite3_open_v2(fileName.c_str(), &database, SQLITE_OPEN_READONLY, nullptr)
                                     : sqlite3_open_v2(SnapshotUri(fileName).c_str(), &database,
                                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _database.reset(database);
    if (opened != SQLITE_OK)
        throw FailureOf(database);
    // The library falls back to reading a file that it may not write, and would only fail at the first write.
    if (access == Access::ReadWrite && sqlite3_db_readonly(database, "main") == 1)
        throw Failure("it may not be written", false);

    // The file is the player's to change: what another program put in it must neither run nor hide the table.
    for (const int setting :
         {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA})
        sqlite3_db_config(database, setting, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Closing must leave a damaged file as it was found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(database, OPEN_PATIENCE_MS);
    CheckIntegrity(database);
    // With a write-ahead log, NORMAL never tears a transaction and spares each frame a wait for the disk.
    if (access == Access::ReadWrite)
        Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    values = ReadAll(database);
    sqlite3_busy_timeout(database, 0);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PrefsFile::Write(const std::set<std::string>& keys, const Prefs::Values& values)
{
    sqlite3* database = _database.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        // Removed first, as the table may have been made again without its key.
        Statement remove(database, "DELETE FROM prefs WHERE key = ?");
        Statement store(database, "INSERT INTO prefs(key, value) VALUES(?, ?)");
        for (const std::string& key : keys) {
            remove.Bind(1, key);
            remove.Step();
            if (const auto entry = values.find(key); entry != values.end()) {
                store.Bind(1, key);
                std::visit([&](const auto& value) { store.Bind(2, value); }, entry->second);
                store.Step();
            }
        }
        Execute(database, "COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}
