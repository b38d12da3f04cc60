// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit's form, grouped as an engineer thinks of a circuit: supply,
// load, cable, protection and the drop's limit, each field with its unit.
// It holds the circuit as a schedule row, each field's text in
// wirecalc-cli's spelling in the column the tool reads it from; numbers are
// typed with the user's separators.
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/locale_separators.h"
#include "schedule/circuit_row.h"
#include "schedule/input_error.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace wirecalc::ui::sizing {

class InstallationDrawing;

class CircuitForm : public QWidget {
    Q_OBJECT
public:
    explicit CircuitForm(const LocaleSeparators& separators, QWidget* parent = nullptr);
    ~CircuitForm() override;

    // The circuit as the fields give it; the columns without a field keep
    // the texts of the row last set.
    const schedule::CircuitRow& row() const { return row_; }
    // Shows the row as it is; row() is then exactly this row.
    void setRow(const schedule::CircuitRow& row);

    // The numbers are typed and shown with these from now on.
    void setSeparators(const LocaleSeparators& separators);

    // The first field, in reading order, whose text is no number: nothing
    // can be computed from the form then.
    struct TypingError {
        QString field;       // its name, as fieldName gives it
        std::string reason;  // in the tool's words
    };
    std::optional<TypingError> typingError() const;

    // The columns that sizing needs and the row leaves empty, in reading
    // order: the length, the voltage, and the current or the power.
    std::vector<schedule::InputColumn> missingForSizing() const;

    // Marks the field of the error's column, every field whose text is no
    // number, and every field of missingForSizing that the user emptied;
    // the other marks go. False when no field shows the error's column.
    bool markError(const std::optional<schedule::ValueError>& error);

    // The load current the results were computed with, in the user's
    // separators, shown in the current's field when the power gives it.
    void showLoadCurrent(const std::optional<std::string>& figure);

    // The name of the field that gives the column, as its label reads
    // ("Installation method"); empty when the form has none.
    QString fieldName(schedule::InputColumn column) const;

    // The field's editor for the column, or none.
    QWidget* editorOf(schedule::InputColumn column) const;

signals:
    // The user changed a field.
    void edited();

private:
    struct Field;
    struct Choice;

    void buildSupply(QWidget* box);
    void buildLoad(QWidget* box);
    void buildCable(QWidget* box);
    void buildProtection(QWidget* box);
    void buildLimit(QWidget* box);

    Field& addNumber(QWidget* box, schedule::InputColumn column, const char* label, const char* unit);
    Field& addChoice(
        QWidget* box, schedule::InputColumn column, const char* label, std::vector<Choice> choices, int defaultIndex);
    Field& addNumberChoice(
        QWidget* box, schedule::InputColumn column, const char* label, const char* unit, std::vector<Choice> choices);
    Field& addField(QWidget* box, const char* label, QWidget* editor, const char* unit);

    void showTexts();
    void userEdited();
    void updateStates();
    std::string fieldText(const Field& field) const;
    std::optional<std::string> notANumber(const Field& field) const;
    void showFieldText(Field& field, const std::string& rowText);
    void markField(Field& field, const QString& message, const QString& description);
    void unmarkField(Field& field);
    Field* fieldOf(schedule::InputColumn column) const;
    void writeDevice(schedule::CircuitRow& row) const;
    void showDevice();
    void switchLoad(schedule::CircuitRow& next);
    bool powerGiven() const;
    // The current's field shows the current the power gives, not a text of the row.
    bool currentDerived() const;
    void alignColumns();

    LocaleSeparators separators_;
    schedule::CircuitRow row_;
    std::vector<std::unique_ptr<Field>> fields_;
    // The mark beside a refused field's reason, painted once for every field.
    QPixmap warningMark_;
    bool showing_ = false;  // texts are being shown, not typed
    QComboBox* device_ = nullptr;
    int shownDevice_ = 0;  // the device as shown for the row's columns
    QComboBox* loadBy_ = nullptr;
    int shownLoadBy_ = 0;  // the load's choice as shown for the row's columns
    Field* current_ = nullptr;
    Field* power_ = nullptr;
    QLabel* voltageUnit_ = nullptr;
    InstallationDrawing* drawing_ = nullptr;
};

}  // namespace wirecalc::ui::sizing
