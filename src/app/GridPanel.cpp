#include "GridPanel.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/DbGrid.h"
#include "platform/widgets/ErrorHandling.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvx::app {

GridPanel::GridPanel(const QString& caption, data::DataSet* dataSet, QList<widgets::GridColumn> columns,
                     QWidget* parent)
    : QWidget(parent), caption_(new QLabel(caption)), current_(new QLabel), strip_(new QHBoxLayout),
      grid_(new widgets::DbGrid(dataSet, std::move(columns)))
{
    auto* stripFrame = new QFrame;
    stripFrame->setObjectName(QStringLiteral("captionStrip"));
    stripFrame->setLayout(strip_);
    strip_->setContentsMargins(4, 2, 4, 2);
    strip_->setSpacing(2);
    caption_->setObjectName(QStringLiteral("captionTitle"));
    current_->setObjectName(QStringLiteral("captionCurrent"));
    // The current record's name takes the room left of the buttons, so the
    // buttons stay in place whatever the length of the name; a name longer
    // than that room is cut, and shown whole in its hint.
    current_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    current_->setMinimumWidth(40);
    strip_->addWidget(caption_);
    strip_->addWidget(current_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stripFrame);
    layout->addWidget(grid_, 1);
    setMinimumHeight(32);
}

void GridPanel::showCurrentField(const QString& field)
{
    currentField_ = field;
    auto refresh = [this] {
        data::DataSet* ds = grid_->dataSet();
        current_->setText(ds->isOpen() && !ds->isEmpty() ? ds->field(currentField_).displayText() : QString());
        current_->setToolTip(current_->text());
    };
    connect(grid_->dataSet(), &data::DataSet::currentChanged, this, refresh);
    connect(grid_->dataSet(), &data::DataSet::rowsReset, this, refresh);
    refresh();
}

QToolButton* GridPanel::addButton(const QString& hint, const QIcon& icon, std::function<void()> action)
{
    auto* b = new QToolButton;
    b->setIcon(icon);
    b->setAutoRaise(true);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAccessibleName(hint);
    b->setEnabled(bool(action));
    if (action)
        connect(b, &QToolButton::clicked, this, [action] { widgets::guarded(action); });
    strip_->addWidget(b);
    return b;
}

void GridPanel::addSeparator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    strip_->addWidget(line);
}

QToolButton* GridPanel::button(const QString& hint) const
{
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->toolTip() == hint)
            return b;
    return nullptr;
}

QString GridPanel::captionText() const
{
    return current_->text().isEmpty() ? caption_->text() : caption_->text() + QLatin1Char(' ') + current_->text();
}

} // namespace tvx::app
