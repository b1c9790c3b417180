#include "shell/PickList.h"

#include "shell/FieldBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace shell {

PickList::PickList(QWidget* parent) : QComboBox(parent), box_(new FieldBox(QString(), this))
{
    setLineEdit(box_);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // Typed text is taken as typed: no completion from the items.
    setCompleter(nullptr);
    view()->installEventFilter(this);
    // A picked item shows from its start, where the items differ.
    connect(this, &QComboBox::textActivated, this, &PickList::showStart);
}

void PickList::setText(const QString& text)
{
    box_->setFieldText(text);
}

void PickList::setText(const std::string& text)
{
    box_->setFieldText(text);
}

QString PickList::fieldText() const
{
    return box_->fieldText();
}

const std::string& PickList::fieldUtf8() const
{
    return box_->fieldUtf8();
}

void PickList::setItems(std::span<const char* const> items)
{
    const QString text = fieldText();
    clear();
    for (const char* item : items)
        addItem(QString::fromUtf8(item));
    setCurrentIndex(-1);
    box_->setFieldText(text);
}

void PickList::showPopup()
{
    // The closed box keeps its size; only the drop-down widens to its widest item.
    int widest = 0;
    const QFontMetrics metrics(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int frame = 2 * view()->frameWidth() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    const int scrollBar = view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(std::max(width(), widest + frame + scrollBar + 16));
    QComboBox::showPopup();
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    // The open list closes on Escape before the key is pressed, and the key press then comes to the
    // box, which would pass it on to its window: the Escape that closed the list must end there.
    if (watched == view() && event->type() == QEvent::ShortcutOverride && view()->isVisible()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        listClosingKey_ = static_cast<QKeyEvent*>(event)->timestamp();
    return QComboBox::eventFilter(watched, event);
}

void PickList::keyPressEvent(QKeyEvent* event)
{
    const std::optional<quint64> listClosingKey = std::exchange(listClosingKey_, std::nullopt);
    if (listClosingKey && event->matches(QKeySequence::Cancel) && event->timestamp() == *listClosingKey)
        return;
    QComboBox::keyPressEvent(event);
}

void PickList::showStart()
{
    lineEdit()->setCursorPosition(0);
}

} // namespace shell
