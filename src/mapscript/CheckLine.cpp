/*
 * Lists the problems of a check and marks the fields they belong to. showMarks and showNote both
 * begin with clearMarks, so the rows, red frames and tool tips come from the latest call alone.
 * Each problem row carries an index into listed_, and a click or a key press follows it to the
 * field or, without one, to a script line.
 */
#include "mapscript/CheckLine.h"

#include "shell/Twips.h"

#include <QKeyEvent>
#include <QRegion>

namespace mapscript {

namespace {

QString counted(qsizetype count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

CheckLine::CheckLine(QWidget* parent, int left, int top, int width, int height) : QListWidget(parent)
{
    setObjectName(QStringLiteral("lstCheck"));
    setAccessibleName(QStringLiteral("Check result"));
    setGeometry(shell::twipsRect(left, top, width, height));
    // Drawn as the line of text it replaces, on the form's colours: rows that wrap, no frame.
    setFrameShape(QFrame::NoFrame);
    QPalette colours = palette();
    // The list's background is painted with Base, so it takes the parent's window colour to blend
    // in.
    colours.setColor(QPalette::Base, parent->palette().color(QPalette::Window));
    setPalette(colours);
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One stop in the tab order, after the button that fills it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemClicked, this, &CheckLine::goToProblem);
}

// Fields and frames are held by QPointer because either may have been destroyed since the last
// check: such a field is skipped, and deleting a null frame does nothing. The rows and listed_ are
// emptied together, since the rows hold indexes into it.
void CheckLine::clearMarks()
{
    for (const QPointer<QWidget>& field : marked_) {
        if (!field)
            continue;
        field->setToolTip(QString());
        field->setAccessibleDescription(QString());
    }
    for (const QPointer<QFrame>& frame : frames_)
        delete frame.data();
    marked_.clear();
    frames_.clear();
    listed_.clear();
    clear();
}

void CheckLine::frame(QWidget* field)
{
    // A red frame laid over the field rather than a style of its own: restyling a field lays its whole
    // text out again, which takes seconds for a huge one.
    auto* frame = new QFrame(field->parentWidget());
    frame->setObjectName(QStringLiteral("mark") + field->objectName());
    // A plain box is drawn in the palette's WindowText colour, which is why that role is set to
    // red below.
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    QPalette red = frame->palette();
    red.setColor(QPalette::WindowText, QColor(220, 0, 0));
    frame->setPalette(red);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The frame is a sibling of the field, so both share the parent's coordinates. A field of 100
    // by 20 gets a frame of 104 by 24, of which the mask keeps a ring 2 pixels wide, matching the
    // line width.
    frame->setGeometry(field->geometry().adjusted(-2, -2, 2, 2));
    // Only the ring around the field is the frame's: the field itself is not drawn again.
    frame->setMask(QRegion(frame->rect()).subtracted(QRegion(frame->rect().adjusted(2, 2, -2, -2))));
    frame->show();
    frame->raise();
    frames_.emplace_back(frame);
}

void CheckLine::showMarks(const std::vector<Mark>& marks)
{
    clearMarks();
    qsizetype errors = 0;
    QStringList items;
    // Two passes put the errors before the warnings and keep the given order within each. items
    // and listed_ grow together, so the same index serves both.
    for (const bool error : {true, false}) {
        for (const Mark& mark : marks) {
            if (mark.error != error)
                continue;
            errors += error ? 1 : 0;
            items << mark.message;
            listed_.push_back({mark.field, mark.line});
            if (!mark.field)
                continue;
            // A further problem on a marked field adds a line to its tool tip; the field keeps its
            // one frame.
            if (!mark.field->toolTip().isEmpty()) {
                mark.field->setToolTip(mark.field->toolTip() + QLatin1Char('\n') + mark.message);
            } else {
                frame(mark.field);
                mark.field->setToolTip(mark.message);
                marked_.emplace_back(mark.field);
            }
            mark.field->setAccessibleDescription(mark.field->toolTip());
        }
    }
    if (marks.empty()) {
        addSummary(QStringLiteral("No problems found."));
        return;
    }
    const qsizetype warnings = qsizetype(marks.size()) - errors;
    // Two errors and one warning read "2 errors, 1 warning:"; a count of zero is left out.
    QString summary;
    if (errors > 0)
        summary = counted(errors, "error", "errors");
    if (warnings > 0)
        summary += (summary.isEmpty() ? QString() : QStringLiteral(", ")) + counted(warnings, "warning", "warnings");
    addSummary(summary + QLatin1Char(':'));
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i], this);
        // The index into listed_, not the row: the summary takes row 0, so problem 0 sits in row
        // 1.
        item->setData(Qt::UserRole, i);
        item->setForeground(Qt::white);
    }
    // Makes the first problem current without selecting it, so that the arrows and Enter start
    // there. Nothing is followed yet, as that takes a click or a key.
    setCurrentRow(1, QItemSelectionModel::NoUpdate);
}

void CheckLine::showNote(const QString& text)
{
    clearMarks();
    if (!text.isEmpty())
        addSummary(text);
}

void CheckLine::addSummary(const QString& text)
{
    // Read, not picked: the keyboard and the mouse pass it by.
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::NoItemFlags);
    item->setForeground(Qt::white);
    // With no current row, Enter and Space find no item and fall through to the base class.
    setCurrentRow(-1);
}

void CheckLine::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentItem()) {
        goToProblem(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void CheckLine::goToProblem(QListWidgetItem* item)
{
    const QVariant listed = item ? item->data(Qt::UserRole) : QVariant();
    // The summary row carries no index and ends here.
    if (!listed.isValid())
        return;
    const qsizetype index = listed.toLongLong();
    if (index < 0 || index >= qsizetype(listed_.size()))
        return;
    const Listed& problem = listed_[std::size_t(index)];
    // A field destroyed since the check reads as null, so the problem then goes by its line if
    // that is above 0.
    if (problem.field)
        problem.field->setFocus(Qt::OtherFocusReason);
    else if (problem.line > 0)
        emit lineChosen(problem.line);
}

} // namespace mapscript
