#include "shell/ChoiceDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace shell {

ChoiceDialog::State& ChoiceDialog::state()
{
    // Built on first use and shared by all callers, so an answer left unused stays for the next
    // ask.
    static State s;
    return s;
}

void ChoiceDialog::setNextAnswer(std::optional<int> index)
{
    // A flag of its own is needed because an empty index is a valid answer too: it stands for
    // cancelling.
    state().answerNext = true;
    state().answer = index;
}

QStringList ChoiceDialog::takeLastItems()
{
    return std::exchange(state().lastItems, QStringList());
}

std::optional<int> ChoiceDialog::ask(QWidget* parent, const QString& title, const QString& prompt,
                                     const QStringList& items)
{
    state().lastItems = items;
    if (std::exchange(state().answerNext, false))
        return std::exchange(state().answer, std::nullopt);

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ChoiceDialog"));
    dialog.setWindowTitle(title);
    dialog.setModal(true);

    // Shown as plain text, as every label of the tool is, so a file's own text never reads as markup.
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("cboChoice"));
    choice->setAccessibleName(prompt);
    choice->setEditable(false);
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choice->addItems(items);
    label->setBuddy(choice);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The prompt on one line where it is not too long to read so, and the list as wide: the maps of a
    // file are told apart by their names, which run long.
    const QFontMetrics metrics(label->font());
    const int wanted = std::max(metrics.horizontalAdvance(prompt), choice->sizeHint().width());
    label->setMinimumWidth(std::min(wanted, 60 * metrics.averageCharWidth()));
    choice->setMinimumWidth(label->minimumWidth());

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(choice);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    choice->setFocus();
    if (dialog.exec() != QDialog::Accepted || choice->currentIndex() < 0)
        return std::nullopt;
    return choice->currentIndex();
}

} // namespace shell
