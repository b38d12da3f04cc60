// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of one circuit: the section, what limited it, and one row per
// criterion with its figure, its limit, a bar of the margin and the verdict
// in words; a criterion not checked says what to fill in to check it. The
// figures are wirecalc-cli's texts for the same inputs.
#include <QWidget>

#include <array>
#include <functional>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"
#include "schedule/line_calculation.h"

class QLabel;

namespace wirecalc::ui::sizing {

class CriteriaPanel;

// The rows of the criteria, in the order shown.
enum class CriterionRow { Capacity, Overload, Drop, Disconnection, ShortCircuit, ProtectiveConductor };
inline constexpr std::size_t kCriterionRowCount = 6;

class CircuitResults : public QWidget {
    Q_OBJECT
public:
    explicit CircuitResults(QWidget* parent = nullptr);

    // The name of the form's field for a column, for "fill in … to check it".
    using FieldName = std::function<QString(schedule::InputColumn)>;

    void showOutcome(
        const schedule::LineOutcome& outcome, const LocaleSeparators& separators, const FieldName& fieldName);
    // A field's text is no number: nothing is computed.
    void showTypingError(const QString& field, const QString& reason);
    // Nothing is computed yet, for the reason given ("Fill in the length …").
    void showNotSized(const QString& reason);

    // What the rows say, as a reader or a test reads them.
    struct CriterionTexts {
        QString name;
        QString figure;
        QString limit;
        QString verdict;  // "met", "not met", "not checked"
    };
    CriterionTexts criterion(CriterionRow row) const;
    QString sectionText() const;
    QString limitedByText() const;
    QString statusText() const;
    QString lineText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The section in large type ("4 mm²", "2 × 185 mm²", "—").
    void showSection(const QString& text);
    // The texts' heights are fixed, their lines wrapped within them, so that
    // a new text repaints its label and lays out nothing.
    void placeChildren();
    int labelHeight(const QLabel* label, int lines) const;
    void clearRows();
    // Lays the children out again when the criteria's columns widened.
    void followCriteriaSize();
    void showRow(CriterionRow row, const QString& figure, const QString& limit, std::optional<double> share, bool met);
    void showUnchecked(CriterionRow row, const QString& what);
    void setStatus(const QString& text, std::optional<bool> sound);

    QLabel* section_ = nullptr;
    QLabel* limitedBy_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* line_ = nullptr;
    CriteriaPanel* criteria_ = nullptr;
    QSize criteriaHint_;
};

}  // namespace wirecalc::ui::sizing
