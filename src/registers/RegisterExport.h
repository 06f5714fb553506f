#pragma once

#include "platform/rtf/Placeholders.h"

#include <QString>

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace tvx::registers {

/// An RTF export of a register, written from the three fragments of its
/// document in SZABLONY/DOKUMENTY: the head ("...A.rtf"), one row fragment
/// ("...B.rtf") per row of the register, and the tail ("...C.rtf").
struct RegisterExport {
    QString head;
    QString row;
    QString tail;
    /// Values for the head's placeholders; without them the head is copied as it stands.
    std::optional<rtf::Placeholders> headValues;
    int rowCount = 0;
    /// The values of row `index` (from 0); "<LP>" is filled in as index + 1.
    std::function<rtf::Placeholders(int index)> rowValues;
    /// Fragments written after row `index` (its details), each with its values.
    std::function<QList<std::pair<QString, rtf::Placeholders>>(int index)> afterRow;
    /// The fragments `afterRow` names, read before anything is written.
    QStringList detailFragments;
    /// Fragments copied after the rows, before the tail.
    QStringList beforeTail;
    /// Values for the tail's placeholders; without them the tail is copied as it stands.
    std::optional<rtf::Placeholders> tailValues;
    /// Told the share of rows done, 0 to 100, each share once.
    std::function<void(int percent)> progress;
};

/// The folder of the register documents' fragments: SZABLONY/DOKUMENTY.
QString documentTemplatesDir();

/// The file an export proposes: the report folder of the settings
/// (RAPORT/Katalog) when set, else the TEMP folder, with `fileName`.
QString proposedExportPath(const QString& fileName);

/// Writes the export to `path` (escaping database text in the settings'
/// mode, keeping lines short, written under a temporary name and renamed).
/// A missing fragment stops it before anything is written; throws RtfError.
/// Returns the notices of the run (the escaping fallback).
QStringList writeRegisterExport(const RegisterExport& exportJob, const QString& path);

} // namespace tvx::registers
