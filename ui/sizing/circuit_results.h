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

class MarginBar;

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

private:
    struct Row {
        QLabel* name = nullptr;
        QLabel* figure = nullptr;
        QLabel* limit = nullptr;
        MarginBar* bar = nullptr;
        QLabel* verdict = nullptr;
    };

    void clearRows();
    void showRow(CriterionRow row, const QString& figure, const QString& limit, std::optional<double> share, bool met);
    void showUnchecked(CriterionRow row, const QString& what);
    void setStatus(const QString& text, std::optional<bool> sound);

    QLabel* section_ = nullptr;
    QLabel* limitedBy_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* line_ = nullptr;
    std::array<Row, kCriterionRowCount> rows_{};
};

}  // namespace wirecalc::ui::sizing
