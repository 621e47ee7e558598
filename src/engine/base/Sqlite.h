#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

/// A connection to one SQLite file, for one thread at a time. Every failure throws Sqlite::Error.
class Sqlite {
public:
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;

    struct Row {
        std::vector<Cell> cells;

        /// A cell of another type reads as 0 or "".
        std::int64_t Integer(std::size_t column) const;
        std::string String(std::size_t column) const;
    };

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}

        /// The fault lies in the file's content, not in reaching it.
        bool damaged;
    };

    enum class Missing { Create, Refuse };

    /// ":memory:" gives a database without a file.
    Sqlite(const std::string& file, Missing missing);

    /// Several statements without arguments.
    void Execute(const char* script);
    /// One statement, with an argument for each "?".
    std::vector<Row> Query(std::string_view statement, std::initializer_list<Cell> arguments = {});
    /// Keeps all that `work` writes or, when anything throws, none of it.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
