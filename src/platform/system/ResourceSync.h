#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tvx {

/// The file in the home that remembers, per copied resource, the SHA-1 of the
/// version last copied there ("<sha1 hex> <relative path>" per line), and per
/// shipped folder one digest of its files' and their copies' metadata as last
/// synced ("<digest> @<absolute shipped folder>").
inline constexpr const char* resourceManifestName = ".zasoby";

/// What one sync did, for those who watch its cost.
struct ResourceSyncCounts {
    int filesRead = 0;   ///< shipped files and home copies opened
    int filesCopied = 0; ///< files written into the home
    int diskSyncs = 0;   ///< waits for the disk to hold the copies
};

/// Copies the files of `trees` (folders under `sourceRoot`, searched
/// recursively; hidden files are not shipped) to the same relative places
/// under `targetRoot`, never losing a change the laboratory made:
/// - a file missing in the target is copied;
/// - a target file still equal to the version last copied is replaced by a
///   newer shipped version;
/// - a target file that was edited, or that was there before Tervenix copied
///   anything, is left alone.
/// A folder whose shipped files and home copies have the size, times and
/// identity they had when it was last synced is not read at all; each shipped
/// folder (of every build that syncs into this home) keeps its own digest.
/// The copies of a folder reach the disk together: one wait per folder.
/// A tree missing from `sourceRoot` is skipped. Returns false with the first
/// error message when a file cannot be read or written; the other files are
/// still processed and the manifest records what was done.
bool syncResources(const QString& sourceRoot, const QString& targetRoot, const QStringList& trees,
                   QString* error = nullptr, ResourceSyncCounts* counts = nullptr);

/// A shipped folder `tree` under `sourceRoot`.
struct ShippedTree {
    QString sourceRoot;
    QString tree;
};

/// As above for folders shipped under different roots, with the home's
/// manifest read and written once for all of them.
bool syncResources(const QList<ShippedTree>& trees, const QString& targetRoot, QString* error = nullptr,
                   ResourceSyncCounts* counts = nullptr);

} // namespace tvx
