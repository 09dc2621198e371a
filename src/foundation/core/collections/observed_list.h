#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/event.h"
#include "foundation/core/collections/checked_iterator.h"
#include "foundation/core/collections/list_search.h"

namespace ironwake {

// A list that announces every change, such as the live enemies of a battle or a ship's mounted weapons.
// To change it while walking it, walk a copy of `Items()`.
template <class T>
class ObservedList {
public:
    using value_type = T;

    Event<> OnChanged;
    Event<T> OnAdded;
    Event<T> OnRemoved;

    int Count() const { return static_cast<int>(_list.size()); }
    const T& operator[](int index) const { return _list.at(index); }
    const std::vector<T>& Items() const { return _list; }
    int IndexOf(const T& item) const { return ironwake::IndexOf(_list, item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // The first match, or a default `T`.
    T Find(auto match) const {
        const int index = FirstIndex(_list, match);
        return index >= 0 ? _list[index] : T();
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("Index is outside the list");
        _list.insert(_list.begin() + index, item);
        AnnounceChange();
        OnAdded.Raise(item);
    }

    void AddRange(std::vector<T> items) {
        _list.insert(_list.end(), items.begin(), items.end());
        AnnounceChange();
        for (const T& item : items) OnAdded.Raise(item);
    }

    void Set(int index, T item) {
        const T replaced = std::exchange(_list.at(index), item);
        AnnounceChange();
        OnRemoved.Raise(replaced);
        OnAdded.Raise(item);
    }

    void RemoveAt(int index) {
        const T removed = std::move(_list.at(index));
        _list.erase(_list.begin() + index);
        AnnounceChange();
        OnRemoved.Raise(removed);
    }

    // Announces the removal even of an item that was not in the list.
    bool Remove(T item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            _list.erase(_list.begin() + index);
            ++_version;
        }
        OnChanged.Raise();
        OnRemoved.Raise(item);
        return index >= 0;
    }

    // The items are announced while all of them are still in the list, which the handlers must leave alone.
    void Clear() {
        const int64_t version = _version;
        for (const T& item : std::vector<T>(_list)) {
            OnRemoved.Raise(item);
            if (_version != version) throw std::logic_error("Collection changed");
        }
        _list.clear();
        AnnounceChange();
    }

    int64_t Version() const { return _version; }
    auto begin() const { return CheckedIterator<ObservedList>(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    void AnnounceChange() {
        ++_version;
        OnChanged.Raise();
    }

    std::vector<T> _list;
    int64_t _version = 0;
};

}  // namespace ironwake
