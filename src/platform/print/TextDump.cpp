#include "TextDump.h"

#include <algorithm>

namespace tvx::print {

QStringList TextDump::pageLines(const LaidOutPage& page)
{
    QList<const PageItem*> order;
    for (const PageItem& item : page.items)
        order << &item;
    // Tops within a tenth of a millimetre count as one row.
    std::stable_sort(order.begin(), order.end(), [](const PageItem* a, const PageItem* b) {
        const qint64 ta = qRound64(a->rect.top() * 10), tb = qRound64(b->rect.top() * 10);
        if (ta != tb)
            return ta < tb;
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const PageItem* item : std::as_const(order)) {
        const QString text = item->plainText();
        if (!text.isEmpty())
            out << text;
    }
    return out;
}

QString TextDump::separator(int pageNumber, int pageCount)
{
    return QStringLiteral("--- Strona %1 / %2 ---").arg(pageNumber).arg(pageCount);
}

QString TextDump::of(const PreparedReport& report)
{
    QStringList out;
    for (const LaidOutPage& page : report.pages) {
        out << separator(page.number, report.pageCount());
        out << pageLines(page);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace tvx::print
