#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/type_name.h"

namespace ironwake {

namespace detail {

[[noreturn]] void ThrowDuplicateRow(std::string_view rowType, std::string_view id);
[[noreturn]] void ThrowMissingRow(std::string_view rowType, std::string_view id);

}  // namespace detail

// The rows of one definitions page, in page order. Rows never change, and copies of a list share them.
template <class Row>
class DefList {
public:
    using value_type = Row;

    DefList() : DefList(std::vector<Row>()) {}
    DefList(std::initializer_list<Row> rows) : DefList(std::vector<Row>(rows)) {}
    DefList(std::vector<Row> rows) : _rows(std::make_shared<const std::vector<Row>>(std::move(rows))) {}

    const std::vector<Row>& Rows() const { return *_rows; }

    auto begin() const { return _rows->begin(); }
    auto end() const { return _rows->end(); }
    size_t size() const { return _rows->size(); }
    bool empty() const { return _rows->empty(); }

    // Throws when there is no such row.
    const Row& operator[](size_t index) const { return _rows->at(index); }

    // The first row that satisfies the predicate, or null.
    const Row* FindIf(auto&& predicate) const {
        for (const Row& row : *_rows) {
            if (predicate(row)) return &row;
        }
        return nullptr;
    }

private:
    std::shared_ptr<const std::vector<Row>> _rows;
};

// A list whose rows can also be looked up by their Id. Making one throws when an id occurs twice.
template <class Row>
class DefTable : public DefList<Row> {
public:
    DefTable() : DefTable(std::vector<Row>()) {}
    DefTable(std::initializer_list<Row> rows) : DefTable(std::vector<Row>(rows)) {}
    DefTable(std::vector<Row> rows) : DefList<Row>(std::move(rows)) {
        auto index = std::make_shared<Index>();
        for (const Row& row : *this) {
            if (!index->emplace(row.Id, &row).second) detail::ThrowDuplicateRow(TypeName<Row>(), row.Id);
        }
        _index = std::move(index);
    }

    // The row with this id, or null.
    const Row* Find(std::string_view id) const {
        const auto found = _index->find(id);
        return found == _index->end() ? nullptr : found->second;
    }

    // The row with this id; throws when there is none.
    const Row& At(std::string_view id) const {
        const Row* row = Find(id);
        if (!row) detail::ThrowMissingRow(TypeName<Row>(), id);
        return *row;
    }

private:
    using Index = std::unordered_map<std::string_view, const Row*>;

    std::shared_ptr<const Index> _index;
};

}  // namespace ironwake
