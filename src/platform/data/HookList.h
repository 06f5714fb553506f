#pragma once

#include <QList>

#include <utility>

namespace tvx::data {

/// Identifies a registered hook, so that whoever added it can remove it.
using HookId = quint64;

/// Callbacks registered on a dataset. A form that goes away removes its
/// hooks; the shared tables live for the whole run and must not collect them.
template <class F>
class HookList {
public:
    HookId add(F f)
    {
        const HookId id = nextId();
        items_.append({id, std::move(f)});
        return id;
    }
    bool remove(HookId id)
    {
        for (qsizetype i = 0; i < items_.size(); ++i) {
            if (items_[i].first == id) {
                items_.removeAt(i);
                return true;
            }
        }
        return false;
    }
    /// Calls every hook; a hook may add or remove hooks while it runs.
    template <class... Args>
    void run(Args&&... args) const
    {
        const auto snapshot = items_;
        for (const auto& item : snapshot)
            item.second(args...);
    }

private:
    static HookId nextId()
    {
        static HookId counter = 0;
        return ++counter;
    }
    QList<std::pair<HookId, F>> items_;
};

} // namespace tvx::data
