#include "DbNavigator.h"

#include "ErrorHandling.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"
#include "platform/system/Interaction.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace tvx::widgets {

namespace {

struct ButtonLook {
    DbNavigator::Button which;
    const char* objectName;
    const char* glyph;
    const char* hint;
};

// Hints in the order the program lists them; the insert hint is set separately.
const ButtonLook kLooks[] = {
    {DbNavigator::First, "navFirst", "|\u25C0", "Pierwszy rekord"},
    {DbNavigator::Prior, "navPrior", "\u25C0", "Poprzedni rekord"},
    {DbNavigator::Next, "navNext", "\u25B6", "Następny rekord"},
    {DbNavigator::Last, "navLast", "\u25B6|", "Ostatni rekord"},
    {DbNavigator::Insert, "navInsert", "+", ""},
    {DbNavigator::Delete, "navDelete", "\u2212", "Usuń bieżący rekord"},
    {DbNavigator::Edit, "navEdit", "\u25B2", "Edytuj bieżący rekord"},
    {DbNavigator::Post, "navPost", "\u2714", "Zatwierdź zmiany w bieżącym rekrdzie"},
    {DbNavigator::Cancel, "navCancel", "\u2718", "Cofnij zmiany w bieżącym rekordzie"},
};

void setHint(QToolButton* b, const QString& hint)
{
    b->setToolTip(hint);
    // The main window's status bar shows the hint of the control under the mouse.
    b->setStatusTip(hint);
}

} // namespace

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (const ButtonLook& look : kLooks) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(look.objectName));
        b->setText(QString::fromUtf8(look.glyph));
        // Pressing a navigator button must not take the focus from the edit
        // being typed in, as the program's navigator never does.
        b->setFocusPolicy(Qt::NoFocus);
        setHint(b, QString::fromUtf8(look.hint));
        layout->addWidget(b);
        buttons_.append({look.which, b});
        const Button which = look.which;
        connect(b, &QToolButton::clicked, this, [this, which] { trigger(which); });
    }
    layout->addStretch(1);
    setInsertHint(insertAboveHint());
    setVisibleButtons(allButtons());
}

DbNavigator::DbNavigator(data::DataSet* dataSet, Buttons visible, QWidget* parent) : DbNavigator(parent)
{
    setVisibleButtons(visible);
    setDataSet(dataSet);
}

void DbNavigator::setDataSet(data::DataSet* dataSet)
{
    if (dataSet_)
        disconnect(dataSet_, nullptr, this, nullptr);
    dataSet_ = dataSet;
    if (dataSet_) {
        connect(dataSet_, &data::DataSet::currentChanged, this, &DbNavigator::refresh);
        connect(dataSet_, &data::DataSet::rowsReset, this, &DbNavigator::refresh);
        connect(dataSet_, &data::DataSet::stateChanged, this, &DbNavigator::refresh);
        connect(dataSet_, &QObject::destroyed, this, &DbNavigator::refresh, Qt::QueuedConnection);
    }
    refresh();
}

void DbNavigator::setVisibleButtons(Buttons visible)
{
    visible_ = visible;
    for (const auto& [which, b] : std::as_const(buttons_))
        b->setVisible(visible_.testFlag(which));
}

void DbNavigator::setInsertHint(const QString& hint)
{
    setHint(button(Insert), hint);
}

QToolButton* DbNavigator::button(Button which) const
{
    for (const auto& [w, b] : buttons_)
        if (w == which)
            return b;
    return nullptr;
}

data::Table* DbNavigator::table() const
{
    return qobject_cast<data::Table*>(dataSet_.data());
}

void DbNavigator::refresh()
{
    const bool open = dataSet_ && dataSet_->isOpen();
    const bool editing = open && dataSet_->isEditing();
    const bool hasRecord = open && !dataSet_->isEmpty();
    const data::Table* t = table();
    const bool writable = open && t && !t->isReadOnly();
    // Record numbers rather than bof/eof: they say where the cursor is
    // however it got there.
    const bool up = hasRecord && dataSet_->recNo() > 1;
    const bool down = hasRecord && dataSet_->recNo() < dataSet_->recordCount();
    button(First)->setEnabled(up);
    button(Prior)->setEnabled(up);
    button(Next)->setEnabled(down);
    button(Last)->setEnabled(down);
    button(Insert)->setEnabled(writable);
    button(Delete)->setEnabled(writable && hasRecord);
    button(Edit)->setEnabled(writable && hasRecord && !editing);
    button(Post)->setEnabled(writable && editing);
    button(Cancel)->setEnabled(writable && editing);
}

void DbNavigator::trigger(Button which)
{
    if (!dataSet_)
        return;
    bool acted = false;
    if (guarded([&] { acted = run(which); }) && acted)
        Q_EMIT clicked(which);
}

bool DbNavigator::run(Button which)
{
    if (beforeAction_ && !beforeAction_(which))
        return false;
    data::DataSet& ds = *dataSet_;
    auto writable = [this]() -> data::Table& {
        data::Table* t = table();
        if (!t)
            throw data::DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
        return *t;
    };
    switch (which) {
    case First:
        ds.first();
        break;
    case Prior:
        ds.prior();
        break;
    case Next:
        ds.next();
        break;
    case Last:
        ds.last();
        break;
    case Insert:
        if (insertAppends_)
            writable().append();
        else
            writable().insert();
        break;
    case Delete:
        if (ds.isEmpty())
            return false;
        if (!deleteQuestion_.isEmpty() && !interaction().askYesNo(deleteQuestion_))
            return false;
        writable().remove();
        break;
    case Edit:
        writable().edit();
        break;
    case Post:
        writable().post();
        break;
    case Cancel:
        writable().cancel();
        break;
    }
    return true;
}

} // namespace tvx::widgets
