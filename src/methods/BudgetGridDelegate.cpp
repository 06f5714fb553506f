#include "BudgetGridDelegate.h"

#include "UncertaintyBudget.h"
#include "platform/data/Table.h"
#include "platform/widgets/ErrorHandling.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tvx::methods {

namespace {

/// The shape of each distribution, drawn in a small box: 0-3 normal, 4 triangular,
/// 5-6 rectangular, 7 U-shaped.
void drawDistribution(QPainter* p, const QRectF& box, int index)
{
    QPainterPath path;
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom(), w = box.width();
    if (index <= 3) {
        path.moveTo(l, b);
        for (int i = 0; i <= 20; ++i) {
            const double x = -2.5 + 5.0 * i / 20;
            path.lineTo(l + w * i / 20, b - (b - t) * std::exp(-x * x / 2));
        }
    } else if (index == 4) {
        path.moveTo(l, b);
        path.lineTo(l + w / 2, t);
        path.lineTo(r, b);
    } else if (index <= 6) {
        path.moveTo(l + w * 0.1, b);
        path.lineTo(l + w * 0.1, t + (b - t) * 0.3);
        path.lineTo(r - w * 0.1, t + (b - t) * 0.3);
        path.lineTo(r - w * 0.1, b);
    } else {
        path.moveTo(l + w * 0.1, t);
        path.quadTo(l + w / 2, b + (b - t) * 0.6, r - w * 0.1, t);
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(Qt::darkBlue, 1.2));
    p->drawPath(path);
    p->restore();
}

} // namespace

BudgetGridDelegate::BudgetGridDelegate(data::Table& rows, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows)
{
}

QWidget* BudgetGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    switch (index.column()) {
    case Kind: {
        auto* combo = new QComboBox(parent);
        combo->addItems({budget::percentKindText(), budget::unitsKindText()});
        return combo;
    }
    case Distribution: {
        auto* combo = new QComboBox(parent);
        combo->addItems(budget::distributionPickList());
        return combo;
    }
    case Standard:
        return nullptr; // computed when the row is posted
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void BudgetGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int at = index.column() == Distribution ? budget::distributionIndex(divisorAt(index.row()))
                                                      : combo->findText(index.data().toString());
        combo->setCurrentIndex(std::max(at, 0));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void BudgetGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const Column column = Column(index.column());
        widgets::guarded([&] { writeChoice(rows_, index.row(), column, combo->currentText()); });
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void BudgetGridDelegate::writeChoice(data::Table& rows, int row, Column column, const QString& text)
{
    if (rows.recNo() - 1 != row)
        rows.setRecNo(row + 1);
    if (column == Kind) {
        if (!rows.isEditing())
            rows.edit();
        rows.field(QStringLiteral("WProcentach")).setValue(budget::isPercentKind(text));
    } else if (column == Distribution) {
        const auto divisor = budget::divisorOf(text);
        if (!divisor)
            return;
        if (!rows.isEditing())
            rows.edit();
        rows.field(QStringLiteral("Rozklad")).setValue(*divisor);
    }
}

void BudgetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    if (index.column() != Distribution) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget); // background and selection
    QRect textRect = opt.rect.adjusted(3, 0, -2, 0);
    const int shape = budget::distributionIndex(divisorAt(index.row()));
    if (shape >= 0) {
        drawDistribution(painter, QRectF(opt.rect.left() + 3, opt.rect.top() + 4, 18, opt.rect.height() - 8),
                         shape);
        textRect.setLeft(opt.rect.left() + 26);
    }
    painter->save();
    painter->setPen(opt.state.testFlag(QStyle::State_Selected) ? opt.palette.highlightedText().color()
                                                               : opt.palette.text().color());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

double BudgetGridDelegate::divisorAt(int row) const
{
    const int field = rows_.fieldIndex(QStringLiteral("Rozklad"));
    return row >= 0 && row < rows_.recordCount() ? rows_.valueAt(row, field).toDouble() : 0.0;
}

} // namespace tvx::methods
