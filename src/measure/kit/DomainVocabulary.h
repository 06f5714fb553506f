#pragma once

#include <QString>

/// What a domain is called outside its own windows: the words the registers,
/// the method catalogue and the test report use for it. Each domain declares
/// its own beside its description; the program's lists read them from the
/// catalogue instead of keeping a table of codes.
namespace tvx::measure {

/// How the registers name the domain.
struct RegisterTexts {
    QString order;       ///< the order register's line of a method
    QString sample;      ///< the sample register
    QString due;         ///< the list of re-testing due dates
    QString review;      ///< the order review's export, before the method's agent
    QString reviewPrint; ///< the order review's printout
};

struct DomainVocabulary {
    RegisterTexts registers;
};

/// The vocabulary of domain `code` (case and surrounding blanks ignored); an
/// empty one for a code that is no domain.
const DomainVocabulary& vocabularyOf(const QString& code);

} // namespace tvx::measure
