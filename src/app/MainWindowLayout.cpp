#include "MainWindowLayout.h"

#include "GridPanel.h"
#include "MainWindow.h"
#include "platform/system/IniFile.h"
#include "platform/system/Paths.h"
#include "platform/widgets/DbGrid.h"

#include <QDir>
#include <QSplitter>

namespace tvx::app {

namespace mainWindowLayout {

namespace {

const QString kSection = QStringLiteral("OKNO");

QString joined(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

/// The numbers of a list written by joined(); empty when any is not a positive number.
QList<int> split(const QString& text)
{
    QList<int> values;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || v <= 0)
            return {};
        values << v;
    }
    return values;
}

struct NamedGrid {
    const char* key;
    GridPanel* panel;
};

QList<NamedGrid> grids(const MainWindow& window)
{
    return {{"KolumnyKlienci", window.clientsPanel()},
            {"KolumnyZlecenia", window.ordersPanel()},
            {"KolumnyZakres", window.scopePanel()}};
}

} // namespace

QString file()
{
    return QDir(paths::home()).filePath(QStringLiteral("Tervenix-okno.ini"));
}

bool savedMaximized()
{
    IniFile ini;
    if (!QFile::exists(file()) || !ini.load(file()))
        return true;
    return ini.boolValue(kSection, QStringLiteral("Maksymalne"), true);
}

bool restore(MainWindow& window)
{
    IniFile ini;
    if (!QFile::exists(file()) || !ini.load(file()))
        return false;
    const QByteArray geometry =
        QByteArray::fromBase64(ini.value(kSection, QStringLiteral("Polozenie")).toLatin1());
    if (!geometry.isEmpty())
        window.restoreGeometry(geometry);
    const QList<int> side = split(ini.value(kSection, QStringLiteral("PodzialBoczny")));
    if (side.size() == window.sideSplitter()->count())
        window.sideSplitter()->setSizes(side);
    const QList<int> stacked = split(ini.value(kSection, QStringLiteral("PodzialSiatek")));
    if (stacked.size() == window.gridSplitter()->count())
        window.gridSplitter()->setSizes(stacked);
    for (const NamedGrid& g : grids(window)) {
        const QList<int> widths = split(ini.value(kSection, QLatin1String(g.key)));
        widgets::DbGrid* grid = g.panel->grid();
        if (widths.size() != grid->model()->columnCount())
            continue;
        for (int i = 0; i < widths.size(); ++i)
            grid->setColumnWidth(i, widths[i]);
    }
    return true;
}

bool save(const MainWindow& window)
{
    IniFile ini;
    const bool saved = QFile::exists(file()) && ini.load(file());
    const QString before = ini.toText();
    ini.setValue(kSection, QStringLiteral("Polozenie"),
                 QString::fromLatin1(window.saveGeometry().toBase64()));
    ini.setBool(kSection, QStringLiteral("Maksymalne"), window.isMaximized());
    ini.setValue(kSection, QStringLiteral("PodzialBoczny"), joined(window.sideSplitter()->sizes()));
    ini.setValue(kSection, QStringLiteral("PodzialSiatek"), joined(window.gridSplitter()->sizes()));
    for (const NamedGrid& g : grids(window)) {
        widgets::DbGrid* grid = g.panel->grid();
        QList<int> widths;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            widths << grid->columnWidth(i);
        ini.setValue(kSection, QLatin1String(g.key), joined(widths));
    }
    // A layout as it was saved is not written again: closing the program
    // then leaves the disk alone.
    if (saved && ini.toText() == before)
        return true;
    return ini.save(file());
}

} // namespace mainWindowLayout

} // namespace tvx::app
