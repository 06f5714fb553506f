#pragma once

#include "RegisterExportDialog.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace tvx::data {
class Connection;
class DataSet;
class SqlDialect;
} // namespace tvx::data
namespace tvx::print {
class Report;
}

namespace tvx::registers {

/// "Sortuj według:" of the order register.
enum class OrderSort { Number, Client, Received };

struct OrderFilter {
    OrderSort sort = OrderSort::Received;
    std::optional<QDate> from; ///< received on or after
    std::optional<QDate> to;   ///< received on or before
};

struct OrderRegisterQuery {
    QString sql;
    QVariantMap params;
};

/// The orders with their clients, received within the period, sorted as chosen.
OrderRegisterQuery orderRegisterQuery(const OrderFilter& filter, const data::SqlDialect& dialect);
/// The scope of the order :NumerRec: each line's domain and agent, in line order.
/// The issued reports and amendments of the order bound as :NumerRec, in the order they were issued.
QString orderIssuedReportsSql();
QString orderScopeSql();

/// The order register's export (TForm149): per order its row and the rows of its scope lines.
RegisterExportForm orderRegisterExport(data::DataSet& orders, data::Connection& connection);
/// "Rejestr zleceń, umów" over the orders as filtered, each order with its scope.
std::unique_ptr<print::Report> orderRegisterReport(data::DataSet& orders, data::Connection& connection);

} // namespace tvx::registers
