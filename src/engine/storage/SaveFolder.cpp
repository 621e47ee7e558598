/*
 * Keeps the values in a SQLite file inside a folder locked for one process, with a second file as
 * the good copy. Load reads the save, falls back to the good copy, and otherwise starts empty.
 * Store updates just the changed keys in one transaction, or writes the whole file when it is
 * missing or damaged. Damaged files are renamed rather than deleted, while other errors are
 * thrown, so a file that is only out of reach stays where it is.
 */
#include "engine/storage/SaveFolder.h"

#include "engine/base/Sqlite.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The name SQLite gives its rollback journal. SQLite applies a journal to whichever database bears
// the matching name, so it has to move or go with its file.
fs::path JournalOf(const fs::path& file)
{
    return file.string() + "-journal";
}

// Both conversions widen, so no digit is lost. The value column has no declared type, so SQLite
// hands an integer, a real or a text back as the same kind, and FromCell can tell them apart.
Sqlite::Cell ToCell(const Preferences::Value& value)
{
    if (const auto* integer = std::get_if<int>(&value))
        return std::int64_t(*integer);
    if (const auto* real = std::get_if<float>(&value))
        return double(*real);
    return std::get<std::string>(value);
}

/// Nothing for what the game cannot have written, so that the key reads as its default.
std::optional<Preferences::Value> FromCell(const Sqlite::Cell& cell)
{
    // An integer such as 3000000000 does not fit an int; it fails the later tests too and ends as
    // nothing.
    if (const auto* integer = std::get_if<std::int64_t>(&cell); integer && std::in_range<int>(*integer))
        return int(*integer);
    if (const auto* real = std::get_if<double>(&cell); real && std::abs(*real) <= std::numeric_limits<float>::max())
        return float(*real);
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    return std::nullopt;
}

void WriteValue(Sqlite& database, const std::string& key, const Preferences::Value& value)
{
    database.Query("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, ToCell(value)});
}

/// Nothing when the file is damaged. One that merely cannot be reached may be sound, so that throws.
std::optional<SaveFolder::Values> ReadFile(const fs::path& file)
{
    try {
        Sqlite database(file, Sqlite::Missing::Refuse);
        // SQLite answers with a single row "ok" for a sound file and with descriptions of the
        // trouble otherwise, so the first row decides.
        if (database.Query("PRAGMA integrity_check").at(0).String(0) != "ok")
            return std::nullopt;
        // SQLite reads a last page that was cut short as if it ended in zeros.
        if (fs::file_size(file) % std::uintmax_t(database.Query("PRAGMA page_size").at(0).Integer(0)) != 0)
            return std::nullopt;
        SaveFolder::Values values;
        // A row with an unusable value is left out by itself; the others still load.
        for (const Sqlite::Row& row : database.Query("SELECT key, value FROM preferences"))
            if (auto value = FromCell(row.cells[1]))
                values.emplace(row.String(0), std::move(*value));
        return values;
    } catch (const Sqlite::Error& error) {
        if (error.damaged)
            return std::nullopt;
        throw std::runtime_error(fmt::format("The save file {} cannot be read: {}.", file.string(), error.what()));
    }
}

/// Built under another name, so that a file with the real name is always whole.
void WriteWholeFile(const fs::path& file, const SaveFolder::Values& values)
{
    const fs::path draft = file.string() + ".new";
    // A draft left by a process that ended midway may already hold the table, and creating it
    // again would fail.
    fs::remove(draft);
    try {
        Sqlite database(draft, Sqlite::Missing::Create);
        // Keeps the draft from having a journal file of its own. A crash can then spoil the draft,
        // but not the real file.
        database.Execute("PRAGMA journal_mode = MEMORY");
        database.Transaction([&] {
            database.Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            for (const auto& [key, value] : values)
                WriteValue(database, key, value);
        });
    } catch (...) {
        // A disk without room leaves a draft that is no save at all.
        std::error_code ignored;
        // The form that does not throw, so the first error is the one passed on.
        fs::remove(draft, ignored);
        throw;
    }
    // A leftover journal belongs to the earlier file and must be gone before the new one takes
    // that name, or SQLite could roll old pages into it.
    fs::remove(JournalOf(file));
    fs::rename(draft, file);
}

/// Returns the new name, which no earlier file has.
std::string SetAside(const fs::path& file)
{
    // For save.db this tries save.db.damaged-1, then save.db.damaged-2 and so on until a name is
    // free.
    fs::path aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside));
    fs::rename(file, aside);
    if (fs::exists(JournalOf(file)))
        fs::rename(JournalOf(file), JournalOf(aside));
    return aside.filename();
}

} // namespace

SaveFolder::SaveFolder(fs::path path)
    : folder(std::move(path)), saveFile(folder / "save.db"), goodCopyFile(folder / "save.good.db")
{
    const auto refuse = [&](std::string_view why) {
        return std::runtime_error(fmt::format("The profile folder {} {}.", folder.string(), why));
    };
    std::error_code error;
    if (fs::create_directories(folder, error); error)
        throw refuse("cannot be created: " + error.message());
    // Making and renaming files in a folder needs both the write and the search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw refuse("is read-only, so the game cannot save your progress there");

    // The kernel drops this lock with the process, however that ends.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        throw refuse(std::string("cannot be opened: ") + std::strerror(errno));
    // Does not wait for the lock. Only a lock held elsewhere refuses the folder; with another
    // failure the game goes on without one.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(lock);
        throw refuse("is in use by another copy of the game");
    }
}

SaveFolder::~SaveFolder()
{
    close(lock);
}

SaveFolder::Values SaveFolder::Load(std::vector<std::string>& notices) const
{
    std::string trouble;
    if (fs::exists(saveFile)) {
        if (auto values = ReadFile(saveFile))
            return std::move(*values);
        // With the damaged file out of the way, the next Store finds no save and writes all values
        // anew.
        trouble = fmt::format("The save file was damaged and is kept as {}.", SetAside(saveFile));
    } else if (fs::exists(goodCopyFile)) {
        trouble = "The save file was missing.";
    } else {
        return {};
    }

    if (fs::exists(goodCopyFile)) {
        if (auto values = ReadFile(goodCopyFile)) {
            notices.push_back(trouble + " Your progress was restored from the last good copy.");
            return std::move(*values);
        }
        SetAside(goodCopyFile);
    }
    notices.push_back(trouble + " There is no good copy, so the game starts afresh.");
    return {};
}

void SaveFolder::Store(const Values& values, const std::set<std::string>& changed) const
{
    // This comes before the check for changes, so a missing save is written even when no key
    // changed.
    if (!fs::exists(saveFile))
        return WriteWholeFile(saveFile, values);
    if (changed.empty())
        return;
    try {
        Sqlite database(saveFile, Sqlite::Missing::Refuse);
        database.Transaction([&] {
            // A changed key that is absent from values was deleted. With "coins" and "skin"
            // changed and only "coins" in values, "coins" is written and the row of "skin" goes.
            for (const std::string& key : changed) {
                if (const auto found = values.find(key); found != values.end())
                    WriteValue(database, key, found->second);
                else
                    database.Query("DELETE FROM preferences WHERE key = ?", {key});
            }
        });
    } catch (const Sqlite::Error& error) {
        // Damage is mended from memory, as values holds the full state and not just the changes.
        // Other errors go to the caller with the file left in place.
        if (!error.damaged)
            throw;
        SetAside(saveFile);
        WriteWholeFile(saveFile, values);
    }
}

void SaveFolder::StoreGoodCopy(const Values& values) const
{
    // A failure while the draft is written leaves the previous good copy as it was.
    WriteWholeFile(goodCopyFile, values);
}
