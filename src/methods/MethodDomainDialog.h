#pragma once
// TForm91

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace tvx::methods {

/// "Dziedzina badań.": the choice of a new method's domain. "Dalej >>" stays
/// disabled until a domain is chosen.
class MethodDomainDialog : public QDialog {
    Q_OBJECT
public:
    explicit MethodDomainDialog(QWidget* parent = nullptr);

    /// The chosen domain code; empty while none is chosen.
    QString chosenDomain() const;
    /// Chooses the domain `code` as a click on its button would.
    void choose(const QString& code);
    QPushButton* nextButton() const { return next_; }

private:
    QButtonGroup* group_;
    QPushButton* next_;
};

} // namespace tvx::methods
