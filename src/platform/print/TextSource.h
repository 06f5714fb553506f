#pragma once

#include <QString>
#include <QStringBuilder>

#include <functional>
#include <type_traits>

namespace tvx::data {
class DataSet;
}

namespace tvx::print {

template <typename T> inline constexpr bool isStringBuilder = false;
template <typename A, typename B> inline constexpr bool isStringBuilder<QStringBuilder<A, B>> = true;

/// Where a text item's text comes from: a constant, a function evaluated each
/// time the item is printed (so it reads the data row being printed), or a
/// field of a dataset shown with its display text (display format, decimal
/// comma, dd.MM.yyyy, boolean texts).
class TextSource {
public:
    TextSource() = default;
    TextSource(QString constant) : constant_(std::move(constant)) {}
    TextSource(const char* utf8) : constant_(QString::fromUtf8(utf8)) {}
    template <typename F>
    requires std::is_invocable_r_v<QString, F> TextSource(F function) : function_(std::move(function))
    {
        // With QT_USE_QSTRINGBUILDER, `[&] { return QStringLiteral("a") + b; }`
        // returns a lazy builder holding references to temporaries that die on return.
        static_assert(!isStringBuilder<std::remove_cvref_t<std::invoke_result_t<F>>>,
                      "a text function that concatenates must return QString: [&]() -> QString { ... }");
    }

    /// The current record's `name` field of `dataSet`, as Field::displayText gives it.
    static TextSource field(data::DataSet& dataSet, const QString& name);

    QString evaluate() const { return function_ ? function_() : constant_; }

private:
    QString constant_;
    std::function<QString()> function_;
};

} // namespace tvx::print
