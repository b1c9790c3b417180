// A modal choice of one item from a pick list, with OK and Cancel; cancel or close gives nothing.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace shell {

class ChoiceDialog {
public:
    // The index of the item chosen, or nothing when the user cancels or closes the dialog. The pick list
    // shows the items in the order given, the first one chosen.
    static std::optional<int> ask(QWidget* parent, const QString& title, const QString& prompt,
                                  const QStringList& items);

    // Test seam: the next ask() returns this answer at once without showing the dialog (nothing = cancel).
    static void setNextAnswer(std::optional<int> index);
    // The items of the last choice shown or answered since the last call; empty if none.
    static QStringList takeLastItems();

private:
    struct State {
        bool answerNext = false;
        std::optional<int> answer;
        QStringList lastItems;
    };
    static State& state();
};

} // namespace shell
