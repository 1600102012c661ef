// SPDX-License-Identifier: MIT
#pragma once

#include <mutex>
#include <vector>

// What a test host records from one kind of plugin call. The plugin may call from its session
// threads, so items are added under a lock and calling the list gives a copy taken under it;
// size, [], iteration and == read in place, for tests whose plugin calls all come on the test's
// own thread.
template<typename T>
class RecordedList
{
public:
    using value_type = T;
    using iterator = typename std::vector<T>::const_iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    void add(T item)
    {
        std::lock_guard<std::mutex> guard(lock);
        items.push_back(std::move(item));
    }
    std::vector<T> operator()() const
    {
        std::lock_guard<std::mutex> guard(lock);
        return items;
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(lock);
        items.clear();
    }

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const T &operator[](size_t i) const { return items[i]; }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    friend bool operator==(const RecordedList &list, const std::vector<T> &other) { return list.items == other; }

private:
    mutable std::mutex lock;
    std::vector<T> items;
};
