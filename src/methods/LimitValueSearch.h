#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// The search of the limit value list: agents whose name contains the typed
/// text, letter case ignored (Polish letters included), within the list's
/// current filter. Each hit moves the list's table to the agent of that
/// exact name. The first press starts a search; later presses go to the next
/// hit; one press after the last hit keeps it, the next reports the end.
/// Changing the text starts a new search.
class LimitValueSearch {
public:
    enum class Outcome { Found, NotFound, Finished };

    /// `filter` and `params` are the list table's filter (fields as m."Field").
    LimitValueSearch(data::Connection& connection, data::Table& limits, QString filter = {},
                     QVariantList params = {});

    Outcome find(const QString& text);
    void textChanged() { inProgress_ = false; }
    bool inProgress() const { return inProgress_; }

private:
    void show(int hit);

    data::Connection& connection_;
    data::Table& limits_;
    QString filter_;
    QVariantList params_;
    QStringList hits_;
    int position_ = 0;
    bool atEnd_ = false;
    bool inProgress_ = false;
};

} // namespace tvx::methods
