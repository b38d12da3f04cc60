// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The criteria of a circuit as one painted grid: each row's name, figure,
// limit, a bar of the margin and the verdict in words. Painted rather than
// built of labels, so that a new figure repaints the grid alone and never
// lays out the page again.
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace wirecalc::ui::sizing {

class CriteriaPanel : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString figure;
        QString limit;  // what to fill in, when not checked
        QString verdict;
        std::optional<double> share;  // the figure over its limit, for the bar
        std::optional<bool> met;      // none: not checked, or nothing shown

        bool operator==(const Row&) const = default;
    };

    // One row per name, in this order, all empty.
    explicit CriteriaPanel(const QStringList& names, QWidget* parent = nullptr);

    void setRow(std::size_t index, const Row& row);
    const Row& row(std::size_t index) const { return rows_[index].shown; }
    QString name(std::size_t index) const { return rows_[index].name.text(); }
    std::size_t rowCount() const { return rows_.size(); }
    // A row as a screen reader says it: its name, figure, limit and verdict
    // ("Voltage drop, 2.243 %, at most 3.000 %, met").
    QString rowWords(std::size_t index) const;
    // Where the row is painted, in the panel's coordinates.
    QRect rowRect(std::size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PaintedRow {
        QStaticText name;
        QStaticText figure;
        QStaticText limit;
        QStaticText verdict;
        Row shown;
    };
    struct Columns {
        int name = 0;
        int figure = 0;
        int limit = 0;
        int verdict = 0;
        int gap = 0;
    };

    QFont boldFont() const;
    // Lays out every text again in the widget's font and measures the
    // columns anew.
    void measure();
    // Widens the figure and limit columns to the rows' texts; they never
    // narrow, so that the grid stands still while the user types.
    void widenColumns();

    std::vector<PaintedRow> rows_;
    std::vector<QStaticText> headers_;
    Columns columns_;
    int rowHeight_ = 0;
};

}  // namespace wirecalc::ui::sizing
