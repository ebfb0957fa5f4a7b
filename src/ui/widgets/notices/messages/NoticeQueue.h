#pragma once

#include <algorithm>
#include <deque>
#include <optional>

namespace Vesk {

// The notices that wait to be shown, those of the lowest `level` first.
template <typename Notice>
class NoticeQueue {
public:
    // Equal levels keep their order of arrival, but for one that equals the first waiting level and
    // is below the last: scripts rely on that going to the front.
    void addAndSort(Notice notice) {
        const int level = notice.level;
        if (!_waiting.empty() && level < _waiting.back().level && level <= _waiting.front().level) {
            PutFirst(std::move(notice));
            return;
        }
        const auto before = std::find_if(_waiting.rbegin(), _waiting.rend(),
                                         [&](const Notice& other) { return other.level <= level; });
        _waiting.insert(before.base(), std::move(notice));
    }

    void PutFirst(Notice notice) { _waiting.push_front(std::move(notice)); }

    std::optional<Notice> TakeNext() {
        if (_waiting.empty()) {
            return std::nullopt;
        }
        Notice next = std::move(_waiting.front());
        _waiting.pop_front();
        return next;
    }

    void Clear() { _waiting.clear(); }

private:
    std::deque<Notice> _waiting;
};

} // namespace Vesk
