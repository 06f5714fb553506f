#pragma once

#include <QString>

namespace tvx::data::polish {

/// Upper and lower case of any text, Polish letters included (ą -> Ą ...).
QString upper(const QString& s);
QString lower(const QString& s);

/// Case-insensitive equality and containment that treat ą/Ą ... ż/Ż alike
/// but keep ą and a apart (they are different letters in Polish).
bool equalsIgnoringCase(const QString& a, const QString& b);
bool containsIgnoringCase(const QString& haystack, const QString& needle);

/// The SQL LIKE match with '%' and '_' wildcards, case-insensitive for
/// Polish letters too; `escape` (if not null) makes the next character literal.
/// Both texts are case-folded first; the match then takes time proportional
/// to the text's length times the pattern's, whatever the number of '%'.
bool like(const QString& text, const QString& pattern, QChar escape = QChar());

/// Polish alphabetical order: a ą b c ć d e ę f g h i j k l ł m n ń o ó p q r
/// s ś t u v w x y z ź ż; letter case only breaks ties. Returns <0, 0, >0.
int compare(const QString& a, const QString& b);

} // namespace tvx::data::polish
