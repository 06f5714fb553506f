#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tvx::app {

/// One clickable panel of the navigation column: a section header or an
/// item. Its look follows two properties the style sheet reads:
/// "highlighted" (yellow text) and "hovered" (bold).
class NavPanel : public QLabel {
    Q_OBJECT
public:
    NavPanel(const QString& caption, bool header, QWidget* parent = nullptr);
    bool isHeader() const { return header_; }
    void setHighlighted(bool on);
    bool isHighlighted() const { return property("highlighted").toBool(); }
    void setHovered(bool on);
    bool isHovered() const { return property("hovered").toBool(); }

Q_SIGNALS:
    void clicked();
    void hovered();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void repolish();
    bool header_;
};

/// The navigation column of the main window: sections that expand one at a
/// time, each with items that open the program's forms. An item without a
/// handler is shown but disabled (its form is not part of this build).
class NavigationColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 36;
    static constexpr int kItemHeight = 26;

    explicit NavigationColumn(QWidget* parent = nullptr);

    void addSection(const QString& title, const QStringList& items);
    void setHandler(const QString& section, const QString& item, std::function<void()> handler);

    /// The sections' titles and a section's item captions, in the column's order.
    QStringList sections() const;
    QStringList items(const QString& section) const;

    /// The title of the open section, or empty when all are collapsed.
    QString expandedSection() const;
    int panelHeight(const QString& section) const;
    NavPanel* header(const QString& section) const;
    NavPanel* item(const QString& section, const QString& item) const;

    /// Sets every header and item to normal weight (the mouse left the column).
    void clearHover();

private:
    struct Section {
        QString title;
        NavPanel* header = nullptr;
        QWidget* panel = nullptr;
        QList<NavPanel*> items;
        QList<std::function<void()>> handlers;
    };
    void expand(int section);
    void activate(int section, int item);
    void hoverOn(NavPanel* panel);
    const Section* find(const QString& title) const;

    QVBoxLayout* layout_;
    QList<Section> sections_;
};

} // namespace tvx::app
