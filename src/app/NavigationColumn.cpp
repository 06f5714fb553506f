#include "NavigationColumn.h"

#include "platform/widgets/ErrorHandling.h"

#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tvx::app {

NavPanel::NavPanel(const QString& caption, bool header, QWidget* parent) : QLabel(caption, parent), header_(header)
{
    setObjectName(header ? QStringLiteral("navHeader") : QStringLiteral("navItem"));
    // Marks the panel as a navigation element; only those react to the mouse.
    setProperty("tag", 99);
    setProperty("highlighted", false);
    setProperty("hovered", false);
    setAlignment(header ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(header ? NavigationColumn::kHeaderHeight : NavigationColumn::kItemHeight);
    setCursor(Qt::PointingHandCursor);
}

void NavPanel::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void NavPanel::setHighlighted(bool on)
{
    if (isHighlighted() == on)
        return;
    setProperty("highlighted", on);
    repolish();
}

void NavPanel::setHovered(bool on)
{
    if (isHovered() == on)
        return;
    setProperty("hovered", on);
    QFont f = font();
    f.setBold(on);
    setFont(f);
    repolish();
}

void NavPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void NavPanel::enterEvent(QEnterEvent* event)
{
    Q_EMIT hovered();
    QLabel::enterEvent(event);
}

NavigationColumn::NavigationColumn(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("navigationColumn"));
    // Lets the style sheet paint the column's navy background.
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumWidth(100);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
    layout_->addStretch(1);
}

void NavigationColumn::addSection(const QString& title, const QStringList& items)
{
    Section s;
    s.title = title;
    s.header = new NavPanel(title, true, this);
    s.panel = new QWidget(this);
    auto* panelLayout = new QVBoxLayout(s.panel);
    panelLayout->setContentsMargins(0, 1, 0, 1);
    panelLayout->setSpacing(0);
    for (const QString& caption : items) {
        auto* item = new NavPanel(caption, false, s.panel);
        item->setEnabled(false);
        panelLayout->addWidget(item);
        s.items << item;
        s.handlers << std::function<void()>();
    }
    // Every section starts collapsed.
    s.panel->setFixedHeight(0);
    const int index = int(sections_.size());
    layout_->insertWidget(layout_->count() - 1, s.header);
    layout_->insertWidget(layout_->count() - 1, s.panel);
    connect(s.header, &NavPanel::clicked, this, [this, index] { expand(index); });
    connect(s.header, &NavPanel::hovered, this, [this, h = s.header] { hoverOn(h); });
    for (int i = 0; i < s.items.size(); ++i) {
        NavPanel* item = s.items[i];
        connect(item, &NavPanel::clicked, this, [this, index, i] { activate(index, i); });
        connect(item, &NavPanel::hovered, this, [this, item] { hoverOn(item); });
    }
    sections_ << s;
}

void NavigationColumn::setHandler(const QString& section, const QString& item, std::function<void()> handler)
{
    for (Section& s : sections_) {
        if (s.title != section)
            continue;
        for (int i = 0; i < s.items.size(); ++i) {
            if (s.items[i]->text() == item) {
                s.items[i]->setEnabled(bool(handler));
                s.handlers[i] = std::move(handler);
                return;
            }
        }
    }
    Q_ASSERT_X(false, "NavigationColumn::setHandler", "unknown item");
}

void NavigationColumn::expand(int section)
{
    for (int i = 0; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        const bool open = i == section;
        s.header->setHighlighted(open);
        s.panel->setFixedHeight(open ? int(s.items.size()) * kItemHeight + 2 : 0);
    }
}

void NavigationColumn::activate(int section, int item)
{
    Section& s = sections_[section];
    for (NavPanel* other : std::as_const(s.items))
        other->setHighlighted(false);
    NavPanel* panel = s.items[item];
    panel->setHighlighted(true);
    // The item stays highlighted while its form is open (forms are modal).
    if (s.handlers[item])
        widgets::guarded([&] { s.handlers[item](); });
    panel->setHighlighted(false);
}

void NavigationColumn::hoverOn(NavPanel* panel)
{
    clearHover();
    if (panel->property("tag").toInt() == 99)
        panel->setHovered(true);
}

void NavigationColumn::clearHover()
{
    for (const Section& s : std::as_const(sections_)) {
        s.header->setHovered(false);
        for (NavPanel* item : s.items)
            item->setHovered(false);
    }
}

const NavigationColumn::Section* NavigationColumn::find(const QString& title) const
{
    for (const Section& s : sections_)
        if (s.title == title)
            return &s;
    return nullptr;
}

QString NavigationColumn::expandedSection() const
{
    for (const Section& s : sections_)
        if (s.panel->maximumHeight() > 0)
            return s.title;
    return {};
}

int NavigationColumn::panelHeight(const QString& section) const
{
    const Section* s = find(section);
    return s ? s->panel->maximumHeight() : -1;
}

NavPanel* NavigationColumn::header(const QString& section) const
{
    const Section* s = find(section);
    return s ? s->header : nullptr;
}

QStringList NavigationColumn::sections() const
{
    QStringList out;
    for (const Section& s : sections_)
        out << s.title;
    return out;
}

QStringList NavigationColumn::items(const QString& section) const
{
    QStringList out;
    if (const Section* s = find(section))
        for (const NavPanel* i : s->items)
            out << i->text();
    return out;
}

NavPanel* NavigationColumn::item(const QString& section, const QString& caption) const
{
    if (const Section* s = find(section))
        for (NavPanel* i : s->items)
            if (i->text() == caption)
                return i;
    return nullptr;
}

} // namespace tvx::app
