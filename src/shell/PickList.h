// An editable drop-down list: typed text is taken as typed, its drop-down shows every item whole,
// and a closed box shows the start of its text.
#pragma once

#include <QComboBox>

#include <optional>
#include <span>
#include <string>

namespace shell {

class FieldBox;

class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent);

    // Sets the edit text, shown from its start; from UTF-8 as a record holds it, too.
    void setText(const QString& text);
    void setText(const std::string& text);
    // The whole edit text, however much of it the box shows, and the same in UTF-8.
    QString fieldText() const;
    const std::string& fieldUtf8() const;

    // Replaces the items; the edit text stays as it was, where filling a list would show its first item.
    void setItems(std::span<const char* const> items);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showStart();

    FieldBox* box_;
    // The time of the Escape that closed the open list, whose key press comes to the box afterwards.
    std::optional<quint64> listClosingKey_;
};

} // namespace shell
