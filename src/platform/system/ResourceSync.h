#pragma once

#include <QString>
#include <QStringList>

namespace tvx {

/// The file in the home that remembers, per copied resource, the SHA-1 of the
/// version last copied there ("<sha1 hex> <relative path>" per line).
inline constexpr const char* resourceManifestName = ".zasoby";

/// Copies the files of `trees` (folders under `sourceRoot`, searched
/// recursively; hidden files are not shipped) to the same relative places
/// under `targetRoot`, never losing a change the laboratory made:
/// - a file missing in the target is copied;
/// - a target file still equal to the version last copied is replaced by a
///   newer shipped version;
/// - a target file that was edited, or that was there before Tervenix copied
///   anything, is left alone.
/// A tree missing from `sourceRoot` is skipped. Returns false with the first
/// error message when a file cannot be read or written; the other files are
/// still processed and the manifest records what was done.
bool syncResources(const QString& sourceRoot, const QString& targetRoot, const QStringList& trees,
                   QString* error = nullptr);

} // namespace tvx
