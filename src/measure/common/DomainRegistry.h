#pragma once

#include "DomainDescriptor.h"

#include <QList>
#include <QString>

#include <deque>

namespace tvx::db {
class DatabaseModule;
}

namespace tvx::measure {

/// The measurement domains built into the program, by domain code. Every
/// shared mechanism (dispatching "Wprowadź wyniki badań", the deletion
/// cascade, the description copy, display precision, printing) reads the
/// descriptors here instead of switching over the codes.
class DomainRegistry {
public:
    /// Adds (or replaces) the descriptor of `domain.code`.
    void add(DomainDescriptor domain);
    /// The descriptor of `code`, or nullptr when the domain is not built.
    const DomainDescriptor* find(const QString& code) const;
    /// Every descriptor, in the order added.
    QList<const DomainDescriptor*> domains() const;

    /// Declares on `database`, before it connects: each domain's tables, its
    /// position table for the scope-line cascade, the cascade below its
    /// positions, its record guards and its fresh-database step.
    void install(db::DatabaseModule& database) const;

    /// What the user is told when the scope line's domain `code` is one of the
    /// program's domains but has no forms in this build; empty for a code that
    /// is no domain at all.
    static QString notBuiltText(const QString& code);

private:
    std::deque<DomainDescriptor> domains_;
};

} // namespace tvx::measure
