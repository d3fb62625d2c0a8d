#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantorel {

/// One entry of a definitions file while it is read. Every mistake is a ContentError that names the file and the entry.
class TableRow {
public:
    /// Visits each entry of a file that holds a list. A key that `read` did not ask for is a mistake.
    static void ForEach(const std::string& address, const std::function<void(TableRow&)>& read);

    bool Has(const std::string& key) const;

    /// For bool, int, float, std::string, and lists of int and of std::string.
    template <class T>
    T Get(const std::string& key);

    template <class T>
    T Get(const std::string& key, T fallback) {
        return Has(key) ? Get<T>(key) : fallback;
    }

    std::vector<int> Numbers(const std::string& key, std::size_t count);

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    TableRow(const nlohmann::json& values, std::string where) : values(values), where(std::move(where)) {}

    void RejectUnknownKeys() const;

    const nlohmann::json& values;
    std::string where;
    std::set<std::string> knownKeys;
};

}  // namespace vantorel
