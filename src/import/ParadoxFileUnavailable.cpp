#include "import/ParadoxFile.h"

#include "import/MemoFile.h"

#include <QDir>

// A build without pxlib (the Windows build): every table file is refused with
// a message that says why, so the import reports it instead of failing blindly.
namespace tvx::import {

ParadoxFile::ParadoxFile(const QString& path) : path_(path)
{
    throw ParadoxError(
        QStringLiteral("Tabela %1: ta wersja programu nie odczytuje tabel Paradox. Zaimportuj je "
                       "programem Tervenix dla systemu Linux i przywróć powstałą bazę danych.")
            .arg(QDir::toNativeSeparators(path)));
}

ParadoxFile::~ParadoxFile() = default;

bool ParadoxFile::hasBlobFields() const
{
    return false;
}

void ParadoxFile::attachMemoFile(const QString& path)
{
    memos_ = std::make_unique<MemoFile>(path);
}

void ParadoxFile::read(int, std::vector<SourceValue>&)
{
    throw ParadoxError(QStringLiteral("Tabela %1: ta wersja programu nie odczytuje tabel Paradox.")
                           .arg(QDir::toNativeSeparators(path_)));
}

} // namespace tvx::import
